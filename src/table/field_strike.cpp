// A card played onto the field: it is lifted, struck down, skids to rest and is reported.

#include "app/sound_manager.h"
#include "data/option_data.h"
#include "engine/runtime.h"
#include "table/field_card_viewer.h"
#include "table/game_event_manager.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using game::CardList;
using tween::MyTween;
using enum CardData::CardState;
using enum GameInputManager::TAKEOUT_TYPE;

constexpr float kLiftTime = 0.025f, kWinningLiftTime = 0.25f, kDragLiftTime = 0.0125f;
constexpr float kSwipeTime = 0.2f;
/// A slow swipe is stretched much more than a fast one, so that both fly a good way.
constexpr float kSlowSwipe = 50, kSlowSwipeStretch = 6, kFastSwipeStretch = 1.25f;

// The second value is for a dragged card, which TakeOutCardTweenDragStrikeFunc brings down faster.
constexpr float kStrikeTime = 0.2f, kDragStrikeTime = 0.075f;
/// The skid as a share of the flight, and the tilt as a share of the flight's slant.
constexpr float kSkidShare = 1.f / 15, kTiltShare = 1.f / 5;

constexpr float kSlotSettleTime = 0.3f, kCaptureSettleTime = 0.4f;
/// The played card follows the card that it hit a moment later, and goes further.
constexpr float kFollowDelay = 0.01f, kFollowThrough = 1.25f;

/// What a strike does to the cards around it; a winning one does twice as much, twice as far.
constexpr float kPushTime = 0.5f, kPushDistance = 10, kPushTurn = 5.729578f;
constexpr float kPushReachInCards = 1.25f, kWinningForce = 2;

constexpr Vec3 kShakeSwing{0, 10, 0};
constexpr float kShakeStep = 0.02f;

/// Shoves a card from where it lies.
MyTween& Knock(CardData& card, Vec3 shift, float turn, float duration, float delay = 0) {
  // The end is worked out from the pose at the time of this call, even when a delay is given.
  const engine::Node& node = card.GetNode();
  return card.MoveAndRoll(node.position + shift, node.Angle() + turn, duration, delay, false);
}

void ReportDeckCardLanded() {
  GameEventManager& events = GameEventManager::instance();
  // In this order, so that the slides into the piles are counted before the count can reach zero.
  events.EventGetFieldGetCard();
  events.EventCounterSub(GameEventManager::EVENT_COUNTER_WINNING_HAND_CHECK);
}

}  // namespace

bool FieldCardViewer::TakeOutHandCard2Field(CardData& card, CardData& targetCard,
                                            TAKEOUT_TYPE takeOutType, bool winningFlg) {
  return TakeOut2Field(card, targetCard, {CARD_STATE_HAND_SELECT, takeOutType, {}, winningFlg});
}

bool FieldCardViewer::TakeOutSwipeHandCard2Field(CardData& card, CardData& targetCard,
                                                 Vec3 swipeVec, bool winningFlg) {
  return TakeOut2Field(card, targetCard,
                       {CARD_STATE_HAND_SELECT, TAKEOUT_TYPE_SWIPE, swipeVec, winningFlg});
}

bool FieldCardViewer::TakeOutDeckCard2Field(CardData& card, CardData& targetCard,
                                            TAKEOUT_TYPE takeOutType, bool winningFlg) {
  return TakeOut2Field(card, targetCard, {CARD_STATE_DECK_OPEN, takeOutType, {}, winningFlg});
}

bool FieldCardViewer::TakeOutHandCard2FieldEmpty(CardData& card, CardData* targetCard,
                                                 TAKEOUT_TYPE takeOutType) {
  return TakeOut2FieldEmpty(card, targetCard, {CARD_STATE_HAND_SELECT, takeOutType});
}

bool FieldCardViewer::TakeOutSwipeHandCard2FieldEmpty(CardData& card, CardData* targetCard,
                                                      Vec3 swipeVec) {
  return TakeOut2FieldEmpty(card, targetCard,
                            {CARD_STATE_HAND_SELECT, TAKEOUT_TYPE_SWIPE, swipeVec});
}

