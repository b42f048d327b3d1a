// Playing cards by touch, and the options and local rules that change a turn.

#include "support/match_journey.h"
#include "table/card_views_layout.h"
#include "table/game_result_viewer.h"

namespace {

using engine::Vec2;
using game::CardData;
using game::Cards;
using support::CardObject;
using support::Match;
using support::Table;
using Option = data::KkOptionData;
using Rule = data::KkRuleData;
using enum game::KkCard::Name;
using enum data::PlayerType;

/// The crane has one match, the warbler two and the wisteria none. No draw takes anything.
Table Plain() {
  // `draws` is in the order of turning up, beginning with the player's card. The opponent's irises
  // match nothing here.
  return {.hand = {MATU_TURU, UME_UGUISU, FUJI_TAN},
          .enemyHand = {AYAME_TAN, AYAME_KASU_1, AYAME_KASU_2},
          .field = {UME_KASU_1, MATU_KASU_1, UME_AKA_TAN, KIRI_KASU_1},
          .draws = {HAGI_KASU_1, YANAGI_KASU, BOTAN_KASU_1, MOMIJI_KASU_1}};
}

/// Playing the moon makes "moon viewing" and playing the curtain "blossom viewing".
Table Viewing() {
  // The sake cup among the taken cards is the half that both yaku share, so each bright completes
  // one worth 5 points, and together they make 10.
  Table table = Plain();
  table.hand = {SUSUKI_TUKI, SAKURA_MAKU, FUJI_TAN};
  table.field = {SUSUKI_KASU_1, SAKURA_KASU_1, KIRI_KASU_1};
  table.taken = {KIKU_SAKADUKI, KIKU_KASU_1};
  return table;
}

// Builds a deck that the game itself deals. Each list must hold eight cards, since two groups of
// four are read from it.
Table Dealt(const Cards& enemyHand, const Cards& hand, const Cards& field) {
  Table table{.state = data::GAME_STATE_DEAL_WAIT};
  // Follows the order of dealing: four to the opponent, four to the player, four to the field, and
  // the same again. So `hand[0]` is draw 4 and `enemyHand[4]` is draw 12.
  for (int first : {0, 4}) {
    for (const Cards* cards : {&enemyHand, &hand, &field}) {
      table.draws.insert(table.draws.end(), cards->begin() + first, cards->begin() + first + 4);
    }
  }
  return table;
}

// Eight different months, so neither starting-hand yaku can come up and the round begins normally.
const Cards kOddHand = {MATU_TURU, UME_UGUISU, SAKURA_MAKU, FUJI_TAN,
                        AYAME_TAN, BOTAN_CHOU, HAGI_TAN,    SUSUKI_TUKI};
const Cards kOtherOddHand = {MATU_KASU_1,  UME_KASU_1,   KIKU_KASU_1, FUJI_KASU_1,
                             AYAME_KASU_1, BOTAN_KASU_1, HAGI_KASU_1, SUSUKI_KARI};
// The fourth cherry is in `kOddHand`, so the player can take the stack.
const Cards kFieldWithThreeCherries = {SAKURA_KASU_1, MATU_KASU_2, SAKURA_AKA_TAN, UME_KASU_2,
                                       SAKURA_KASU_2, FUJI_KASU_2, AYAME_KASU_2,   BOTAN_KASU_2};

class MatchTurn : public support::MatchJourney {
 protected:
  static const auto& Slot(int index) { return Match().fieldCardViewer->fieldEmptyDataList[index]; }
  static Vec2 SlotPoint(int index) { return Slot(index).fieldEmptyCard->GetNode().WorldPosition(); }
  static float Width(game::KkCard card) { return CardObject(card).GetNode().scale.x; }
  // The label must exist: the results of the lookups are used without a check.
  static const table::WinningHandLabel& LabelOf(const std::string& path) {
    return *Match().labelPanel->GetNode().Find(path)->Get<table::WinningHandLabel>();
  }
  // A label turns grey when its yaku can no longer be made.
  static bool IsGrey(const std::string& path) { return LabelOf(path).label->color.r == 0.5f; }
};

TEST_F(MatchTurn, ACardIsPlayedInAnyOfFourWays) {
  // A drag straight up that ends on no particular target, as opposed to a drag onto a match or a
  // slot.
  const auto swipe = [this](game::KkCard card) {
    game->Drag(PointOn(card), PointOn(card) + Vec2{0, 130});
  };
  const struct {
    const char* what;
    std::function<void()> play;
    Cards taken;
    // -1 stands for no check; otherwise it is the slot where the wisteria must land. The table has
    // four field cards in slots 0 to 3, so a card played without a chosen place goes to slot 4.
    int wisteriaSlot = -1;
  } kCases[] = {
      {"button", [&] { Play(MATU_TURU); }, {MATU_TURU, MATU_KASU_1}},
      {"button without a match", [&] { Play(FUJI_TAN); }, {}, 4},
      {"tap on the lesser match",
       [&] { Tap(UME_UGUISU), Tap(UME_KASU_1); },
       {UME_UGUISU, UME_KASU_1}},
      {"tap on a slot", [&] { Tap(FUJI_TAN), game->Tap(SlotPoint(9)); }, {}, 9},
      {"drag to the lesser match",
       [&] { game->Drag(PointOn(UME_UGUISU), PointOn(UME_KASU_1)); },
       {UME_UGUISU, UME_KASU_1}},
      {"drag to a slot", [&] { game->Drag(PointOn(FUJI_TAN), SlotPoint(11)); }, {}, 11},
      {"a swipe takes the better match", [&] { swipe(UME_UGUISU); }, {UME_UGUISU, UME_AKA_TAN}},
      {"swipe straight after a tap", [&] { Tap(FUJI_TAN), swipe(FUJI_TAN); }, {}, 4},
  };
  for (const auto& [what, play, taken, wisteriaSlot] : kCases) {
    SCOPED_TRACE(what);
    // Each case needs a fresh table, because the previous one has used up a turn.
    Sit(Plain());
    play();
    EXPECT_FALSE(game->CanPress("OnButtonPause"));
    AwaitTurn();
    EXPECT_EQ(Taken(), taken);
    EXPECT_EQ(Records().gameData().handSelfCardIndexs.size(), 2u);
    // The player's card, his draw, the opponent's card and his draw each strike once.
    EXPECT_EQ(Heard("se_strike"), 4);
    if (wisteriaSlot >= 0) EXPECT_EQ(Slot(wisteriaSlot).fieldCard, &CardObject(FUJI_TAN));
  }
}

TEST_F(MatchTurn, ARaisedCardShowsItsTargetsAndCanBePutBack) {
  Sit(Plain());
  EXPECT_TRUE(CardObject(UME_UGUISU).cardEffect->GetNode().IsActive());
  EXPECT_FALSE(CardObject(FUJI_TAN).cardEffect->GetNode().IsActive());
  // Taken while no card is raised; the test later taps this point directly.
  const Vec2 stranger = PointOn(KIRI_KASU_1);
  Tap(MATU_TURU);
  game->Wait(0.5f);
  Shot("turn_raised");
  EXPECT_TRUE(game->CanPress("OnButtonSelectTakeOut"));

  // Raising another card replaces the first. The two taps and the short drag after it are not
  // valid plays, so the warbler must stay raised.
  Tap(UME_UGUISU);
  game->Tap(stranger);
  game->Tap(SlotPoint(8));
  game->Drag(PointOn(UME_UGUISU), PointOn(UME_UGUISU) + Vec2{40, 60});
  game->Wait(0.5f);
  EXPECT_EQ(CardObject(UME_UGUISU).cardState, CardData::CARD_STATE_HAND_SELECT);
  EXPECT_EQ(CardObject(MATU_TURU).cardState, CardData::CARD_STATE_SELF_HAND);
  EXPECT_TRUE(CardObject(KIRI_KASU_1).dark());
  EXPECT_FALSE(game->CanPress("OnButtonSelectTakeOut")) << "it has two matches";

  game->Press("OnButtonSelectCancel");
  game->Wait(0.5f);
  // Back to the normal hand size, with no strike heard: nothing was played.
  EXPECT_NEAR(Width(UME_UGUISU), 1.1, 0.01);
  EXPECT_FALSE(CardObject(KIRI_KASU_1).dark());
  EXPECT_FALSE(game->CanPress("OnButtonSelectCancel"));
  EXPECT_EQ(Heard("se_strike"), 0);
}

TEST_F(MatchTurn, ThePlayerTurnsTheDeckAndChoosesBetweenTwoMatches) {
  TurnOff(Option::DECK_AUTO);
  Table table = Plain();
  // The first card turned up is a plum, and two plums lie on the field, so the player has to
  // choose.
  table.draws[0] = UME_KASU_2;
  Sit(table);
  Play(FUJI_TAN);
  AwaitTurn();
  Shot("turn_deck_tap");
  // With the automatic draw off, the turn stops at a face-down card that waits for a tap, and the
  // hand is locked meanwhile.
  EXPECT_TRUE(CardObject(UME_KASU_2).reverse());
  EXPECT_FALSE(support::TouchPoint(CardObject(MATU_TURU)));

  Tap(UME_KASU_2);
  AwaitTurn();
  Shot("turn_choice");
  EXPECT_EQ(Heard("se_window"), 1);
  EXPECT_FALSE(Match().selectConfirmDialog->outside);
  // The pine on the field does not match the drawn plum and must not accept a touch.
  EXPECT_FALSE(support::TouchPoint(CardObject(MATU_KASU_1)));
  Tap(UME_KASU_1);
  AwaitTurn();
  EXPECT_EQ(Taken(), (Cards{UME_KASU_2, UME_KASU_1}));
  EXPECT_TRUE(Match().selectConfirmDialog->outside);
  EXPECT_EQ(Records().gameData().handEnemyCardIndexs.size(), 2u) << "the opponent needs no tap";
}

TEST_F(MatchTurn, ThreeOfAMonthAreStackedAndTakenTogetherAlsoAfterAResume) {
  Sit(Dealt(kOtherOddHand, kOddHand, kFieldWithThreeCherries));
  AwaitTurn();
  Shot("turn_stack");
  // Five cards of other months and one cherry are counted; the other two cherries lie in the
  // stack.
  EXPECT_EQ(Match().fieldCardViewer->fieldCards.size(), 6u);
  game->Press("OnButtonPause");
  game->WaitAndPress("中断");
  game->WaitAndPress("OnButtonPauseOk");

  // Reopens with the stack in place, so the grouping has to be rebuilt from the saved data before
  // the fourth cherry can take it.
  Reopen();
  AwaitTurn();
  Play(SAKURA_MAKU);
  AwaitTurn();
  for (auto cherry : {SAKURA_MAKU, SAKURA_AKA_TAN, SAKURA_KASU_1, SAKURA_KASU_2}) {
    EXPECT_EQ(CardObject(cherry).cardState, CardData::CARD_STATE_SELF_GET);
  }
}

TEST_F(MatchTurn, AFullFieldMakesRoomAndClosesUpAgain) {
  Sit({.hand = {KIRI_HOUOU, MATU_TURU, KIRI_KASU_2},
       .enemyHand = {YANAGI_TAN, UME_UGUISU, KIRI_KASU_3},
       .field = {MATU_KASU_1, MATU_KASU_2, UME_KASU_1, UME_KASU_2, SAKURA_KASU_1, FUJI_KASU_1,
                 AYAME_KASU_1, BOTAN_KASU_1, HAGI_KASU_1, SUSUKI_KASU_1, FUJI_KASU_2, HAGI_KASU_2},
       .draws = {KIKU_KASU_1, MOMIJI_KASU_1, SAKURA_KASU_2, AYAME_KASU_2}});
  // A reference, so later reads follow the view as it moves.
  const engine::Vec3& place = Match().fieldCardViewer->GetNode().position;
  // All twelve places are taken and no paulownia lies there, so the phoenix needs a thirteenth.
  // The slots grow to 16 and the view moves down by 63.75 to make room.
  Play(KIRI_HOUOU);
  AwaitTurn();
  Shot("turn_full_field");
  EXPECT_EQ(Records().gameData().fieldEmptyDataList.size(), 16u);
  EXPECT_NEAR(place.y, 35 - 63.75, 0.1);

  Tap(MATU_TURU), Tap(MATU_KASU_1);
  AwaitTurn();
  // Taking the pine empties slot 0; the phoenix moves in from the extra places, and the view
  // returns to its old height.
  EXPECT_EQ(Slot(0).fieldCard, &CardObject(KIRI_HOUOU));
  EXPECT_NEAR(place.y, 35, 0.1);
}

TEST_F(MatchTurn, LabelsShowCountsReachesAndSpoiltYakuAndPilesZoom) {
  Table table = Plain();
  table.streak = 12;
  table.taken = {SAKURA_MAKU,   KIRI_HOUOU,    BOTAN_CHOU,   MOMIJI_SHIKA,  FUJI_HOTOTOGIS,
                 KIKU_SAKADUKI, KIKU_AO_TAN,   BOTAN_AO_TAN, SAKURA_KASU_1, SAKURA_KASU_2,
                 FUJI_KASU_1,   FUJI_KASU_2,   KIKU_KASU_1,  KIKU_KASU_2,   KIRI_KASU_2,
                 KIRI_KASU_3,   MOMIJI_KASU_2, BOTAN_KASU_2};
  table.enemyTaken = {SUSUKI_TUKI,   YANAGI_ONOMICHIKAZE, HAGI_INOSHISHI, SUSUKI_KARI,
                      MATU_AKA_TAN,  SAKURA_AKA_TAN,      HAGI_TAN,       SUSUKI_KASU_1,
                      SUSUKI_KASU_2, HAGI_KASU_2};
  Sit(table);
  Play(FUJI_TAN);
  AwaitTurn();
  game->Wait(1);
  Shot("turn_crowded");
  EXPECT_EQ(LabelOf("Self/かす").label->text, "かす+1");
  EXPECT_EQ(LabelOf("Self/たん").label->text, "たん2");
  EXPECT_EQ(LabelOf("Enemy/かす").label->text, "かす3");
  // Two of the three blue ribbons are taken and the third is still open.
  EXPECT_TRUE(LabelOf("Self/青短").isReach());
  EXPECT_FALSE(IsGrey("Self/青短"));
  // The player has the deer and the butterflies, but the boar is with the opponent; likewise the
  // opponent lacks the cup for moon viewing, which the player holds.
  EXPECT_TRUE(IsGrey("Self/猪鹿蝶"));
  EXPECT_TRUE(IsGrey("Enemy/月見で一杯"));
  EXPECT_EQ(Match().koikoiNum, 0) << "yaku that were resumed are not new";

  game->Down(PointOn(BOTAN_KASU_2));
  game->Wait(0.3f);
  Shot("turn_zoom");
  // Pressing one taken card enlarges its neighbours too, so a different card of the pile is
  // measured.
  EXPECT_NEAR(Width(SAKURA_KASU_1), 1.1, 0.01);
  game->Up({0, 0});
  game->Wait(0.3f);
  EXPECT_NEAR(Width(SAKURA_KASU_1), 0.6, 0.01);

  TurnOff(Option::GET_CHECK);
  Sit(table);
  game->Down(PointOn(BOTAN_KASU_2));
  game->Wait(0.3f);
  EXPECT_NEAR(Width(SAKURA_KASU_1), 0.6, 0.01);
}

TEST_F(MatchTurn, KoikoiPlaysOnBehindAShutGateAndStopScores) {
  Sit(Viewing());
  Play(SUSUKI_TUKI);
  game->WaitForText("現在の獲得文：5文");
  Shot("turn_koikoi");
  EXPECT_EQ(Heard("vibrate"), 1);
  game->WaitAndPress("OnButtonKoikoi");
  while (Match().currentPlayer == PLAYER_TYPE_SELF) game->Step();
  // Aims at the node's position, since the card is not open to touch during the opponent's turn
  // and the tap must have no effect.
  game->Tap(CardObject(FUJI_TAN).GetNode().WorldPosition());
  EXPECT_EQ(CardObject(FUJI_TAN).cardState, CardData::CARD_STATE_SELF_HAND);

  AwaitTurn();
  EXPECT_EQ(Records().gameData().koikoiNum, 1);
  Play(SAKURA_MAKU);
  game->WaitForText("現在の獲得文：10文");
  EXPECT_EQ(Heard("se_jingle_effect"), 1) << "only the new yaku is announced";
  game->WaitAndPress("OnButtonNoneKoikoi");
  AwaitResult();
  // 5 + 5: the koikoi call itself adds nothing to the points.
  EXPECT_EQ(Match().resultViewer->totalPoint, 10);
}

TEST_F(MatchTurn, AnExtraCardRenewsAYakuAndTheLastCardEndsTheRoundUnasked) {
  // The three red ribbons are worth 5 points and were already there at the start; the wisteria
  // ribbon adds one more, giving 6. It is the player's last card, so the round ends without
  // asking.
  Sit({.hand = {FUJI_TAN},
       .enemyHand = {KIRI_HOUOU},
       .field = {FUJI_KASU_1},
       .draws = {YANAGI_KASU},
       .taken = {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN}});
  Play(FUJI_TAN);
  AwaitResult();
  // The opponent still has a card, but must not get to play it.
  EXPECT_EQ(Records().gameData().currentPlayer, PLAYER_TYPE_SELF);
  EXPECT_EQ(Match().resultViewer->totalPoint, 6);
}

TEST_F(MatchTurn, TheOpponentAlwaysPlaysOnAndWinsAnExhaustedRound) {
  // The player sits down with a finished yaku, which is not offered again. The opponent takes the
  // moon to go with his cup and calls koikoi.
  Sit({.hand = {FUJI_TAN, HAGI_TAN},
       .enemyHand = {SUSUKI_TUKI, KIRI_HOUOU},
       .field = {SUSUKI_KASU_1},
       .draws = {YANAGI_KASU, MATU_KASU_1, UME_KASU_1, AYAME_TAN},
       .taken = {MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN},
       .enemyTaken = {KIKU_SAKADUKI}});
  Play(FUJI_TAN);
  AwaitTurn();
  EXPECT_EQ(Heard("se_jingle_koikoi"), 1);
  // Only the player's own calls are counted here.
  EXPECT_EQ(Match().koikoiNum, 0);
  Play(HAGI_TAN);
  AwaitResult();
  EXPECT_EQ(Records().gameData().currentPlayer, PLAYER_TYPE_ENEMY);
  // With both hands empty the round goes to the opponent's 5 points, although the player also
  // holds a yaku.
  EXPECT_EQ(Match().resultViewer->totalPoint, 5);
}

TEST_F(MatchTurn, TheViewingYakuAndVibrationCanBeSwitchedOff) {
  for (const auto& [rule, off, on] : {std::tuple(Rule::TUKIMI, SUSUKI_TUKI, SAKURA_MAKU),
                                      std::tuple(Rule::HANAMI, SAKURA_MAKU, SUSUKI_TUKI)}) {
    // Both rules are turned on again first, because the previous pass has left one of them off.
    SetRule(Rule::TUKIMI, true);
    SetRule(Rule::HANAMI, true);
    SetRule(rule, false);
    TurnOff(Option::VIBRATION);
    Sit(Viewing());
    Play(off);
    AwaitTurn();
    EXPECT_EQ(Heard("se_strike_strong"), 0);
    Play(on);
    // 5 and not 10, although both brights are now taken: the yaku that is switched off does not
    // count later either.
    game->WaitForText("現在の獲得文：5文");
    EXPECT_EQ(Heard("vibrate"), 0);
  }
}

TEST_F(MatchTurn, AStartingHandWinsOnlyUnderItsRule) {
  // Four pairs for the player against all four willows for the opponent. Each is worth 6 points,
  // but only while its rule is on.
  const Cards pairs = {KIRI_HOUOU,    KIRI_KASU_1,   KIKU_SAKADUKI, KIKU_AO_TAN,
                       SUSUKI_KASU_1, SUSUKI_KASU_2, MOMIJI_SHIKA,  MOMIJI_AO_TAN};
  const Cards willows = {YANAGI_ONOMICHIKAZE, YANAGI_TUBAME, YANAGI_TAN, YANAGI_KASU,
                         MATU_TURU,           UME_UGUISU,    FUJI_TAN,   HAGI_TAN};
  const struct {
    bool kuttuki, teshi;
    const char* yaku;
    // With both rules on, both hands qualify and the player's wins.
    data::PlayerType winner;
  } kCases[] = {{false, false, nullptr, PLAYER_TYPE_SELF},
                {false, true, "手四", PLAYER_TYPE_ENEMY},
                {true, true, "くっつき", PLAYER_TYPE_SELF}};
  for (const auto& [kuttuki, teshi, yaku, winner] : kCases) {
    SetRule(Rule::KUTTUKI, kuttuki);
    SetRule(Rule::TESHI, teshi);
    Sit(Dealt(willows, pairs, kFieldWithThreeCherries));
    // Without a yaku the round must reach a normal first turn, and the result stays at 0 points.
    yaku ? AwaitResult() : AwaitTurn();
    EXPECT_EQ(Records().gameData().currentPlayer, winner);
    EXPECT_EQ(Match().resultViewer->totalPoint, yaku ? 6 : 0);
    if (yaku) EXPECT_TRUE(game->ShowsText(yaku));
  }
}

TEST_F(MatchTurn, OptionsSetThePaceTheDecksSideAndTheTidying) {
  // Returns the frame at which the first turn begins, as a measure of how long dealing takes.
  const auto deal = [this] {
    Sit(Dealt(kOtherOddHand, kOddHand, kFieldWithThreeCherries));
    AwaitTurn();
    return game->Frame();
  };
  const auto tiltAfterATurn = [this] {
    Play(SUSUKI_TUKI);
    AwaitTurn();
    // `DeltaAngle` takes the shorter way round, so 359 degrees counts as a tilt of 1.
    return std::abs(engine::DeltaAngle(0, CardObject(SUSUKI_TUKI).GetNode().Angle()));
  };
  const int64_t normalFrames = deal();
  EXPECT_EQ(Match().deckCardViewer->GetNode().position.x, -240);
  EXPECT_EQ(Slot(1).fieldCard, &CardObject(MATU_KASU_2));
  EXPECT_LT(tiltAfterATurn(), 0.1f);

  for (auto option : {Option::PLAY_SPEED, Option::DECK_POS, Option::ORDER_AUTO}) TurnOff(option);
  // 24 is 8 + 8 + 8, the cards dealt to the two hands and the field.
  EXPECT_EQ(normalFrames - deal(), 24 + 28) << "a step for each card, and a third of the cut-in";
  Shot("turn_deck_right");
  EXPECT_EQ(Match().deckCardViewer->GetNode().position.x, 240);
  EXPECT_EQ(Slot(3).fieldCard, &CardObject(MATU_KASU_2));
  EXPECT_GT(tiltAfterATurn(), 1);
}

}  // namespace
