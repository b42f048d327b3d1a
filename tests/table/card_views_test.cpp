/*
 * Drives a table of 48 cards frame by frame and checks where they end up, how they are drawn and
 * which events they raise. A test deals cards to the hands, field or piles, starts a movement,
 * lets frames pass and compares places, tilts, sizes, depths and states. Finished movements are
 * reported through the counters of GameEventManager, and reading Heard() also empties it, so its
 * calls divide a test into phases. Card indices run from 0 to 47 with four to a month, so index 40
 * is card 1 of month 11.
 */
#include "app/transition_controller.h"
#include "data/option_data.h"
#include "game/snapshot_cards.h"
#include "table/card_table.h"
#include "table/drag_sp_animation.h"
#include "toolkit/stage.h"

namespace table {
namespace {

using game::CardData;
using game::IndicesOf;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CardData::CardState;
using enum GameEventManager::GameEventCounterEvent;
using enum GameInputManager::TAKEOUT_TYPE;

GameEventManager& Events() { return GameEventManager::instance(); }

/// One card of each month.
const std::vector<int> kTwelveMonths = {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 43, 46};

using EventRelay = CardTable;

// A counter reports when it falls from one to zero, and a subtraction at zero is ignored. If the
// first line took the deal counter to -1, the two additions would bring it to 1 and the next
// subtraction would already report; instead Deal is heard at the one after that.
TEST_F(EventRelay, RaisesACounterEventOnceAtItsLastMovement) {
  Events().EventCounterSub(EVENT_COUNTER_DECK_DEAL);
  Events().EventCounterAdd(EVENT_COUNTER_WINNING_HAND_CHECK);
  Events().EventCounterAdd(EVENT_COUNTER_DECK_DEAL);
  Events().EventCounterAdd(EVENT_COUNTER_DECK_DEAL);
  Events().EventCounterSub(EVENT_COUNTER_DECK_DEAL);
  EXPECT_THAT(Heard(), IsEmpty());
  Events().EventCounterSub(EVENT_COUNTER_DECK_DEAL);
  Events().EventCounterSub(EVENT_COUNTER_DECK_DEAL);
  EXPECT_THAT(Heard(), ElementsAre("Deal"));

  // One hand check is still open from above. Without the reset, the addition and subtraction below
  // would go from 1 to 2 and back to 1, and nothing would be heard.
  Events().ResetCounters();
  Events().EventCounterAdd(EVENT_COUNTER_WINNING_HAND_CHECK);
  Events().EventCounterSub(EVENT_COUNTER_WINNING_HAND_CHECK);
  EXPECT_THAT(Heard(), ElementsAre("CheckWiningHand")) << "the unfinished movement is forgotten";

  // This open deal belongs to the manager that is destroyed next. The new one starts with no
  // listener and a count of zero, so the late subtraction stays silent.
  Events().EventCounterAdd(EVENT_COUNTER_DECK_DEAL);
  GameEventManager::DestroyInstance();
  EXPECT_EQ(std::exchange(Events().listener, this), nullptr);
  Events().EventCounterSub(EVENT_COUNTER_DECK_DEAL);
  app::TransitionController::LoadLevel("Cards");
  Events().EventDeal();
  EXPECT_THAT(Heard(), IsEmpty());
}

using CardObject = CardTable;

TEST_F(CardObject, LeavesTheRegistryWhenDestroyed) {
  EXPECT_EQ(Card(40).spName(), "card_11_1");
  EXPECT_EQ(CardData::GetCardInstance(48), nullptr);
  EXPECT_EQ(CardData::GetCardInstance(-1), nullptr);
  Draw({40}).front()->GetNode().Destroy();
  game->Step();
  EXPECT_THAT(IndicesOf(game::CardsAt({39, 40, 41})), ElementsAre(39, 41));
}

TEST_F(CardObject, TurnsOverAndIsFoundAmongOthers) {
  Card(32).ChangeReverse();
  EXPECT_EQ(Card(32).sprite->SpriteName(), "card_9_1");
  const game::CardList special = game::CardsAt({20, 21, 24, 32, 40});
  const game::CardList plain = game::CardsAt({33, 37, 41});
  EXPECT_EQ(CardData::ContainsSakazuki(special), &Card(32));
  EXPECT_TRUE(CardData::ContainsOnoMichikaze(special));
  EXPECT_EQ(CardData::CountInoShikaChou(special), 2);
  EXPECT_FALSE(CardData::ContainsSakazuki(plain) || CardData::ContainsOnoMichikaze(plain));
}

// A pulse swings from half to full alpha in 30 frames and back in 30 more. The last SetView(true)
// comes 10 frames into a running pulse, yet full alpha follows 30 frames after it, so switching on
// again restarts the pulse and does not run a second one beside it.
TEST_F(CardObject, PulsesOnceASecondHoweverOftenItIsSwitchedOn) {
  game::CardEffect& effect = *Card(0).cardEffect;
  effect.SetView(true);
  game->Step(10);
  effect.SetView(false);
  EXPECT_FALSE(effect.GetNode().IsActive());
  effect.SetView(true);
  game->Step(10);
  effect.SetView(true);
  for (const float alpha : {1.f, 0.5f, 1.f}) {
    game->Step(30);
    EXPECT_NEAR(effect.sp->color.a, alpha, 0.06f);
  }
}

using HandFan = CardTable;

// The cards lie on a circle of radius 500: at x = -156 the arc has dropped by 500 - sqrt(500² -
// 156²), about 24.96. Eight cards share a width of 380, so the second lies at -190 + 380 / 7,
// about -135.71. Four cards do not fill that width but keep a pitch of 104, which puts them at
// -156, -52, 52 and 156.
TEST_F(HandFan, SpreadsOnItsArcAndClosesUp) {
  auto& plain = panel->GetNode().AddChild("Plain").Add<HandCardViewer>();
  plain.Init(data::PLAYER_TYPE_SELF);
  DealHand(plain, {0});
  EXPECT_THAT(Place(0), At(0, 0));
  DealHand(plain, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_THAT(Place(1), At(-135.71, -18.77));
  EXPECT_NEAR(Tilt(7), -15, 0.1);

  // Cards 0, 1, 6 and 7 remain, so card 6 moves up to the third place. Depth follows the place,
  // 500 + 2 * 2 = 504, which leaves the odd number above it for the highlight.
  for (const int played : {2, 3, 4, 5}) plain.RemoveCard(Card(played));
  game->Wait(0.22f);
  EXPECT_THAT(Place(0), At(-156, -24.96));
  EXPECT_THAT(Place(6), At(52, -2.71));
  EXPECT_NEAR(Tilt(6), -3, 0.1);
  EXPECT_EQ(Card(6).depth(), 504);
  EXPECT_EQ(Card(6).cardEffect->sp->depth, 505);

  plain.ResetPosition(false);
  EXPECT_EQ(plain.ResetPosition(Card(6), true), nullptr);
  // 350 degrees equals -10, and the first of four cards belongs at 9. After one frame the tilt
  // must lie between the two; a turn from 350 down to 9 would have passed below -10.
  Card(0).GetNode().SetAngle(350);
  plain.ResetPosition(true);
  game->Step();
  EXPECT_THAT(Tilt(0), testing::AllOf(testing::Gt(-10), testing::Lt(9))) << "the short way round";
}

TEST_F(HandFan, RaisesTheSelectedCardAndPutsItBack) {
  DealHand(*hand, {0, 1, 2});
  hand->HandCardSelect(Card(1));
  game->Step();
  EXPECT_THAT(Place(1), At(0, 15));
  EXPECT_NEAR(Size(1), 1.25, 0.01);
  EXPECT_EQ(Card(1).depth(), 902);

  Card(1).GetNode().position = {90, 60, 0};
  hand->HandCardSelectResetposition(Card(1));
  Settle();
  EXPECT_THAT(Place(1), At(0, 15));
  EXPECT_EQ(Card(1).depth(), 902);

  hand->HandCardNormal(Card(1));
  Settle();
  EXPECT_THAT(Place(1), At(0, 0));
  EXPECT_NEAR(Size(1), 1.1, 0.01);
  EXPECT_EQ(Card(1).depth(), 502);
  EXPECT_EQ(Card(1).cardState, CARD_STATE_SELF_HAND);
}

// The hand is laid out without tweens, and the card is let go one frame after its selection, while
// it is still growing. Sending it to its raised place must not cut the growth off before 1.25.
TEST_F(HandFan, AQuickTapGrowsACardOfARestoredHandFully) {
  hand->AddCard(*Draw({0}).front(), false);
  hand->ResetPosition(false);
  hand->HandCardSelect(Card(0));
  game->Step();
  hand->HandCardSelectResetposition(Card(0));
  Settle();
  EXPECT_NEAR(Size(0), 1.25, 0.01);
}

using Deck = CardTable;

TEST_F(Deck, TurnsItsTopCardInTwoShortSteps) {
  EXPECT_EQ(deck->OpenCard(), &Card(47));
  game->Step(5);
  EXPECT_EQ(deck->GetOpenCardData(), nullptr);
  EXPECT_THAT(Heard(), IsEmpty());
  game->Step(3);
  EXPECT_THAT(Heard(), ElementsAre("OpenDeckEnd card_12_4"));
  EXPECT_EQ(deck->GetOpenCardData(), &Card(47));
  EXPECT_TRUE(Card(47).IsTouchable() && !Card(47).reverse());
  EXPECT_NEAR(Size(47), 1.25, 0.01);

  deck->DealCard();
  deck->OpenCardManual();
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("OpenDeckEnd card_12_3"));
  EXPECT_THAT(Place(46), At(-7, 5));

  deck->Init();
  EXPECT_EQ(deck->OpenCard(), nullptr);
  EXPECT_EQ(deck->DealCard(), nullptr);
}

TEST_F(Deck, GathersThenShufflesAndRenumbers) {
  DealHand(*enemyHand, {0, 1});
  DealField({4});
  Card(4).SetDark(true);
  // The cards return over 0.1 s, which is six frames, so five are too few and seven enough. The
  // three share one counter, so Deal is heard once.
  for (const int index : {0, 1, 4}) deck->AddCard(Card(index), true, 0.1f, 0);
  game->Step(5);
  EXPECT_THAT(Heard(), IsEmpty());
  game->Step(2);
  EXPECT_THAT(Heard(), ElementsAre("Deal"));
  EXPECT_THAT(Place(0), At(0, 0));
  EXPECT_NEAR(Size(0), 0.75, 0.01);
  EXPECT_TRUE(Card(4).reverse() && !Card(4).dark() && !Card(4).IsTouchable());

  const Indices before = IndicesOf(deck->cards);
  deck->ShuffleDeckCard();
  EXPECT_NE(IndicesOf(deck->cards), before);
  EXPECT_THAT(IndicesOf(deck->cards), testing::UnorderedElementsAreArray(before));
  deck->ChangeDepthAll(600);
  for (int i = 0; i < 48; ++i) EXPECT_EQ(deck->cards[i]->depth(), 600 + i);
}

TEST_F(Deck, HintRestsShrinksAndSpinsBack) {
  engine::Node& hint = *deck->tapSprite;
  hint.SetActive(true);
  // One pass takes 0.9 + 0.5 + 0.47 + 0.1 = 1.97 s, and the second meets the same values, so the
  // hint repeats with about that period.
  for (int cycle = 0; cycle < 2; ++cycle) {
    game->Wait(0.9f);
    EXPECT_NEAR(hint.scale.x, 1, 0.01);
    game->Wait(0.5f);
    EXPECT_NEAR(hint.scale.x, 0.75, 0.01);
    game->Wait(0.47f);
    EXPECT_GT(std::abs(engine::DeltaAngle(0, hint.Angle())), 45);
    game->Wait(0.1f);
  }
  // By now the third cycle has left its rest. Reset has to restore size and angle and begin with
  // the rest again, so 0.9 s later nothing has moved.
  game->Wait(1.8f);
  hint.Get<DragSpAnimation>()->Reset();
  game->Wait(0.9f);
  EXPECT_NEAR(hint.scale.x, 1, 0.001);
  EXPECT_EQ(hint.Angle(), 0);
}

using Piles = CardTable;

// Ten cards of one kind squeeze to a pitch of 8 from x = 435: card 15 is the eighth, at 435 + 7 *
// 8, and card 19 the tenth, at 435 + 9 * 8. Depth goes by the place in the row, 401 + 9 = 410.
// Card 0 is of another kind and starts its own row.
TEST_F(Piles, SqueezeTogetherAndReportTheLastSlide) {
  piles->AddCardNoneTween(Draw({2, 3, 6, 7, 10, 11, 14, 15}));
  piles->AddCard(Draw({18, 19, 0}));
  game->Wait(0.55f);
  EXPECT_THAT(Heard(), IsEmpty()) << "the eighth card sets off after 0.35 s";
  game->Wait(0.1f);
  EXPECT_THAT(Heard(), ElementsAre("CheckWiningHand"));
  EXPECT_THAT(Place(0), At(0, 0));
  EXPECT_THAT(Place(15), At(435 + 7 * 8, 0));
  EXPECT_THAT(Place(19), At(435 + 9 * 8, 0));
  EXPECT_NEAR(Size(19), 0.6, 0.01);
  EXPECT_EQ(Card(19).depth(), 410);
  EXPECT_EQ(Card(19).cardState, CARD_STATE_SELF_GET);
}

// Six cards spread at a pitch of 100 around the middle, from -250 to 250. The first piles hold no
// KOU card, so their second call has nothing to move. The enemy's row runs the other way, with its
// first card right of the middle, but must still read upright on the screen.
TEST_F(Piles, ZoomIntoAnUprightRowInTheMiddle) {
  piles->AddCardNoneTween(Draw({1, 5, 9, 13, 17, 21}));
  enemyPiles->AddCardNoneTween(Draw({0, 8}));
  piles->GetCardScaleUp(game::KkCard::CARD_TYPE_TAN);
  piles->GetCardScaleUp(game::KkCard::CARD_TYPE_KOU);
  enemyPiles->GetCardScaleUp(game::KkCard::CARD_TYPE_KOU);
  Settle();
  EXPECT_THAT(OnScreen(1), At(-250, 35));
  EXPECT_THAT(OnScreen(21), At(250, 35));
  EXPECT_THAT(OnScreen(0), At(58.3, 35));
  EXPECT_NEAR(engine::DeltaAngle(0, Card(0).GetNode().WorldAngle()), 0, 0.3);
  EXPECT_EQ(Card(21).depth(), 706);

  enemyPiles->GetCardScaleBack();
  Settle();
  EXPECT_THAT(Place(8), At(42, 0));
  EXPECT_NEAR(Tilt(8), 0, 0.3);
  EXPECT_EQ(Card(8).depth(), 402);
  EXPECT_THAT(Heard(), IsEmpty());
}

using Field = CardTable;

// The best card of a month leads the stack, and the other two leave fieldCards and go under it at
// steps of 6 units; month 1 has just two cards, which stay apart. In the lower row the lead keeps
// the slot's place and the stack grows downwards. In the upper row the lowest card keeps it and
// the lead rises by 12.
TEST_F(Field, StacksThreeOfAMonthUnderTheBestOne) {
  DealField({10, 8, 11, 0, 1});
  DealField({30, 31, 29}, 6);
  field->SetMonthSummaryCardData();
  Settle();
  Shot("stacks");
  EXPECT_THAT(IndicesOf(field->fieldCards), ElementsAre(8, 0, 1, 29));
  // Card 10 was dealt to slot 0 and now lies under card 8, so slot 0 is free again.
  EXPECT_EQ(field->GetFieldEmptyData(nullptr), &field->fieldEmptyDataList[0]);
  EXPECT_THAT(Place(8), At(-119.25, -63.75));
  EXPECT_THAT(Place(11), At(-119.25, -63.75 - 12));
  EXPECT_THAT(Place(29), At(-39.75, 63.75 + 12));
  EXPECT_THAT(Place(30), At(-39.75, 63.75 + 6));
  EXPECT_THAT(Place(31), At(-39.75, 63.75));
  EXPECT_THAT((Indices{Card(8).depth(), Card(10).depth(), Card(11).depth()}),
              ElementsAre(301, 200, 199));
}

// The result counts choices, not cards: for card 2 the single cards 0 and 1 make 2, while for card
// 9 the stack of 8, 10 and 11 makes 1. A stack darkens and lights up as a whole, and free slots
// are closed while a match must be taken.
TEST_F(Field, LightsOnlyWhereACardMayGo) {
  DealField({8, 10, 11, 0, 1});
  field->SetMonthSummaryCardData();
  EXPECT_EQ(field->SetMatchingFieldCard(Card(2)), 2);
  EXPECT_TRUE(Card(1).IsTouchable() && !Card(1).dark());
  EXPECT_TRUE(!Card(8).IsTouchable() && Card(8).dark() && Card(11).dark());
  EXPECT_FALSE(Marker(5).IsTouchable());

  EXPECT_EQ(field->SetMatchingFieldCard(Card(9)), 1);
  EXPECT_FALSE(Card(8).dark() || Card(10).dark() || Card(11).dark());

  EXPECT_EQ(field->SetMatchingFieldCard(Card(47)), 0);
  game->Wait(0.32f);
  EXPECT_EQ(Card(10).sprite->color, CardData::DARK_COLOR);
  field->ClearMatchingFieldCard();
  EXPECT_TRUE(Marker(5).IsTouchable() && Marker(16).IsTouchable() && !Marker(0).IsTouchable());
  EXPECT_TRUE(Card(8).IsTouchable() && !Card(10).dark());

  field->ChangeHitEnableAll(false);
  EXPECT_FALSE(Card(8).IsTouchable() || Marker(5).IsTouchable());
}

// Slots 0 to 11 form two rows at heights -63.75 and 63.75, and slots from 12 on a third at 191.25.
// The mean of the three is 63.75, so the field moves down by that much to keep them centred while
// the third row holds a card.
TEST_F(Field, LowersForTheOverflowRowUntilItIsEmptyAgain) {
  DealField(kTwelveMonths);
  DealField({0});
  DealField({4}, 14);
  EXPECT_THAT(Place(0), At(-159, 191.25));
  EXPECT_THAT(Place(4), At(0, 191.25));
  EXPECT_THAT(field->GetNode().position, At(50, 35 - 63.75));

  // Frees slot 9. Card 0 moves there from the overflow row, but card 4 still lies in slot 14, so
  // the field stays lowered.
  field->RemoveFieldCard(Card(38));
  field->ArrangePreparation();
  Settle();
  EXPECT_EQ(field->fieldEmptyDataList[9].fieldCard, &Card(0));
  EXPECT_FALSE(Marker(12).IsTouchable());
  EXPECT_THAT(field->GetNode().position, At(50, 35 - 63.75));

  field->RemoveFieldCard(Card(18));
  field->ArrangePreparation();
  Settle();
  EXPECT_THAT(Place(4), At(119.25, -63.75));
  EXPECT_THAT(field->GetNode().position, At(50, 35));
}

// The cards set off in turn: after five frames card 0 is ahead of card 4, and card 8 has not yet
// left its -10 degrees.
TEST_F(Field, TidiesItsCardsOneAfterAnother) {
  DealField({0, 4, 8});
  for (const int index : {0, 4, 8}) Card(index).GetNode().SetAngle(350);
  field->ResetPosition();
  game->Step(5);
  EXPECT_THAT(Tilt(4), testing::AllOf(testing::Gt(-9), testing::Lt(Tilt(0))));
  EXPECT_FLOAT_EQ(Tilt(8), -10);
  Settle();
  EXPECT_NEAR(Tilt(8), 0, 0.1);
}

TEST_F(Field, AWholeTableComesBackFromItsSnapshotAndDrawsCheaply) {
  DealHand(*hand, {44, 40, 36, 32});
  DealHand(*enemyHand, {45, 41, 37, 33});
  DealField({10, 8, 11, 12, 13}, 6);
  field->SetMonthSummaryCardData();
  DealField({28}, 13);
  piles->AddCard(Draw({0, 1, 5, 2, 3, 6}));
  enemyPiles->AddCard(Draw({4, 16, 17, 18}));
  Settle();

  data::MatchSnapshot saved;
  game::SetHandSelfCardIndexs(saved, hand->cards);
  game::SetHandEnemyCardIndexs(saved, enemyHand->cards);
  game::SetGetSelfCardIndexsList(saved, piles->cardsList);
  game::SetGetEnemyCardIndexsList(saved, enemyPiles->cardsList);
  game::SetDeckCardIndexs(saved, deck->cards);
  game::SetFieldCardIndexs(saved, field->fieldCards);
  saved.fieldEmptyDataList = field->GetFieldEmptySaveData();
  // The cards beneath a lead are not in fieldCards, so they have to be stored by month, or 10 and
  // 11 would be missing from the loaded field.
  saved.dicMonthGroupCardDataIndex[data::_3] = {10, 11};
  EXPECT_EQ(IndicesOf(game::GetFieldCards(saved)), IndicesOf(field->fieldCards));
  std::vector<std::tuple<engine::Vec2, CardData::CardState, bool>> before;
  for (int i = 0; i < 48; ++i)
    before.emplace_back(OnScreen(i), Card(i).cardState, Card(i).reverse());

  Open();
  data::KkGameData& gameData = data::KkDataManager::instance().gameData();
  // Assigns through the base class, so the snapshot part of the game data is replaced and its
  // other members keep their values.
  static_cast<data::MatchSnapshot&>(gameData) = saved;
  for (const auto& view : {hand, enemyHand}) view->LoadSaveData(gameData);
  for (const auto& view : {piles, enemyPiles}) view->LoadSaveData(gameData);
  deck->LoadSaveData(gameData);
  field->LoadSaveData(gameData);
  game->Step();
  EXPECT_THAT(field->GetNode().position, At(50, 35 - 63.75));
  Settle();
  for (int i = 0; i < 48; ++i) {
    const auto [place, state, reverse] = before[i];
    EXPECT_THAT(OnScreen(i), At(place.x, place.y)) << i;
    EXPECT_EQ(std::pair(Card(i).cardState, Card(i).reverse()), std::pair(state, reverse)) << i;
  }

  for (const auto& card : hand->cards) card->cardEffect->SetView(true);
  engine::DrawList frame;
  toolkit::BuildDrawList(frame);
  EXPECT_LE(frame.size(), 6u) << "faces, shadows and highlights share one page";
}

// Holds a hand card that is ready to be played. Field cards 1, 4 and 8 take slots 2, 3 and 5 of
// the lower row, so 4 is the near neighbour of the match and 8 the far one.
class Strike : public CardTable {
 protected:
  /// The crane is selected 300 units below its match, with cards to the match's right.
  Strike() {
    DealField({1, 4}, 2);
    DealField({8}, 5);
    DealHand(*hand, {0});
    // The field refuses a hand card that is not in this state.
    Card(0).cardState = CARD_STATE_HAND_SELECT;
    Card(0).GetNode().SetWorldPosition({OnScreen(1) - engine::Vec2{0, 300}, 0});
  }