bool FieldCardViewer::TakeOutDeckCard2FieldEmpty(CardData& card, CardData* targetCard,
                                                 TAKEOUT_TYPE takeOutType) {
  return TakeOut2FieldEmpty(card, targetCard, {CARD_STATE_DECK_OPEN, takeOutType});
}

// Returns false, with nothing changed, unless the card is in the state its caller names, the
// target lies on the field and the months match. Once accepted, both cards are in CARD_STATE_NONE,
// so a second call with either of them is refused until their state is set again.
bool FieldCardViewer::TakeOut2Field(CardData& card, CardData& targetCard, const Strike& how) {
  if (card.cardState != how.cardState || targetCard.cardState != CARD_STATE_FIELD ||
      !card.IsCardMonthMatching(targetCard)) {
    return false;
  }
  // Comes before the animation because it changes the card's parent, and TakeOutCardTween measures
  // the flight from the card's node position.
  SetDataTakeOutCard2Field(card, targetCard);
  TakeOutCardTween(card, targetCard, how);
  return true;
}

// Lays the card in a free slot. It is refused while a field card matches it, when targetCard leads
// to no slot, and when the slot already holds a card. The slot's fieldEmptyCard then serves as the
// strike's target, so both kinds of play share one animation.
bool FieldCardViewer::TakeOut2FieldEmpty(CardData& card, const CardData* targetCard,
                                         const Strike& how) {
  if (card.cardState != how.cardState || IsMatchingFieldCard(card)) return false;
  const FieldEmptyData* slot = GetFieldEmptyData(targetCard);
  if (!slot || slot->fieldCard) return false;
  AddFieldCard(card, slot, false);
  // In flight the card is not yet CARD_STATE_FIELD, so TakeOut2Field cannot take it as a target.
  // TakeOutCardTweenStrikeMoveFunc makes it one at the impact.
  card.cardState = CARD_STATE_NONE;
  TakeOutCardTween(card, *slot->fieldEmptyCard, how);
  return true;
}

void FieldCardViewer::SetDataTakeOutCard2Field(CardData& card, CardData& targetCard) {
  card.SetReverse(false);
  card.GetNode().SetParentKeepingPose(GetNode());
  for (CardData* paired : {&card, &targetCard}) {
    paired->cardState = CARD_STATE_NONE;
    paired->SetTouchable(false);
  }
  for (const auto& stacked : StackOf(targetCard)) stacked->SetTouchable(false);
}

// The later steps read their cards from the strike member, which holds one strike at a time. Each
// strike takes the next number from fieldDepthCnt, and the card gets it as fixDepth at the impact.
void FieldCardViewer::TakeOutCardTween(CardData& card, CardData& targetCard, const Strike& how) {
  strike = how;
  strike.card = card;
  strike.targetCard = targetCard;
  strike.endFixDepth = fieldDepthCnt++;

  const Vec3 flight = targetCard.GetNode().position - card.GetNode().position;
  // The heading is in degrees from 0 to 180; straight up and straight down both give 90 and so no
  // tilt. A flight of (300, 300) has a heading of 45, a skid of (20, 20) and a tilt of (45 - 90) /
  // 5 = -9, while (-300, 300) gives a tilt of 9.
  const float heading = std::abs(std::atan2(flight.y, flight.x)) / engine::kRadiansPerDegree;
  strike.skid = {flight.x * kSkidShare, flight.y * kSkidShare, 0};
  strike.angle = (heading - 90) * kTiltShare;
  card.SetDepthGroup(game::DEPTH_GROUP_CARD_SELECT);

  switch (strike.takeOutType) {
    case TAKEOUT_TYPE_SELECT:
      return TakeOutCardTweenSelectScaleUpFunc();
    case TAKEOUT_TYPE_DRAG:
      return TakeOutCardTweenSelectDragUpFunc();
    case TAKEOUT_TYPE_SWIPE:
      return TakeOutCardTweenSwipeUpFunc();
    case TAKEOUT_TYPE_AUTO:
      return TakeOutCardTweenAutoStrikeFunc();
  }
}

