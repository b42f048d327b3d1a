/*
 * Keeps the deck as a list whose last element is the top card, so cards are added and dealt at the
 * back. `AddCard` leads to `Land`, at once or when the glide ends, which turns the card face down
 * and sets its depth. Opening the top card is a chain of short tweens, each started by the end of
 * the one before, that finishes in `ReportOpen`. `cardState` marks the progress: none while the
 * card turns, open once `GetOpenCardData` may return it.
 */
#include "table/deck_card_viewer.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/deal_control.h"
#include "game/snapshot_cards.h"
#include "table/game_event_manager.h"

namespace table {
namespace {

using engine::Vec3;
using game::CardData;
using tween::MyTween;

constexpr Vec3 kOrigin{0};
constexpr float kPutBackTime = 0.4f;
constexpr float kTurnStep = 0.05f;
/// A turning card stretches upwards just before its face shows.
constexpr Vec3 kStretched{1, 1.1f * CardData::scales[CardData::SCALE_L], 0};
constexpr Vec3 kManualLift{0, 50, 0};
constexpr Vec3 kManualLanding{-7, 5, 0};
constexpr float kManualLandingTime = 0.01f;

// The handlers below wait on the card's own tween, so the card is there when they run.

void Turn(CardData& card, std::function<void()> onTurned) {
  // The face is switched between two tweens of 0.05 s, so `onTurned` runs about 0.1 s after the
  // start.
  MyTween::Add(card.GetNode(), kTurnStep).Scale(kStretched, MyTween::EaseExpoIn).OnFinish +=
      [&card, onTurned] {
        card.SetReverse(false);
        MyTween::Add(card.GetNode(), kTurnStep)
            .Scale(CardData::ScaleOf(CardData::SCALE_L))
            .OnFinish += onTurned;
      };
}

void ReportOpen(CardData& card) {
  card.cardState = CardData::CARD_STATE_DECK_OPEN;
  card.SetTouchable(true);
  GameEventManager::instance().EventDeckOpenEnd(card, 0);
}

// The state is set to open before the landing tween, so `GetOpenCardData` already finds the card
// while touches and `EventDeckOpenEnd` still wait for `ReportOpen`.
void PutDownOpen(CardData& card, Vec3 place) {
  card.cardState = CardData::CARD_STATE_DECK_OPEN;
  MyTween::Add(card.GetNode(), kManualLandingTime)
      .Move(place, MyTween::EaseBackIn)
      .Scale(CardData::ScaleOf(CardData::SCALE_M), MyTween::EaseBackIn)
      .OnFinish += [&card] { ReportOpen(card); };
}

}  // namespace

void DeckCardViewer::AddCard(CardData& card, bool tweenFlg, float duration, float delay) {
  engine::Node& node = card.GetNode();
  node.SetParentKeepingPose(GetNode());
  card.cardState = CardData::CARD_STATE_DECK;
  card.SetDark(false);
  card.SetTouchable(false);
  cards.emplace_back(card);

  const Vec3 scale = CardData::ScaleOf(CardData::SCALE_S);
  if (!tweenFlg) {
    node.position = kOrigin;
    node.scale = scale;
    node.SetAngle(0);
    return Land(card);
  }
  // Raised before the glide and lowered only after `Land`, so a glide stays counted until its card
  // is in its final state.
  GameEventManager::instance().EventCounterAdd(GameEventManager::EVENT_COUNTER_DECK_DEAL);
  MyTween::Move(node, kOrigin, duration, delay).Scale(scale).Rotate(0).OnFinish += [this, &card] {
    Land(card);
    GameEventManager::instance().EventCounterSub(GameEventManager::EVENT_COUNTER_DECK_DEAL);
  };
}

void DeckCardViewer::Land(CardData& card) const {
  card.SetReverse(true);
  // The list already holds the card here: added to an empty deck without a glide, cards get 1, 2,
  // 3 and so on.
  card.fixDepth = static_cast<int>(cards.size());
  card.SetDepthGroup(game::DEPTH_GROUP_DEAL_DECK);
}

void DeckCardViewer::ShuffleDeckCard(base::Random* random) {
  if (cards.size() < 2) return;
  base::Random fresh(engine::NewSeed());
  game::Cards order = game::CardsOf(cards);
  game::DealControl(order, random ? *random : fresh).ShuffleDeckCard(game::DealContext::Take());

  // The shuffle orders plain card values, and each card then looks up its own place: the one found
  // at 0 becomes the bottom card, the one found last is dealt first. The values must be distinct,
  // since `find` stops at the first match.
  for (const auto& card : cards) {
    card->fixDepth = static_cast<int>(std::ranges::find(order, card->card()) - order.begin());
  }
  std::ranges::sort(cards, {}, [](const auto& card) { return card->fixDepth; });
  ChangeDepthAll(game::DEPTH_GROUP_DEAL_DECK);
}

CardData* DeckCardViewer::DealCard() {
  CardData* top = GetCardData();
  if (top) cards.pop_back();
  return top;
}

CardData* DeckCardViewer::GetOpenCardData() const {
  CardData* top = GetCardData();
  return top && top->cardState == CardData::CARD_STATE_DECK_OPEN ? top : nullptr;
}

CardData* DeckCardViewer::OpenCard() {
  CardData* top = GetCardData();
  if (!top) return nullptr;
  top->cardState = CardData::CARD_STATE_NONE;
  Turn(*top, [top] { ReportOpen(*top); });
  return top;
}

CardData* DeckCardViewer::OpenCardManual() {
  CardData* top = GetCardData();
  if (!top) return nullptr;
  top->cardState = CardData::CARD_STATE_NONE;
  // Read before the lift, because the landing is measured from the resting place: a card at (0, 0)
  // rises to (0, 50) and comes down at (-7, 5).
  const Vec3 start = top->GetNode().position;
  MyTween::Add(top->GetNode(), kTurnStep)
      .Move(start + kManualLift, MyTween::EaseExpoIn)
      .Scale(CardData::ScaleOf(CardData::SCALE_L))
      .OnFinish +=
      [top, start] { Turn(*top, [top, start] { PutDownOpen(*top, start + kManualLanding); }); };
  return top;
}

void DeckCardViewer::ChangeDepthAll(int baseDepth) {
  for (const auto& card : cards) card->SetDepthGroup(baseDepth);
}

MyTween& DeckCardViewer::ResetPosition(CardData& card) {
  return MyTween::Move(card.GetNode(), kOrigin, kPutBackTime);
}

void DeckCardViewer::LoadSaveData(const data::KkGameData& gameData) {
  cards.clear();
  // Each card lands on the one before it, so the last one of the saved list becomes the top.
  for (const auto& card : game::GetDeckCards(gameData)) AddCard(*card, false, 0, 0);
}

}  // namespace table
