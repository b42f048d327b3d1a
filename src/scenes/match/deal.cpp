/*
 * Runs a round's deal, stores and restores the match, and sweeps the table for the next round.
 * StartRound shuffles, saves and starts Deal, which hands out 24 cards one at a time and then
 * either pays a starting hand or begins the player's turn. LoadSaveData refills the views from the
 * stored match and enters at the stored state, so a round stopped during the deal goes through the
 * same Deal. The card views hold the cards throughout, and Save copies their contents into the
 * game data.
 */
#include "app/sound_manager.h"
#include "app/transition_controller.h"
#include "data/option_data.h"
#include "scenes/match/game_controller.h"
#include "table/card_views_layout.h"
#include "table/game_effect.h"

namespace scenes {
namespace {

using app::SoundManager;

/// Cards go out in packets of four: to the opponent, the player and the field, twice over.
constexpr int kPacket = 4, kPacketsPerPass = 3, kDealtCards = 2 * kPacketsPerPass * kPacket;
/// The field fills from the deck's side.
constexpr int kSlotsDeckLeft[] = {0, 1, 6, 7, 2, 3, 8, 9};
constexpr int kSlotsDeckRight[] = {2, 3, 8, 9, 4, 5, 10, 11};
constexpr float kSettleTime = 0.25f;
constexpr float kGatherTime = 0.1f;

}  // namespace

void GameController::StartRound() {
  koikoiNum = 0;
  gameState = GAME_STATE_DEAL_WAIT;
  currentPlayer = PLAYER_TYPE_SELF;
  deckCardViewer->ShuffleDeckCard();
  // Saved after the shuffle, so a deal cut short is dealt again from the same order.
  Save();
  StartRoutine(Deal());
}

engine::Routine GameController::Deal() {
  gameState = GAME_STATE_DEAL_WAIT;
  for (int number = 0; number < kDealtCards; ++number) {
    DealCard(number);
    SoundManager::instance().PlaySE(dealSe);
    // At the normal pace the 24 cards take 24 * 0.05 = 1.2 seconds, at the fast one about 0.8.
    co_await kDealPace.Wait();
  }
  co_await engine::Seconds{kSettleTime};
  fieldCardViewer->SetMonthSummaryCardData();

  // With a starting hand the win runs as a routine of its own and no turn begins, but the deck's
  // depth and the music below are still seen to.
  if (!ClaimStartingHand()) {
    co_await ShowEffect(gameEffect->PlayGameStartAnimetion(IsHiSpeed()), kRoundEffectPace);
    gameState = GAME_STATE_FIRST_ACTION;
    BeginOwnTurn();
  }
  deckCardViewer->ChangeDepthAll(game::DEPTH_GROUP_DECK);
  // Menu music that was told to fade has had far more than its 0.25 seconds by now. Music that
  // still plays is left to run on.
  if (!SoundManager::instance().IsBgmPlaying()) PlayBgm();
}

void GameController::DealCard(int number) {
  CardData& card = *deckCardViewer->DealCard();
  // Card 20 is in packet 20 / 4 % 3 = 2, the field, and in pass 20 / 4 / 3 = 1. Its slot index is
  // 1 * 4 + 0 = 4, which is slot 2 with the deck on the left.
  const int packet = number / kPacket % kPacketsPerPass, pass = number / kPacket / kPacketsPerPass;
  if (packet < 2) {
    return handCardViewers[packet == 0 ? Other(currentPlayer) : currentPlayer]->AddCard(card, true);
  }
  const bool deckLeft = data::KkDataManager::instance().optionData().IsDeckLeft();
  const auto& slots = deckLeft ? kSlotsDeckLeft : kSlotsDeckRight;
  fieldCardViewer->AddFieldCard(card, slots[pass * kPacket + number % kPacket], true);
}

// The player's hand is looked at first, so if both sides hold a starting yaku the player's counts.
// The current player is set before the win is shown, since it names the winner.
bool GameController::ClaimStartingHand() {
  for (PlayerType side : kSides) {
    const Yaku::List list =
        Yaku::GetStartWinningHandDataList(game::CardsOf(handCardViewers[side]->cards));
    if (list.empty()) continue;
    currentPlayer = side;
    StartRoutine(WinningAnime(list, false, Yaku::TotalPoint(list)));
    return true;
  }
  return false;
}

void GameController::Save() {
  data::KkGameData& match = gameData();
  match.gameState = gameState;
  match.currentPlayer = currentPlayer;
  match.koikoiNum = koikoiNum;

  match.playerInfoGender = playerInfoEnemy->gender;
  match.playerInfoNameIndex = playerInfoEnemy->GetNameIndex();
  match.playerInfoLevel = playerInfoEnemy->level;
  match.playerInfoDrawLevel = playerInfoEnemy->drawLevel;

  game::SetHandSelfCardIndexs(match, handCardViewers[PLAYER_TYPE_SELF]->cards);
  game::SetHandEnemyCardIndexs(match, handCardViewers[PLAYER_TYPE_ENEMY]->cards);
  game::SetGetSelfCardIndexsList(match, getCardViewers[PLAYER_TYPE_SELF]->cardsList);
  game::SetGetEnemyCardIndexsList(match, getCardViewers[PLAYER_TYPE_ENEMY]->cardsList);
  game::SetDeckCardIndexs(match, deckCardViewer->cards);
  game::SetFieldCardIndexs(match, fieldCardViewer->fieldCards);
  game::SetFieldGetCardIndexs(match, fieldCardViewer->fieldGetCards);
  match.fieldEmptyDataList = fieldCardViewer->GetFieldEmptySaveData();
  game::SetDicMonthGroupCardDataIndexs(match, fieldCardViewer->dicMonthGroupCardData);
  match.winningTypeValue = yakuBoards[PLAYER_TYPE_SELF].winningTypeValue;
  match.OnSave();
}

// SetUpTable must have created the cards, since the stored indices refer to them. The views are
// filled before the state is looked at, because the yaku boards and the turn work from what lies
// in them.
void GameController::LoadSaveData() {
  const data::KkGameData& match = gameData();
  gameState = match.gameState;
  koikoiNum = match.koikoiNum;
  playerInfoEnemy->LoadSaveData(match);
  for (const auto& hand : handCardViewers) hand->LoadSaveData(match);
  for (const auto& piles : getCardViewers) piles->LoadSaveData(match);
  deckCardViewer->LoadSaveData(match);
  fieldCardViewer->LoadSaveData(match);

  if (gameState == GAME_STATE_DEAL_WAIT) {
    StopMenuMusic();
    StartRoutine(Deal());
  } else if (gameState == GAME_STATE_FIRST_ACTION) {
    PlayBgm();
    SetLoadWinningLavel();
    deckCardViewer->ChangeDepthAll(game::DEPTH_GROUP_DECK);
    BeginOwnTurn();
  } else if (gameState == GAME_STATE_FINISH) {
    PlayBgm();
    SetLoadWinningLavel();
    StartRoutine(Finish(false));
  }
}

void GameController::SetLoadWinningLavel() {
  for (PlayerType side : kSides) {
    yakuBoards[side].Show(PilesOf(side), false);
    yakuBoards[side].Announce();  // what lies in the piles has been announced before
    // The same piles go to both boards: the side's own shows what they make, and the other side's
    // marks what they spoil.
    yakuBoards[Other(side)].MarkSpoilt(PilesOf(side));
  }
}

void GameController::StopMenuMusic() const {
  const std::string& previous = app::TransitionController::prevScene();
  if (previous == "Title" || previous == "Rule") SoundManager::instance().StopBGM(kBgmFade);
}

void GameController::OnGameEventAllCard2Deck() {
  inputMnanager->execFlg = false;
  deckCardViewer->ChangeDepthAll(game::DEPTH_GROUP_DEAL_DECK);
  for (YakuBoard& board : yakuBoards) board.Reset();
  for (const auto& light : {actionLightSelf, actionLightEnemy}) light->SetOutside(true);

  const auto gather = [this](const CardList& cards) {
    for (const auto& card : cards) deckCardViewer->AddCard(*card, true, kGatherTime, 0);
  };
  // Each view gives up its cards before Init resets it.
  gather(fieldCardViewer->fieldCards);
  for (const auto& [month, stack] : fieldCardViewer->dicMonthGroupCardData) gather(stack);
  gather(fieldCardViewer->fieldGetCards);
  fieldCardViewer->Init(cardPrefab);
  for (PlayerType side : kSides) {
    gather(handCardViewers[side]->cards);
    handCardViewers[side]->Init(side);
  }
  for (PlayerType side : kSides) {
    for (const CardList& pile : getCardViewers[side]->cardsList) gather(pile);
    getCardViewers[side]->Init(side);
  }
  SoundManager::instance().PlaySE(dealSe);
}

// A call that finds the flag clear keeps the opponent and sets the flag. With the flag set, a new
// opponent is drawn and the round starts from the callback, but in the states INIT and DEAL_START
// alone; otherwise the event does nothing.
void GameController::OnGameEventDeal() {
  if (!std::exchange(playerChangeFlg, true)) {
    StartRound();
  } else if (gameState == GAME_STATE_INIT || gameState == GAME_STATE_DEAL_START) {
    StartRoutine(playerInfoEnemy->SetPlayerInfo([this] { StartRound(); }));
  }
}

}  // namespace scenes