void FieldCardViewer::TakeOutCardTweenSelectScaleUpFunc() {
  MyTween::Add(strike.card->GetNode(), strike.winningFlg ? kWinningLiftTime : kLiftTime)
      .Scale(CardData::ScaleOf(strike.winningFlg ? CardData::SCALE_LLL : CardData::SCALE_LL))
      .OnFinish += [this] { TakeOutCardTweenStrikeFunc(); };
}

void FieldCardViewer::TakeOutCardTweenSelectDragUpFunc() {
  MyTween::Add(strike.card->GetNode(), kDragLiftTime)
      .Scale(CardData::ScaleOf(CardData::SCALE_LL))
      .OnFinish += [this] { TakeOutCardTweenDragStrikeFunc(); };
}

void FieldCardViewer::TakeOutCardTweenSwipeUpFunc() {
  engine::Node& node = strike.card->GetNode();
  const Vec3 swipe{strike.swipeVec.x, strike.swipeVec.y, 0};
  // A swipe of length 40 moves the card by 240 and one of 60 moves it by 75. The limit itself
  // counts as slow, so 50 gives 300.
  const float stretch = engine::Length(swipe) <= kSlowSwipe ? kSlowSwipeStretch : kFastSwipeStretch;
  MyTween::Move(node, node.position + swipe * stretch, kSwipeTime)
      .Scale(CardData::ScaleOf(CardData::SCALE_LL))
      .OnFinish += [this] { TakeOutCardTweenStrikeFunc(); };
}

void FieldCardViewer::TakeOutCardTweenStrikeFunc() { StrikeDown(kStrikeTime, MyTween::EaseExpoIn); }

void FieldCardViewer::TakeOutCardTweenDragStrikeFunc() {
  StrikeDown(kDragStrikeTime, MyTween::EaseExpoIn);
}

// The card has not been lifted first, so its scale changes early in the fall and not late as in
// the other strikes.
void FieldCardViewer::TakeOutCardTweenAutoStrikeFunc() {
  StrikeDown(kStrikeTime, MyTween::EaseExpoOut);
}

// Aims one skid short of the target, so that the skid after the impact carries the card on. With a
// target at (300, 300) and a skid of (20, 20) the card comes down at (280, 280).
void FieldCardViewer::StrikeDown(float duration, tween::Easing scaleEasing) {
  MyTween::Add(strike.card->GetNode(), duration)
      .Move(strike.targetCard->GetNode().position - strike.skid, MyTween::EaseBackIn)
      .Scale(CardData::ScaleOf(CardData::SCALE_S), scaleEasing)
      .OnFinish += [this] { Impact(); };
}

void FieldCardViewer::Impact() {
  if (strike.winningFlg) Shake();
  app::SoundManager::instance().PlaySE(strike.winningFlg ? strongTakeOutSe : takeOutSe);
  TakeOutCardTweenStrikeMoveFunc();
}

void FieldCardViewer::TakeOutCardTweenStrikeMoveFunc() {
  CardData& card = *strike.card;
  CardData& target = *strike.targetCard;
  // TakeOut2FieldEmpty has put its card in a slot before the strike; a card without one has come
  // to capture.
  if (SlotOf(card) >= 0) {
    card.SetTouchable(true);
    card.cardState = CARD_STATE_FIELD;
    // The skid makes up exactly what StrikeDown left out, so the card comes to rest on the slot's
    // own position.
    Knock(card, strike.skid, -strike.angle, kSlotSettleTime).OnFinish +=
        [this] { TakeOutCardTweenChangeStateFieldEmptyFunc(); };
  } else {
    card.SetDark(true);
    SetDarkWithStack(target, true);
    Knock(target, strike.skid, -strike.angle, kCaptureSettleTime);
    // With the card at (280, 280) and a skid of (20, 20), the target goes from (300, 300) to (320,
    // 320) and the card to (305, 305). The delay makes this move the last to end, so both cards
    // are at rest when the capture is recorded.
    Knock(card, strike.skid * kFollowThrough, -strike.angle * kFollowThrough, kCaptureSettleTime,
          kFollowDelay)
        .OnFinish += [this] { TakeOutCardTweenChangeStateFieldFunc(); };
  }
  PushNeighbours(fieldCards, card.GetNode().position);
  PushNeighbours(fieldGetCards, target.GetNode().position);
  card.fixDepth = strike.endFixDepth;
  card.SetDepthGroup(game::DEPTH_GROUP_FIELD);
}

