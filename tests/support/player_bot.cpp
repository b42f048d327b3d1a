/*
 * Plays rounds by reading the table and answering with touches. PlayRound waits until the table
 * wants something or the result shows, and Decide makes one move for the state it finds; PlayOn
 * then leads from the result to the next round. Touch points come from hit tests against the live
 * table, so a covered card is not aimed at. All choices draw on one seeded generator, so adding or
 * moving a random call changes the choices that follow it.
 */
#include "support/player_bot.h"

#include "engine/scenes.h"
#include "table/card_views_layout.h"
#include "table/game_dialog.h"
#include "table/game_result_viewer.h"

namespace support {
namespace {

using engine::Vec2;
using game::CardData;
using game::CardList;

/// Below this a raised card's buttons take all touches.
constexpr float kStripTop = -370;
/// Above the player's piles and to the side of the field's slots.
constexpr float kSwipeHeight = 150;
// Turns a round that never ends into a refusal instead of an endless loop.
constexpr int kMostDecisions = 200;

const CardList& Hand() { return Match().handCardViewers[data::PLAYER_TYPE_SELF]->cards; }

bool IsAskedForKoikoi() { return Match().gameDialog->GetNode().IsActive(); }

// Filters its own copy, so the live hand behind `Hand()` keeps its cards.
CardList Touchable(CardList cards) {
  std::erase_if(cards, [](const auto& card) { return !TouchPoint(*card); });
  return cards;
}

}  // namespace

scenes::GameController& Match() {
  const engine::Node* node = engine::ActiveScene().Find("GameController");
  if (!node) throw driver::Refusal("no match is being played");
  return *node->Get<scenes::GameController>();
}

CardData& CardObject(game::KkCard card) { return *CardData::GetCardInstance(card.index()); }

std::optional<Vec2> TouchPoint(const CardData& card) {
  // Tries 25 points from the middle outwards, so a partly covered card is still found by a free
  // edge. The offsets are in the card's own frame and follow its turn and scale.
  for (float y : {0, 40, -40, 70, -70}) {
    for (float x : {0, -25, 25, -46, 46}) {
      const Vec2 point = card.GetNode().LocalToWorld({x, y, 0});
      const Vec2 pixel = engine::Screen::Current().ToPixel(point);
      if (point.y > kStripTop && table::GameInputManager::GetHit(pixel) == &card) return point;
    }
  }
  return {};
}

bool PlayerBot::IsAwaited() { return Match().inputMnanager->execFlg || IsAskedForKoikoi(); }

void PlayerBot::PlayRound() {
  const auto over = [] { return Match().resultViewer->fieldCheck; };
  for (int decision = 0; decision < kMostDecisions; ++decision) {
    // A wait that fails ends in the same refusal as too many decisions.
    if (!game.WaitUntil([&] { return IsAwaited() || over(); })) break;
    if (over()) return;
    Decide();
  }
  throw driver::Refusal("the round does not come to its result");
}

void PlayerBot::Decide() {
  const table::DeckCardViewer& deck = *Match().deckCardViewer;
  // The order matters: the question comes before the table, and an open deck card before the deck.
  // Only when none of these is pending is it taken as the turn to play from the hand.
  if (IsAskedForKoikoi()) {
    // The draw is below 100, so 0 percent never calls koikoi and 100 always does.
    game.Press(random.Next(100) < koikoiPercent ? "OnButtonKoikoi" : "OnButtonNoneKoikoi");
  } else if (const CardData* open = deck.GetOpenCardData()) {
    game.Tap(AnyTarget(*open));
  } else if (deck.tapSprite->IsActive()) {
    if (random.Next(3) == 0) Fidget();
    game.Tap(deck.GetNode().WorldPosition());
  } else {
    if (onTurn) onTurn();
    while (random.Next(3) == 0) Fidget();
    PlayHandCard();
  }
}

bool PlayerBot::PlayOn() {
  for (const char* button : {"OnButtonRetry", "OnButtonLoseRetry"}) {
    if (!game.CanPress(button)) continue;
    game.Press(button);
    return true;
  }
  // Neither retry nor present is offered, so the streak is over.
  if (!game.CanPress("OnButtonGacha")) return false;
  game.Press("OnButtonGacha");
  // Each present may lead to another: the loop goes on while touching one leaves the state at the
  // victory chain.
  while (true) {
    game.WaitAndPress("OnButtonPresentTouch");
    if (data::KkDataManager::instance().gameData().gameState != data::GAME_STATE_VICTORY_CHAIN)
      break;
    game.WaitAndPress("OnButtonVictoryChain");
  }
  // The sharing question may or may not come, so this waits for whichever button shows first.
  const auto sharing = [this] { return game.CanPress("OnButtonTubuyakiCancel"); };
  if (game.WaitUntil([&] { return sharing() || game.CanPress("OnButtonGame"); }) && sharing()) {
    game.WaitAndPress("OnButtonTubuyakiCancel");
  }
  game.WaitAndPress("OnButtonGame");
  game.WaitForScene("Transition");
  game.WaitForScene("Game");
  return true;
}

CardData& PlayerBot::AnyOf(const CardList& cards) {
  if (cards.empty()) throw driver::Refusal("there is no card to touch");
  return *cards[random.Next(cards.size())];
}

Vec2 PlayerBot::AnyTarget(const CardData& card) {
  const table::FieldCardViewer& field = *Match().fieldCardViewer;
  CardList targets = field.GetMatchingFieldCardList(card);
  if (targets.empty()) {
    // Nothing matches, so the card may go to any empty slot, aimed at by its marker.
    for (const auto& slot : field.fieldEmptyDataList) targets.push_back(slot.fieldEmptyCard);
  }
  // `Touchable` kept only cards that have a point, and `AnyOf` throws on an empty list, so the
  // dereference holds.
  return *TouchPoint(AnyOf(Touchable(targets)));
}

void PlayerBot::PlayHandCard() {
  const table::FieldCardViewer& field = *Match().fieldCardViewer;
  CardList choices = Touchable(Hand()), captures = choices;
  std::erase_if(captures, [&field](const auto& card) { return !field.IsMatchingFieldCard(*card); });
  const CardData& card = AnyOf(greedy && !captures.empty() ? captures : choices);
  const Vec2 from = *TouchPoint(card);

  game.Down(from);
  // 0 drags to a target, 1 swipes upwards, 2 taps and presses the take-out button, 3 taps the card
  // and then a target. With two or more matches, 2 acts like 3, because a target has to be chosen.
  const int way = random.Next(4);
  if (way < 2) {
    const Vec2 to = way == 0 ? AnyTarget(card) : from + Vec2{random.Next(-40, 40), kSwipeHeight};
    for (float part : {0.2f, 0.5f, 0.8f, 1.f}) game.Move(from + (to - from) * part);
    return game.Up(to);
  }
  game.Up(from);
  game.Step(random.Next(20));
  if (way == 2 && field.GetMatchingFieldCardList(card).size() < 2) {
    return game.WaitAndPress("OnButtonSelectTakeOut");
  }
  game.Tap(AnyTarget(card));
}

// Touches or drags any card that is not the player's to play, or raises one and puts it back.
void PlayerBot::Fidget() {
  CardList cards;
  for (int index = 0; index < game::KkCard::kCount; ++index) {
    CardData& card = *CardData::GetCardInstance(index);
    if (card.cardState != CardData::CARD_STATE_DECK && card.IsTouchable()) cards.push_back(card);
  }
  const CardData& card = AnyOf(cards);
  const std::optional<Vec2> point = TouchPoint(card);
  if (!point) return;
  // A tap raises a hand card, so it is put back to leave the turn as it was.
  if (card.cardState == CardData::CARD_STATE_SELF_HAND) {
    game.Tap(*point);
    return game.WaitAndPress("OnButtonSelectCancel");
  }
  game.Drag(*point, {random.Next(-300, 300), random.Next(-400, 400)}, random.Next(1, 8));
  game.Step(random.Next(20));
}

}  // namespace support
