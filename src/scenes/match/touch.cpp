/*
 * Turns touches on cards into moves. A hand card is selected, its partners on the field are
 * marked, and a drag, a swipe or the take-out button ends in `OnInputEventTakeOutCard`, which
 * plays it through the same `PlayHandCard` and `PlayDeckCard` that the opponent uses.
 * `GetSelectCard` decides by `gameState` which card may be played at the moment. A successful play
 * clears `execFlg`, and the turn code sets it again when it next wants input.
 */
#include "base/log.h"
#include "game/opponent.h"
#include "scenes/match/game_controller.h"
#include "table/card_views_layout.h"

namespace scenes {
namespace {

using game::CardData;
using table::GameInputManager;
using enum CardData::CardState;

/// The most valuable of them, or null.
CardData* BestOf(const game::CardList& matches) {
  // An empty list has no best card to map back, and null tells the play methods that there is no
  // partner.
  if (matches.empty()) return nullptr;
  return &game::ObjectOf(game::Opponent::SelectMatchingFieldCardGood(game::CardsOf(matches)),
                         matches);
}

}  // namespace

CardData* GameController::GetSelectCard() {
  // In the second step the open deck card is the one to play, whatever the hand cards' states.
  // Outside the two action states nothing is selected.
  if (gameState == GAME_STATE_SECOND_ACTION) return deckCardViewer->GetOpenCardData();
  if (gameState != GAME_STATE_FIRST_ACTION) return nullptr;
  for (const auto& card : OwnHand().cards) {
    if (card->cardState == CARD_STATE_HAND_SELECT) return card.Get();
  }
  return nullptr;
}

void GameController::OfferTargets(const CardData& card) {
  // The first flag is true only when there is a choice to make: two matches set it, one or none do
  // not.
  SetSelectCardButtonActive(fieldCardViewer->SetMatchingFieldCard(card) > 1, true);
}

void GameController::OnInputEventHandCardSelect(CardData& card) {
  base::LogDebug("OnInputEventHandCardSelect {}", card.spName());
  // The whole hand goes back to normal first, because `GetSelectCard` returns the first selected
  // card it meets.
  for (const auto& other : OwnHand().cards) OwnHand().HandCardNormal(*other);
  OwnHand().HandCardSelect(card);
  OfferTargets(card);
}

void GameController::OnInputEventHandCardSelectCancel() {
  CardData* card = GetSelectCard();
  // `GetSelectCard` may also return the deck card, which cannot be deselected, so the state is
  // checked as well.
  if (!card || card->cardState != CARD_STATE_HAND_SELECT) return;
  OwnHand().HandCardNormal(*card);
  fieldCardViewer->ClearMatchingFieldCard();
  SetLightSelf();
  SetSelectCardButtonNoneActive();
}

void GameController::OnInputEventSelectCancel(CardData& card) {
  OnInputEventFieldCardResetposition(card);
  if (card.cardState == CARD_STATE_DECK_OPEN) deckCardViewer->ResetPosition(card);
}

void GameController::OnInputEventHandCardResetposition(CardData& card) {
  OwnHand().HandCardSelectResetposition(card);
  OfferTargets(card);
}

void GameController::OnInputEventFieldCardResetposition(CardData& card) {
  if (card.cardState == CARD_STATE_FIELD) fieldCardViewer->ResetPosition(card);
}

void GameController::OnInputEventTakeOutCard(CardData& card, CardData& targetCard,
                                             TAKEOUT_TYPE takeOutType) {
  // Drops events that come during the opponent's turn or for a card other than the selected one.
  if (currentPlayer != PLAYER_TYPE_SELF || &card != GetSelectCard()) return;
  // The take-out button and a swipe name no target: the card finds its own.
  const bool aimed = &targetCard != &card;
  const CardList matches = fieldCardViewer->GetMatchingFieldCardList(card);
  CardData* target = aimed ? &targetCard : BestOf(matches);

  if (gameState == GAME_STATE_SECOND_ACTION) {
    // True when the player left the choice among several partners to the game. With two matches
    // and no target the type is SELECT; with a named target it is AUTO.
    const bool lifted = !aimed && matches.size() > 1;
    if (!PlayDeckCard(
            card, target,
            lifted ? GameInputManager::TAKEOUT_TYPE_SELECT : GameInputManager::TAKEOUT_TYPE_AUTO)) {
      return;
    }
  } else {
    // A refused card goes back to its selected place with its targets marked again, and input
    // stays open for another try.
    if (!PlayHandCard(card, target, takeOutType)) return OnInputEventHandCardResetposition(card);
    card.cardEffect->SetView(false);
    SettCardEffectOff();
    SetPauseButtonNoneActive();
  }
  // Reached only after a successful play, so no second card can be played while this one is
  // moving.
  inputMnanager->execFlg = false;
  SetSelectCardButtonNoneActive();
}

void GameController::OnInputEventOpenDeck() {
  // Takes back the three things `OnGameEventOpenDeckStart` set up for the tap, so the deck cannot
  // be opened twice.
  deckCardViewer->tapSprite->SetActive(false);
  deckCardViewer->GetCardData()->SetTouchable(false);
  inputMnanager->execFlg = false;
  OpenDeck();
}

void GameController::OnInputEventGetCardScaleUp(PlayerType playerType, CardData& card) {
  getCardViewers[playerType]->GetCardScaleUp(card.card().cardType());
}

void GameController::OnInputEventGetCardScaleBack() {
  for (const auto& piles : getCardViewers) piles->GetCardScaleBack();
}

void GameController::OnInputEventStartDrag(CardData& card) {
  card.SetTouchable(false);
  // A glide that is still under way would pull the card from under the finger.
  tween::MyTween::ClearOn(card.GetNode());
  if (card.cardState == CARD_STATE_HAND_SELECT) card.SelectScale(true);
  if (card.cardState == CARD_STATE_FIELD) fieldCardViewer->FieldCardSelect(card, true);
}

void GameController::OnInputEventDragMoveCard(CardData& card, engine::Vec3 targetPos) {
  engine::Vec3& position = card.GetNode().position;
  // Only x and y follow the finger; z keeps the card in its layer.
  position = {targetPos.x, targetPos.y, position.z};
  if (card.cardState != CARD_STATE_HAND_SELECT) return;
  // Inside the take-out area the buttons go away; moving back out offers the targets again.
  if (inputMnanager->IsTakeOutAria()) {
    SetSelectCardButtonNoneActive();
  } else {
    OfferTargets(card);
  }
}

void GameController::OnInputEventEndDrag(CardData& card) {
  // A card that has just been played is the strike's until it has landed.
  if (card.cardState == CARD_STATE_NONE) return;
  card.SetTouchable(true);
  if (card.cardState == CARD_STATE_ENEMY_HAND)
    handCardViewers[PLAYER_TYPE_ENEMY]->ResetPosition(true);
  // Does nothing unless the card lies on the field, so an own hand card is not moved here.
  OnInputEventFieldCardResetposition(card);
}

}  // namespace scenes