void FieldCardViewer::PushNeighbours(const CardList& cards, Vec3 centre) const {
  const float force = strike.winningFlg ? kWinningForce : 1;
  for (const auto& card : cards) {
    if (card == strike.card || card == strike.targetCard) continue;
    const Vec3 away = card->GetNode().position - centre;
    if (engine::Length(away) > kPushReachInCards * kCardHeight * force) continue;
    const Vec3 push = engine::Normalised(away) * force;
    // For a neighbour at (30, 40) from the centre the direction is (0.6, 0.8), which gives a shift
    // of (6, 8) and a turn of about 3.44; a winning strike doubles both. A card straight above or
    // below the centre does not turn.
    Knock(*card, push * kPushDistance, push.x * kPushTurn, kPushTime);
  }
}

void FieldCardViewer::TakeOutCardTweenChangeStateFieldFunc() {
  const Strike ended = strike;  // the listener may start the next one
  const bool fromHand = ended.cardState == CARD_STATE_HAND_SELECT;
  if (fromHand) GameEventManager::instance().EventDeckOpenStart();

  const CardList& stack = StackOf(*ended.targetCard);
  // The stack is held by reference, so its cards are copied out before the month's group is
  // erased.
  fieldGetCards.insert(fieldGetCards.end(), {ended.card, ended.targetCard});
  fieldGetCards.insert(fieldGetCards.end(), stack.begin(), stack.end());
  dicMonthGroupCardData.erase(ended.targetCard->card().month());
  // Raised last, so that the listener finds the whole capture in fieldGetCards.
  if (!fromHand) ReportDeckCardLanded();
}

void FieldCardViewer::TakeOutCardTweenChangeStateFieldEmptyFunc() const {
  if (strike.cardState == CARD_STATE_HAND_SELECT) {
    GameEventManager::instance().EventDeckOpenStart();
  } else {
    ReportDeckCardLanded();
  }
}

void FieldCardViewer::Shake() {
  if (data::KkDataManager::instance().optionData().IsOn(data::KkOptionData::VIBRATION))
    engine::Vibrate();
  ShakeFieldUp(parentPanel->GetNode().position, 0);
}

// Started with 0, this goes up, then down with 1, up again with 2, and then back to initPos. The
// panel's y runs +10, -10, +10, 0 from its rest in four steps of 0.02, or 0.08 seconds in all.
// Each swing is measured from initPos, so they do not add up.
void FieldCardViewer::ShakeFieldUp(Vec3 initPos, int cnt) {
  MyTween::Move(parentPanel->GetNode(), initPos + kShakeSwing, kShakeStep).OnFinish +=
      [this, initPos, cnt] {
        cnt > 1 ? ShakeFieldInit(initPos) : ShakeFieldDown(initPos, cnt + 1);
      };
}

void FieldCardViewer::ShakeFieldDown(Vec3 initPos, int cnt) {
  MyTween::Move(parentPanel->GetNode(), initPos - kShakeSwing, kShakeStep).OnFinish +=
      [this, initPos, cnt] { ShakeFieldUp(initPos, cnt + 1); };
}

void FieldCardViewer::ShakeFieldInit(Vec3 initPos) {
  MyTween::Move(parentPanel->GetNode(), initPos, kShakeStep);
}

}  // namespace table
