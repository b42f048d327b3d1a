/*
 * Plays finger strokes over the table and checks which messages the input component sends on, and
 * in what order. A stroke is a Down, some Moves and an Up, and Heard() returns what it caused. A
 * selection made by one stroke lasts into the next, and decides whether a tap on a field card
 * tidies that card or plays the selected one.
 */
#include "data/option_data.h"
#include "table/card_table.h"
#include "toolkit/button.h"

namespace table {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kNowhere{-300, -100};

class InputRelay : public CardTable {
 protected:
  // Gives a touch something to meet in each area: 0 in the hand, 1 on the field, 8 in the player's
  // piles, and 28 and 5 in the enemy's. Cards 8 and 28 are of the same kind, 5 is of another.
  InputRelay() {
    DealHand(*hand, {0});
    DealField({1});
    piles->AddCardNoneTween(Draw({8}));
    enemyPiles->AddCardNoneTween(Draw({28, 5}));
  }

  /// Down on the first point, through the others, and up on the last.
  Lines Stroke(const std::vector<Vec2>& points) {
    game->Down(points.front());
    for (size_t i = 1; i < points.size(); ++i) game->Move(points[i]);
    game->Up(points.back());
    return Heard();
  }

  toolkit::ImageButton& AddButton(Vec2 at) {
    auto& sprite =
        toolkit::AddSprite(engine::ActiveScene(), "Button", {.at = at, .size = {80, 80}});
    sprite.FitCollider();
    // Puts the button in front of the cards, so that it is hit first where they overlap.
    sprite.GetNode().position.z = -1;
    sprite.GetNode().Add<toolkit::Button>(input->GetNode(), "OnButtonPause");
    return sprite.GetNode().Add<toolkit::ImageButton>();
  }
};

TEST_F(InputRelay, TapsSelectAndThenPlay) {
  EXPECT_THAT(Stroke({OnScreen(1)}), ElementsAre("Tidy card_1_2"));
  EXPECT_THAT(Stroke({OnScreen(0)}), ElementsAre("Select card_1_1", "PutBack card_1_1"));
  EXPECT_THAT(Stroke({OnScreen(1)}), ElementsAre("Tap card_1_1 card_1_2"));
  EXPECT_THAT(Stroke({OnScreen(Marker(7))}), ElementsAre("Tap card_1_1 Slot7"));
  EXPECT_THAT(Stroke({OnScreen(1), kNowhere}), ElementsAre("Cancel card_1_2")) << "and no drag";
  EXPECT_THAT(Stroke({kNowhere, OnScreen(1)}), IsEmpty());
}

TEST_F(InputRelay, DragsFieldCardsAndDropsHandCards) {
  EXPECT_THAT(Stroke({OnScreen(1), kNowhere}), ElementsAre("Tidy card_1_2", "StartDrag card_1_2",
                                                           "Cancel card_1_2", "EndDrag card_1_2"));
  const Vec2 slot = OnScreen(Marker(4));
  EXPECT_THAT(Stroke({OnScreen(0), kNowhere, slot}),
              ElementsAre("Select card_1_1", "StartDrag card_1_1", "Drop card_1_1 Slot4",
                          "EndDrag card_1_1"));
  EXPECT_THAT(OnScreen(0), At(slot.x, slot.y));
}

TEST_F(InputRelay, SwipesFromMoreThanAHundredUnitsUp) {
  const Vec2 start = hand->GetNode().position;
  // The state is put back before each stroke because the one before has left the card selected.
  // Entry 2 follows Select and StartDrag and tells how the stroke ended.
  const auto push = [&](float height) {
    Card(0).cardState = CardData::CARD_STATE_SELF_HAND;
    hand->ResetPosition(false);
    return Stroke({start, start + Vec2{0, 20}, start + Vec2{0, 40}, start + Vec2{10, 85},
                   start + Vec2{0, height}})[2];
  };
  EXPECT_EQ(push(100), "PutBack card_1_1");
  EXPECT_EQ(push(101), "Swipe card_1_1 card_1_1");
  // (10, 85) - (0, 40) = (10, 45); the last move, onto the release point, is not the one reported.
  EXPECT_THAT(swipe, At(10, 45)) << "the step before the last";
}

TEST_F(InputRelay, LeavesTheStripAndButtonsAlone) {
  Stroke({OnScreen(0)});
  // The points lie 2 units either side of the strip's borders, near y = -370 and, further down,
  // near x = 260.
  const std::pair<Vec2, bool> cases[] = {
      {{0, -372}, false}, {{0, -368}, true}, {{258, -500}, false}, {{262, -500}, true}};
  for (const auto& [point, reaches] : cases) {
    Card(0).GetNode().SetWorldPosition({point, 0});
    EXPECT_EQ(!Stroke({point}).empty(), reaches) << point.x << ", " << point.y;
  }
  AddButton(OnScreen(1));
  EXPECT_THAT(Stroke({OnScreen(1)}), testing::Not(testing::Contains("Tap card_1_1 card_1_2")));
}

TEST_F(InputRelay, ACardDownInTheStripLetsGoOfTheTouchedCard) {
  for (const auto& [point, kept] : {std::pair{Vec2{300, -500}, true}, {Vec2{0, -500}, false}}) {
    game->Down(OnScreen(0));
    game->Move(point);
    input->OnCardDown(Card(0));
    Heard();
    game->Up(point);
    EXPECT_EQ(!Heard().empty(), kept);
  }
}

// Passing from 8 to 28 changes nothing, as both are of one kind, though on different sides. Card 5
// is of another, so the first zoom ends before the next begins. With the option off no zoom
// starts, yet the scale back is still sent.
TEST_F(InputRelay, ZoomsTheHeldPileAndFollowsToAnotherKind) {
  EXPECT_THAT(Stroke({OnScreen(8), OnScreen(28), OnScreen(5)}),
              ElementsAre("ZoomSelf card_3_1", "GetCardScaleBack", "ZoomEnemy card_2_2",
                          "GetCardScaleBack", "Cancel card_2_2"));
  data::KkDataManager::instance().optionData().SetOn(data::KkOptionData::GET_CHECK, false);
  EXPECT_THAT(Stroke({OnScreen(8), OnScreen(5), kNowhere}), ElementsAre("GetCardScaleBack"));
}

TEST_F(InputRelay, OpensTheDeckOnlyWhenTheFingerStaysOnIt) {
  Card(47).SetTouchable(true);
  EXPECT_THAT(Stroke({OnScreen(47), kNowhere}), ElementsAre("Cancel card_12_4"));
  EXPECT_THAT(Stroke({OnScreen(47)}), ElementsAre("OpenDeck"));
}

// The gate closes in mid-drag. The release over card 1 then plays nothing, but EndDrag is still
// sent, whether or not the finger moved after the closing.
TEST_F(InputRelay, AClosedGatePlaysNothingButStillEndsADrag) {
  for (const bool movesOn : {false, true}) {
    input->execFlg = true;
    game->Down(OnScreen(0));
    game->Move(kNowhere);
    Heard();
    input->execFlg = false;
    if (movesOn) game->Move(OnScreen(1));
    game->Up(OnScreen(1));
    EXPECT_THAT(Heard(), ElementsAre("EndDrag card_1_1"));
    EXPECT_THAT(Stroke({OnScreen(0)}), IsEmpty());
  }
}

TEST_F(InputRelay, ForwardsButtonsPastTheGateAndLocksTheExits) {
  input->execFlg = false;
  toolkit::ImageButton& button = AddButton(kNowhere);
  const auto send = [&](const std::string& name) {
    // Unlocks the button first, as an exit sent before has left it locked.
    button.SetClickable(true);
    input->GetNode().Send("OnButton" + name, {.sender = &button.GetNode()});
    return Heard();
  };
  for (const char* name :
       {"Title", "TitleRankC", "LoseTitle", "Game", "Gacha", "Collection", "PauseOk"}) {
    EXPECT_THAT(send(name), ElementsAre(name));
    EXPECT_FALSE(button.IsClickable()) << name;
  }
  for (const char* name :
       {"Koikoi", "NoneKoikoi", "FieldCheck", "Retry", "LoseRetry", "VictoryChain", "Pause",
        "PauseCancel", "PresentTouch", "PresentFade", "ArtSelect", "Detail", "DetailBack", "Line",
        "Twitter", "Fb", "TubuyakiCancel"}) {
    EXPECT_THAT(send(name), ElementsAre(name));
    EXPECT_TRUE(button.IsClickable()) << name;
  }

  EXPECT_THAT(send("SelectTakeOut"), IsEmpty());
  EXPECT_THAT(send("SelectCancel"), IsEmpty());
  selected = &Card(0);
  EXPECT_THAT(send("SelectTakeOut"), ElementsAre("Tap card_1_1 card_1_1"));
  EXPECT_THAT(send("SelectCancel"), ElementsAre("HandCardSelectCancel"));

  // Without a listener nothing is forwarded, but the button is locked all the same.
  input->listener = nullptr;
  EXPECT_THAT(send("Title"), IsEmpty());
  EXPECT_FALSE(button.IsClickable());
}

}  // namespace
}  // namespace table