  /// Steps up to the next sound, and returns how many that took.
  int StepsToImpact() {
    game->TakeEvents();
    for (int steps = 1; steps < 100; ++steps) {
      game->Step();
      if (output = game->TakeEvents(); !output.empty()) return steps;
    }
    return -1;
  }

  std::vector<driver::Event> output;
};

// The card flies at a depth of 900 or more and stops 20 below its match at the moment of the
// sound. It then skids 25 units, to rest 5 above the slot's place, and drives the match 20 up.
// OpenDeckStart has to wait for the end of the skid.
TEST_F(Strike, StopsShortThenSkidsAndKnocksItsNeighbours) {
  const engine::Vec2 target = Place(1), near = Place(4), far = Place(8);
  ASSERT_TRUE(field->TakeOutHandCard2Field(Card(0), Card(1), TAKEOUT_TYPE_SELECT, false));
  EXPECT_GE(Card(0).depth(), 900);
  EXPECT_NEAR(StepsToImpact(), 2 + 12, 1);
  EXPECT_THAT(output, ElementsAre(driver::Event{"sound", "se_strike"}));
  EXPECT_THAT(Place(0), At(target.x, target.y - 20));
  EXPECT_EQ(Card(0).depth(), 303);

  game->Wait(0.37f);
  EXPECT_THAT(Heard(), IsEmpty());
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("OpenDeckStart"));
  EXPECT_THAT(Place(1), At(target.x, target.y + 20));
  EXPECT_THAT(Place(0), At(target.x, target.y + 5));
  // The push is 10 units long, since 9.7² + 2.4² is about 100. It points away from the place of
  // impact, 20 below the row, hence slightly upwards.
  EXPECT_THAT(Place(4), At(near.x + 9.7, near.y + 2.4));
  EXPECT_NEAR(Tilt(4), 5.56, 0.1);
  EXPECT_EQ(Place(8), far);
  EXPECT_THAT(IndicesOf(field->fieldGetCards), ElementsAre(0, 1));
}

TEST_F(Strike, ThatWinsRisesHigherAndShakesTheTable) {
  const engine::Vec2 far = Place(8);
  field->TakeOutHandCard2Field(Card(0), Card(1), TAKEOUT_TYPE_SELECT, true);
  game->Step(15);
  EXPECT_NEAR(Size(0), 2, 0.01);
  StepsToImpact();
  EXPECT_THAT(output, ElementsAre(driver::Event{"vibrate", ""},
                                  driver::Event{"sound", "se_strike_strong"}));
  for (const int y : {10, -10, 10, 0, 0}) {
    game->Step(2);
    EXPECT_THAT(panel->GetNode().position, At(0, y));
  }
  Settle();
  // The push is now 20 units long and reaches card 8, which the plain strike leaves where it is.
  EXPECT_THAT(Place(8), At(far.x + 19.9, far.y + 1.7));

  data::KkDataManager::instance().optionData().SetOn(data::KkOptionData::VIBRATION, false);
  Card(5).cardState = CARD_STATE_DECK_OPEN;
  field->TakeOutDeckCard2Field(Card(5), Card(4), TAKEOUT_TYPE_AUTO, true);
  EXPECT_NEAR(StepsToImpact(), 12, 1);
  EXPECT_EQ(output.size(), 1u);
}

TEST_F(Strike, ByDragIsQuick) {
  field->TakeOutHandCard2Field(Card(0), Card(1), TAKEOUT_TYPE_DRAG, false);
  EXPECT_EQ(StepsToImpact(), 1 + 5);
}

// Cards 12 and 16 belong to months 4 and 5, which are not on the field, so they may go to an empty
// slot, and nullptr names none in particular. The third number of a case is the height gained
// after 12 frames, not the final place.
TEST_F(Strike, BySwipeFliesOnFirst) {
  for (const auto [card, speed, flight] : {std::array{12, 40, 240}, {16, 60, 75}}) {
    Card(card).cardState = CARD_STATE_HAND_SELECT;
    ASSERT_TRUE(field->TakeOutSwipeHandCard2FieldEmpty(Card(card), nullptr, {0, speed, 0}));
    const engine::Vec2 start = Place(card);
    game->Step(12);
    EXPECT_THAT(Place(card), At(start.x, start.y + flight));
    Settle();
  }
}

TEST_F(Strike, IntoASlotLandsThereTiltedByItsFlight) {
  CardData& card = *deck->OpenCard();
  Settle();
  // The landing subtracts from this counter without having added to it. The addition here lets the
  // count fall from 1 to 0, which is what raises CheckWiningHand.
  Events().EventCounterAdd(EVENT_COUNTER_WINNING_HAND_CHECK);
  card.GetNode().SetWorldPosition({OnScreen(Marker(14)) - 100.f, 0});
  ASSERT_TRUE(field->TakeOutDeckCard2FieldEmpty(card, &Marker(14), TAKEOUT_TYPE_AUTO));
  Settle();
  EXPECT_THAT(Heard(), ElementsAre("OpenDeckEnd card_12_4", "GetFieldGetCard", "CheckWiningHand"));
  EXPECT_THAT(Place(47), At(0, 191.25));
  EXPECT_NEAR(Tilt(47), 9, 0.1);
  EXPECT_EQ(card.cardState, CARD_STATE_FIELD);
  EXPECT_THAT(field->GetNode().position, At(50, 35 - 63.75));
}

// Card 1 leads a stack with 2 and 3 beneath it. Taking the lead collects all three along with the
// played card, and the stack's entry goes at the same time.
TEST_F(Strike, TakesALeadWithItsStack) {
  DealField({2, 3}, 6);
  field->SetMonthSummaryCardData();
  field->TakeOutHandCard2Field(Card(0), Card(1), TAKEOUT_TYPE_SELECT, false);
  Settle();
  EXPECT_THAT(IndicesOf(field->fieldGetCards), ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(Card(3).dark() && field->dicMonthGroupCardData.empty());
  field->ClearGetFieldCard();
  EXPECT_THAT(IndicesOf(field->fieldCards), ElementsAre(4, 8));
  EXPECT_EQ(Marker(2).cardState, CARD_STATE_FIELD_EMPTY_ON);
}

// A refusal returns false and leaves card and field as they were. The checks after Settle() also
// catch a move that was begun in spite of that answer.
TEST_F(Strike, IsRefusedAgainstTheRules) {
  constexpr auto kHow = TAKEOUT_TYPE_SELECT;
  Card(12).cardState = CARD_STATE_HAND_SELECT;
  EXPECT_FALSE(field->TakeOutHandCard2Field(Card(0), Card(4), kHow, false)) << "another month";
  EXPECT_FALSE(field->TakeOutHandCard2Field(Card(0), Card(2), kHow, false)) << "not on the field";
  EXPECT_FALSE(field->TakeOutHandCard2Field(Card(0), Marker(0), kHow, false)) << "no card";
  EXPECT_FALSE(field->TakeOutDeckCard2Field(Card(0), Card(1), kHow, false)) << "not the deck's";
  EXPECT_FALSE(field->TakeOutHandCard2FieldEmpty(Card(0), nullptr, kHow)) << "it has a match";
  EXPECT_FALSE(field->TakeOutHandCard2FieldEmpty(Card(12), &Marker(2), kHow)) << "slot taken";
  EXPECT_FALSE(field->TakeOutHandCard2FieldEmpty(Card(16), nullptr, kHow)) << "not selected";
  Settle();
  EXPECT_EQ(Card(0).GetNode().Parent(), &hand->GetNode());
  EXPECT_THAT(IndicesOf(field->fieldCards), ElementsAre(1, 4, 8));
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace table
