/*
 * Lays a hand out as a fan and raises a chosen card above it. GetResetPosition derives place,
 * angle and depth from a card's index and the size of the hand, so adding or removing one card
 * shifts the others' places too. ResetPosition takes cards there, by tween or at once. cardState
 * tells a raised card from a resting one and keeps HandCardSelect and HandCardNormal from acting
 * twice.
 */
#include "table/hand_card_viewer.h"

#include <algorithm>

#include "game/snapshot_cards.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using tween::MyTween;

constexpr Vec3 kSelectLift{0, 15, 0};
constexpr float kFanTime = 0.2f;
constexpr float kPutBackTime = 0.4f;
/// A card's highlight takes the depth between it and its neighbour.
constexpr int kDepthsPerCard = 2;

// Angles are compared by their shortest difference, so 360 counts as 0.
bool IsAt(const engine::Node& node, Vec3 pos, float angle) {
  constexpr float kTolerance = 1e-4f;
  return engine::Length(node.position - pos) < kTolerance &&
         std::abs(engine::DeltaAngle(node.Angle(), angle)) < kTolerance;
}

}  // namespace

void HandCardViewer::Init(data::PlayerType side, game::CardList hand) {
  playerType = side;
  baseDepth = game::DEPTH_GROUP_HAND;
  cards = std::move(hand);
}

CardData::CardState HandCardViewer::RestingState() const {
  return playerType == data::PLAYER_TYPE_SELF ? CardData::CARD_STATE_SELF_HAND
                                              : CardData::CARD_STATE_ENEMY_HAND;
}

void HandCardViewer::AddCard(CardData& card, bool resetPosition) {
  card.GetNode().SetParentKeepingPose(GetNode());
  card.cardState = RestingState();
  card.SetReverse(playerType != data::PLAYER_TYPE_SELF);
  card.NormalScale(false);
  card.SetTouchable(true);
  cards.emplace_back(card);
  // A caller that adds several cards can pass false and place them all once at the end, as
  // LoadSaveData does.
  if (resetPosition) ResetPosition(true);
}

void HandCardViewer::RemoveCard(CardData& card) {
  std::erase(cards, &card);
  ResetPosition(true);
}

void HandCardViewer::ResetPosition(bool tweenFlg) {
  for (const auto& card : cards) ResetPosition(*card, tweenFlg);
}

MyTween* HandCardViewer::ResetPosition(CardData& card, bool tweenFlg) {
  Vec3 pos;
  float angle;
  GetResetPosition(card, pos, angle);
  if (!tweenFlg) {
    card.GetNode().position = pos;
    card.GetNode().SetAngle(angle);
    return nullptr;
  }
  // The depth has already been refreshed at this point, even if the card need not move.
  if (IsAt(card.GetNode(), pos, angle)) return nullptr;
  // The size goes along, in case this cuts short the shrinking of a card that was raised before.
  return &card.MoveAndRoll(pos, angle, kFanTime, 0, true)
              .Scale(CardData::ScaleOf(CardData::SCALE_M));
}

void HandCardViewer::GetResetPosition(CardData& card, Vec3& pos, float& angle) const {
  // The card must be in the hand, since its index decides everything below.
  const auto index = static_cast<int>(std::find(cards.begin(), cards.end(), &card) - cards.begin());
  card.fixDepth = kDepthsPerCard * index;
  card.SetDepthGroup(baseDepth);

  // With the default limits, eight cards have 7 gaps: the width is capped at 380 and the turn at
  // 30, so the leftmost lies at x -190, y about -37.5, with an angle of 15. A lone card has no gap
  // and takes the centre, which avoids 0 / 0.
  const float gaps = cards.size() - 1.f;
  const float fromCentre = gaps > 0 ? index / gaps - 0.5f : 0;
  const float x = std::min(handCardPitchMax * gaps, handCardWidthMax) * fromCentre;
  const float y = std::sqrt(std::abs(handCardOriginR * handCardOriginR - x * x)) - handCardOriginR;
  pos = {x, y, card.GetNode().position.z};
  angle = -std::min(handCardAnglePitch * gaps, handCardAngleMax) * fromCentre;
}

void HandCardViewer::HitEnableChangeAll(bool state) {
  for (const auto& card : cards) {
    card->SetTouchable(state);
    card->SetDark(!state);
  }
}

void HandCardViewer::HandCardNormal(CardData& card) {
  if (card.cardState == RestingState()) return;
  card.cardState = RestingState();
  ResetPosition(card, true);
  card.NormalScale(true);
}

void HandCardViewer::HandCardSelect(CardData& card) {
  if (card.cardState == CardData::CARD_STATE_HAND_SELECT) return;
  card.cardState = CardData::CARD_STATE_HAND_SELECT;
  // The lift is added to the current position; without the state check above, a second call would
  // raise the card by another 15.
  card.SelectScale(true)->Move(card.GetNode().position + kSelectLift);
  card.SetDepthGroup(game::DEPTH_GROUP_CARD_SELECT);
}

MyTween& HandCardViewer::HandCardSelectResetposition(CardData& card) {
  Vec3 pos;
  float angle;
  GetResetPosition(card, pos, angle);
  // GetResetPosition has just returned the card to its depth in the fan, so the raised group is
  // set again.
  card.SetDepthGroup(game::DEPTH_GROUP_CARD_SELECT);
  // The size goes along: a quick tap replaces the selecting tween before it has grown the card.
  return card.MoveAndRoll(pos + kSelectLift, angle, kPutBackTime, 0, true)
      .Scale(CardData::ScaleOf(CardData::SCALE_L));
}

void HandCardViewer::LoadSaveData(const data::KkGameData& gameData) {
  const bool own = playerType == data::PLAYER_TYPE_SELF;
  cards.clear();
  for (const auto& card :
       own ? game::GetHandSelfCards(gameData) : game::GetHandEnemyCards(gameData)) {
    AddCard(*card, false);
  }
  ResetPosition(false);
}

}  // namespace table
