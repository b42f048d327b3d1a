/*
 * Files captured cards into piles by kind and works out where each one lies. TakeIn appends a card
 * and numbers it through fixDepth; PlaceOf turns that number and the pile's size into a position,
 * which AddCard reaches by tween and AddCardNoneTween at once. A whole batch is taken in before
 * any card is placed, because each arrival can narrow the spacing. Enlarging a pile and sending it
 * back moves the cards but leaves the lists unchanged.
 */
#include "table/get_card_viewer.h"

#include <algorithm>

#include "data/constants.h"
#include "game/snapshot_cards.h"
#include "table/game_event_manager.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using game::CardList;
using tween::MyTween;

/// The width over which a pile is spread. Two cards already exceed it side by side.
constexpr int setPosWidthMax = 85;

constexpr float kArriveTime = 0.4f;
constexpr float kMakeRoomTime = 0.25f, kMakeRoomStagger = 0.05f;

constexpr float kZoomTime = 0.2f;
constexpr float kZoomedCardWidth =
    data::KkConstants::CARD_DEF_SCALE.x * CardData::scales[CardData::SCALE_M];
constexpr float kZoomedRowWidth = 600, kZoomedRowY = 35;

// The counter rises at once and falls when the slide finishes, so it is back at its old value only
// after the last slide.
void CountForYakuCheck(MyTween& slide) {
  constexpr auto kCounter = GameEventManager::EVENT_COUNTER_WINNING_HAND_CHECK;
  GameEventManager::instance().EventCounterAdd(kCounter);
  slide.OnFinish += [] { GameEventManager::instance().EventCounterSub(kCounter); };
}

}  // namespace

void GetCardViewer::Init(data::PlayerType side) {
  playerType = side;
  cardsList = {};
}

void GetCardViewer::TakeIn(const CardList& cards) {
  for (const auto& card : cards) {
    card->GetNode().SetParentKeepingPose(GetNode());
    card->SetReverse(false);
    card->SetDark(false);
    card->cardState = playerType == data::PLAYER_TYPE_SELF ? CardData::CARD_STATE_SELF_GET
                                                           : CardData::CARD_STATE_ENEMY_GET;
    card->SetTouchable(true);
    CardList& pile = cardsList[card->card().cardType()];
    pile.push_back(card);
    // Numbered from 1 in the order of capture; PlaceOf counts on this number.
    card->fixDepth = static_cast<int>(pile.size());
    card->SetDepthGroup(game::DEPTH_GROUP_GET);
  }
}

// The card must already be in its pile, as an empty pile would divide by zero. The pitch is a
// whole number: four cards lie 85 / 4 = 21 apart, the last one 63 from the base.
Vec3 GetCardViewer::PlaceOf(const CardData& card) const {
  const game::KkCard::CardType kind = card.card().cardType();
  const int pitch = setPosWidthMax / static_cast<int>(cardsList[kind].size());
  return {BASE_POS_X[kind] + pitch * (card.fixDepth - 1), 0, 0};
}

MyTween& GetCardViewer::GlideToPlace(CardData& card, float duration) const {
  card.SetDepthGroup(game::DEPTH_GROUP_GET);
  return MyTween::Move(card.GetNode(), PlaceOf(card), duration)
      .Scale(CardData::ScaleOf(CardData::SCALE_SS))
      .Rotate(card.UprightAngle());
}

void GetCardViewer::AddCard(const CardList& cards) {
  TakeIn(cards);
  for (const auto& taken : cards) {
    for (const auto& card : cardsList[taken->card().cardType()]) {
      if (std::ranges::find(cards, card) != cards.end()) {
        CountForYakuCheck(GlideToPlace(*card, kArriveTime));
        continue;
      }
      // Cards that were there before shift only along x, one after another: the third starts 0.1
      // seconds late.
      engine::Node& node = card->GetNode();
      const Vec3 place{PlaceOf(*card).x, node.position.y, node.position.z};
      const float delay = (card->fixDepth - 1) * kMakeRoomStagger;
      CountForYakuCheck(MyTween::Move(node, place, kMakeRoomTime, delay));
    }
  }
}

// Cards already in a pile are not moved closer, so this suits a pile handed over whole, as in
// LoadSaveData.
void GetCardViewer::AddCardNoneTween(const CardList& cards) {
  TakeIn(cards);
  for (const auto& card : cards) {
    engine::Node& node = card->GetNode();
    node.position = PlaceOf(*card);
    node.SetAngle(0);
    node.scale = CardData::ScaleOf(CardData::SCALE_SS);
  }
}

void GetCardViewer::GetCardScaleUp(game::KkCard::CardType cardType) {
  const CardList& pile = cardsList[cardType];
  if (pile.empty()) return;
  const bool own = playerType == data::PLAYER_TYPE_SELF;
  const float pitch = std::min(kZoomedCardWidth, kZoomedRowWidth / pile.size());
  // From the view to the middle of the row, along the view's own axes.
  const Vec3 toRow = (Vec3{0, kZoomedRowY, 0} - GetNode().position) * (own ? 1.f : -1.f);
  // Centres the row on the middle: ten cards at a pitch of 60 run from -270 to 270.
  float x = -pitch * (pile.size() - 1) / 2;
  for (const auto& card : pile) {
    engine::Node& node = card->GetNode();
    card->SetDepthGroup(game::DEPTH_GROUP_GET_SCALE_UP);
    MyTween& zoom = MyTween::Move(node, {toRow.x + x, toRow.y, node.position.z}, kZoomTime)
                        .Scale(CardData::ScaleOf(CardData::SCALE_M));
    // Cancels the half turn of the opponent's view, so the cards stand upright for the player.
    if (!own) zoom.Rotate(180);
    x += pitch;
  }
}

// Sends back every pile, so the caller need not say which one was enlarged.
void GetCardViewer::GetCardScaleBack() {
  for (const CardList& pile : cardsList) {
    for (const auto& card : pile) GlideToPlace(*card, kZoomTime);
  }
}

void GetCardViewer::LoadSaveData(const data::KkGameData& gameData) {
  const bool own = playerType == data::PLAYER_TYPE_SELF;
  cardsList = {};
  for (const auto& pile :
       own ? game::GetGetSelfCardsList(gameData) : game::GetGetEnemyCardsList(gameData)) {
    AddCardNoneTween(pile);
  }
}

}  // namespace table
