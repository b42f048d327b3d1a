/*
 * Carries a turn from the first card to the change of player, for both sides. `currentPlayer` says
 * whose piles and hand are meant, and `gameState` goes from the first action to the second when
 * the deck card is open. The opponent chooses at once through `playerInfoEnemy`, while the
 * player's steps set `execFlg` and wait for an event from the touch code. After both cards have
 * landed, the yaku check either ends the round, asks about koi-koi or passes the turn.
 */
#include "app/sound_manager.h"
#include "data/option_data.h"
#include "scenes/match/game_controller.h"
#include "table/card_views_layout.h"
#include "table/game_dialog.h"
#include "table/game_effect.h"

// A turn is a chain of events. The hand card's strike ends in `OnGameEventOpenDeckStart`, the
// turning of the deck card in `OnGameEventOpenDeckEnd`, its strike in `OnGameEventGetFieldGetCard`,
// and the last slide into a pile in `OnGameEventCheckWiningHand`.

namespace scenes {
namespace {

using data::KkOptionData;
using game::CardData;
using table::GameEventManager;
using enum table::GameInputManager::TAKEOUT_TYPE;

bool IsOptionOn(KkOptionData::SaveDataType option) {
  return data::KkDataManager::instance().optionData().IsOn(option);
}

// Null and cards lying elsewhere both give false, which sends the play down the empty-field path.
bool IsFieldCard(const CardData* card) {
  return card && card->cardState == CardData::CARD_STATE_FIELD;
}

}  // namespace

void GameController::BeginOwnTurn() {
  SetCardEffectOn();
  SetLightSelf();
  SetPauseButtonActive();
  inputMnanager->execFlg = true;
}

bool GameController::IsWinningCapture(const CardData& card, const CardData& target) const {
  // Cards captured earlier in this turn are still in `fieldGetCards` and not yet in the piles.
  // They are passed along so that the deck card's capture is judged together with the hand card's.
  return Yaku::IsTakeOutCardWinning(card.card(), target.card(), PilesOf(currentPlayer),
                                    game::CardsOf(fieldCardViewer->fieldGetCards));
}

bool GameController::PlayHandCard(CardData& card, CardData* target, TAKEOUT_TYPE takeOutType) {
  table::FieldCardViewer& field = *fieldCardViewer;
  const bool swiped = takeOutType == TAKEOUT_TYPE_SWIPE;
  const engine::Vec3 swipe = inputMnanager->dragReleaseVec;
  bool played;
  // Two questions pick one of four strikes: whether a field card is hit, and whether the card was
  // swiped. Only the swipes use the release vector, and only hits need to know if they complete a
  // yaku.
  if (IsFieldCard(target)) {
    const bool winning = IsWinningCapture(card, *target);
    played = swiped ? field.TakeOutSwipeHandCard2Field(card, *target, swipe, winning)
                    : field.TakeOutHandCard2Field(card, *target, takeOutType, winning);
  } else {
    played = swiped ? field.TakeOutSwipeHandCard2FieldEmpty(card, target, swipe)
                    : field.TakeOutHandCard2FieldEmpty(card, target, takeOutType);
  }
  // On refusal the counter and the hand must stay untouched; a counter raised without a landing
  // would never be balanced.
  if (!played) return false;
  // Balanced when the deck card has landed.
  GameEventManager::instance().EventCounterAdd(GameEventManager::EVENT_COUNTER_WINNING_HAND_CHECK);
  handCardViewers[currentPlayer]->RemoveCard(card);
  return true;
}

bool GameController::PlayDeckCard(CardData& card, CardData* target, TAKEOUT_TYPE takeOutType) {
  table::FieldCardViewer& field = *fieldCardViewer;
  const bool played =
      IsFieldCard(target)
          ? field.TakeOutDeckCard2Field(card, *target, takeOutType, IsWinningCapture(card, *target))
          : field.TakeOutDeckCard2FieldEmpty(card, target, takeOutType);
  // Removed only once the strike was accepted, so a refused card is still the open deck card and
  // can be tried again.
  if (played) deckCardViewer->RemoveCard(card);
  return played;
}

CardData* GameController::EnemyTarget(const CardData& card) const {
  const CardList matches = fieldCardViewer->GetMatchingFieldCardList(card);
  // The choice is asked for only when there is something to choose from; null means the card is
  // laid on the field.
  return matches.empty() ? nullptr : &playerInfoEnemy->SelectMatchingFieldCard(matches);
}

void GameController::EnemyHandCardTakeOut() {
  CardData& card = playerInfoEnemy->SelectTakeOutCard(handCardViewers[PLAYER_TYPE_ENEMY]->cards,
                                                      fieldCardViewer->fieldCards,
                                                      getCardViewers[PLAYER_TYPE_ENEMY]->cardsList);
  // Gives the chosen card the state that a selected card in the player's hand has, before it goes
  // through the shared play method.
  card.cardState = CardData::CARD_STATE_HAND_SELECT;
  PlayHandCard(card, EnemyTarget(card), TAKEOUT_TYPE_SELECT);
}

void GameController::OnGameEventOpenDeckStart() {
  // The hand stays untouchable until `OnGameEventNextPlayer` enables it again.
  OwnHand().HitEnableChangeAll(false);
  if (currentPlayer == PLAYER_TYPE_ENEMY || IsOptionOn(KkOptionData::DECK_AUTO)) return OpenDeck();
  deckCardViewer->tapSprite->SetActive(true);
  deckCardViewer->GetCardData()->SetTouchable(true);
  // The turn now rests until the tap arrives in `OnInputEventOpenDeck`, which clears these
  // settings and opens the deck.
  inputMnanager->execFlg = true;
}

void GameController::OpenDeck() {
  // The marks still belong to the hand card; the deck card sets its own once it is open.
  fieldCardViewer->ClearMatchingFieldCard();
  deckCardViewer->OpenCard();
}

void GameController::OnGameEventOpenDeckEnd(CardData& card) {
  // Must change before the card is played or offered: `GetSelectCard` and
  // `OnInputEventTakeOutCard` use it to tell a deck card from a hand card.
  gameState = GAME_STATE_SECOND_ACTION;
  fieldCardViewer->SetMatchingFieldCard(card);
  DeckCardTakeOut(card);
}

void GameController::DeckCardTakeOut(CardData& card) {
  const CardList matches = fieldCardViewer->GetMatchingFieldCardList(card);
  if (currentPlayer == PLAYER_TYPE_ENEMY) {
    PlayDeckCard(card, EnemyTarget(card), TAKEOUT_TYPE_AUTO);
  } else if (matches.size() <= 1) {
    // No partner or just one leaves nothing to decide, so the card plays itself. With two or more
    // the buttons appear and the turn waits for the player.
    PlayDeckCard(card, matches.empty() ? nullptr : matches[0].Get(), TAKEOUT_TYPE_AUTO);
  } else {
    SetSelectCardButtonActive(true, false);
    inputMnanager->execFlg = true;
  }
}

void GameController::OnGameEventGetFieldGetCard() {
  // The captured cards join the pile before the field's list is cleared; the other way round they
  // would be lost to the count.
  getCardViewers[currentPlayer]->AddCard(fieldCardViewer->fieldGetCards);
  fieldCardViewer->ClearGetFieldCard();
}

void GameController::OnGameEventCheckWiningHand() {
  YakuBoard& board = yakuBoards[currentPlayer];
  board.Show(PilesOf(currentPlayer), true);
  // Each side's captures are checked against the other side's board, because a card taken by one
  // can no longer serve the other.
  for (PlayerType side : kSides) yakuBoards[Other(side)].MarkSpoilt(PilesOf(side));
  fieldCardViewer->ClearMatchingFieldCard();

  // `fresh` decides whether anything is announced, while the points come from the board's whole
  // list.
  const Yaku::List fresh = board.Announce();
  const int points = Yaku::TotalPoint(board.winningDataList);
  const CardList& enemyHand = handCardViewers[PLAYER_TYPE_ENEMY]->cards;
  // With both hands empty the round ends whether or not there is a new yaku, and no koi-koi is
  // offered.
  if (OwnHand().cards.empty() && enemyHand.empty()) {
    StartRoutine(Finish(true));
  } else if (fresh.empty()) {
    OnGameEventNextPlayer();
  } else if (currentPlayer == PLAYER_TYPE_SELF) {
    // An empty hand passes false, since a player without cards cannot play on.
    StartRoutine(WinningAnime(fresh, !OwnHand().cards.empty(), points));
  } else {
    StartRoutine(playerInfoEnemy->CheckKoiKoi(enemyHand, points) ? PlayKoikoiEffect()
                                                                 : Finish(true));
  }
}

// The list is taken by value because the routine outlives the `fresh` of its caller.
engine::Routine GameController::WinningAnime(Yaku::List newWinningList, bool confirmFlg,
                                             int point) {
  for (const Yaku& yaku : newWinningList) {
    co_await ShowEffect(gameEffect->PlayWinningAnimation(yaku.winningType, IsHiSpeed()),
                        kYakuEffectPace);
  }
  if (!confirmFlg) co_return co_await Finish(true);
  // The colliders are switched on before the question appears, so its buttons can be pressed.
  SetColliderEnableDialog(true);
  gameDialog->SetActiveDialogSelectKoikoi(true, point);
  app::SoundManager::instance().PlaySE(windowSe);
}

// The gate stays shut until the player's next turn.
void GameController::OnInputButtonKoikoi() {
  gameDialog->SetActiveDialogSelectKoikoi(false, 0);
  // Counts the player's calls only; the opponent's go straight to `PlayKoikoiEffect`.
  ++koikoiNum;
  StartRoutine(PlayKoikoiEffect());
}

void GameController::OnInputButtonNoneKoikoi() {
  gameDialog->SetActiveDialogSelectKoikoi(false, 0);
  StartRoutine(Finish(true));
}

engine::Routine GameController::PlayKoikoiEffect() {
  co_await ShowEffect(gameEffect->PlayKoiKoiAnimetion(IsHiSpeed()), kYakuEffectPace);
  // The turn passes only after the effect has finished.
  OnGameEventNextPlayer();
}

void GameController::OnGameEventNextPlayer() {
  gameState = GAME_STATE_FIRST_ACTION;
  OwnHand().HitEnableChangeAll(true);
  // Flipped before the branch, so everything below speaks of the player whose turn begins.
  currentPlayer = Other(currentPlayer);
  if (currentPlayer == PLAYER_TYPE_ENEMY) {
    SetLightEnemy();
    return EnemyHandCardTakeOut();
  }
  fieldCardViewer->ArrangePreparation();
  // The game is saved only at the start of the player's own turn, with the state, the player and
  // the field already set for it.
  Save();
  if (IsOptionOn(KkOptionData::ORDER_AUTO)) fieldCardViewer->ResetPosition();
  // Input opens last, once the field is arranged and the save is done.
  BeginOwnTurn();
}

}  // namespace scenes
