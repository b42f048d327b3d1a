/*
 * Brings the scene up and works the controls around the table. StartScene either shows a picture
 * passed on by the collection, or builds the table, loads the match, spends a life if a new match
 * is due and hands over to StartStoredState, which resumes the stored round or begins one. The
 * order matters: the cards must exist before a stored round is put back, and a failed life request
 * ends the start with the error dialog. The remaining methods switch buttons, lights and card
 * effects as the match goes on.
 */
#include "scenes/match/game_controller.h"

#include <cmath>

#include "app/sound_manager.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/history_data.h"
#include "data/option_data.h"
#include "engine/screen.h"
#include "server/connect_web_request_object.h"
#include "table/card_views_layout.h"
#include "table/game_error_dialog.h"
#include "table/game_present_viewer.h"
#include "toolkit/button.h"

namespace scenes {
namespace {

using app::SoundManager;
using data::KkDataManager;
using engine::Routine;
using engine::Vec3;
using tween::OutsideTween;

constexpr Vec3 DECK_POS_LEFT{-240, 35, 0}, DECK_POS_RIGHT{240, 35, 0};
constexpr Vec3 FIELD_POS_LEFT{50, 35, 0}, FIELD_POS_RIGHT{-50, 35, 0};
constexpr int kBaseWidth = 640;
constexpr float kErrorBgmFade = 0.1f;

void SetClickable(const OutsideTween& button, bool clickable) {
  button.GetNode().Get<toolkit::ImageButton>()->SetClickable(clickable);
}

// Keeps the two in step: a button that is slid out cannot be clicked. SetColliderEnableDialog
// relies on this when it reads the outside flag to decide what to make clickable again.
void SetOffered(OutsideTween& button, bool offered) {
  SetClickable(button, offered);
  button.SetOutside(!offered);
}

}  // namespace

GameController::GameController() {
  Receive("OnInputButtonErrorDirlogBack", &GameController::OnInputButtonErrorDirlogBack);
  Receive("OnInputButtonErrorSupport", &GameController::OnInputButtonErrorSupport);
  // A slip of the thumb must not end a match.
  Receive("OnBackKey", [](const engine::Message&) {});
}

bool GameController::IsHiSpeed() { return KkDataManager::instance().optionData().IsFast(); }

data::KkGameData& GameController::gameData() { return KkDataManager::instance().gameData(); }

table::HandCardViewer& GameController::OwnHand() const {
  return *handCardViewers[PLAYER_TYPE_SELF];
}

game::Piles GameController::PilesOf(PlayerType side) const {
  return game::PilesOf(getCardViewers[side]->cardsList);
}

void GameController::WhenCreated() {
  inputMnanager = GetNode().Add<table::GameInputManager>();
  FitWideScreen();
  BuildDialogs();
}

void GameController::FitWideScreen() {
  // A root 800 wide gives (800 - 640) / 2 = 80, and one of 640 gives 0. The shift is added to the
  // present positions, so a second call would move the controls again.
  const float margin = std::nearbyint((engine::Screen::Current().rootWidth - kBaseWidth) / 2.f);
  pauseButton->GetNode().position.x += margin;
  victoryChain->GetNode().position.x += margin;
  playerInfoEnemy->GetNode().position.x -= margin;
}

Routine GameController::StartScene() {
  inputMnanager->listener = this;
  using Flash = data::KkFlashData;
  // This way shows the picture and ends: the table stays unbuilt and no life is spent. The input
  // listener is set before it, so that touches are heard here too.
  if (const auto art = Flash::instance().Take<data::ArtPtr>(Flash::COLLECTION_2_PRESENT)) {
    PlayBgm();
    cameraPresent->SetActive(true);
    presentViewer->SetArtOnly(*art);
    co_return;
  }

  table::GameEventManager::instance().ResetCounters();
  table::GameEventManager::instance().listener = this;
  SetUpTable();
  gameData().OnLoad();

  // Read before UseLife, which sets the stored flag; afterwards a first game could no longer be
  // told from another.
  const bool firstGame = !KkDataManager::instance().commonData().firstPlayFlg;
  if (firstGame || gameData().gameState == GAME_STATE_INIT) {
    co_await UseLife();
    if (Connecter().errorFlg) co_return;
  }
  StartStoredState(firstGame);
}

void GameController::SetUpTable() {
  const bool deckLeft = KkDataManager::instance().optionData().IsDeckLeft();
  deckCardViewer->GetNode().position = deckLeft ? DECK_POS_LEFT : DECK_POS_RIGHT;
  fieldCardViewer->GetNode().position = deckLeft ? FIELD_POS_LEFT : FIELD_POS_RIGHT;
  deckCardViewer->Init();
  fieldCardViewer->Init(cardPrefab);
  for (PlayerType side : kSides) {
    handCardViewers[side]->Init(side);
    getCardViewers[side]->Init(side);
    yakuBoards[side].Init(side, labelPanel->GetNode(), winningLabelPrefab);
  }

  // The snapshot stores registry indices, so the 48 cards must be the first to register.
  CardData::ResetCardInstance();
  game::Cards deck;
  game::KkCard::AddAll(deck);
  // The order of registration gives each face its index, so another order from AddAll would make
  // stored matches come back with different cards.
  for (game::KkCard face : deck) {
    CardData& card = CardData::Create(deckCardViewer->GetNode(), cardPrefab);
    card.Init(face, CardData::CARD_STATE_DECK, game::DEPTH_GROUP_DECK, 0, true, Vec3{0});
    deckCardViewer->AddCard(card, false, 0, 0);
  }
}

server::ConnectWebRequestObject& GameController::Connecter() {
  if (!m_connect) m_connect = server::ConnectWebRequestObject::CreateObject(GetNode());
  return *m_connect;
}

Routine GameController::UseLife() {
  loadingObj->SetActive(true);
  Connecter().Init(server::ConnectWebRequestObject::USE_LIFE);
  co_await Connecter().Send();
  loadingObj->SetActive(false);
  // On failure neither the first-play flag nor the history has been touched, so the next attempt
  // still counts as a first game if this one did.
  if (Connecter().errorFlg) {
    SoundManager::instance().StopBGM(kErrorBgmFade);
    dialogError->View(ui::ErrorDialog::ERROR_CONNECT);
    co_return;
  }

  data::KkCommonData& common = KkDataManager::instance().commonData();
  const bool firstGame = !std::exchange(common.firstPlayFlg, true);
  if (firstGame) common.OnSave();
  using History = data::KkPlayHistoryData;
  KkDataManager::instance().playHistoryData().AddHistory(
      firstGame ? History::TYPE_INIT : History::TYPE_START, 0, 0);
}

void GameController::StartStoredState(bool firstGame) {
  const GameState stored = gameData().gameState;
  if (stored == GAME_STATE_VICTORY_CHAIN) {
    PlayBgm();
    return StartStreakPresent();
  }
  // This relies on the order of the enum: a state from DEAL_WAIT up has a round to restore, while
  // INIT and DEAL_START lie below it and still need one to begin.
  if (stored >= GAME_STATE_DEAL_WAIT) {
    LoadSaveData();
    StartRoutine(SetVictoryChain(false));
    return;
  }

  StopMenuMusic();
  playerInfoEnemy->LoadSaveData(gameData());
  const auto startFirstRound = [this] {
    StartRound();
    StartRoutine(SetVictoryChain(true));
  };
  if (stored == GAME_STATE_INIT) {
    // The very first game skips the drawing of an opponent and goes straight to the deal.
    if (firstGame) return startFirstRound();
    // The life is spent: closing the game during the draw must not cost another.
    gameData().gameState = GAME_STATE_DEAL_START;
    gameData().OnSave();
  }
  StartRoutine(playerInfoEnemy->SetPlayerInfo(startFirstRound));
}

void GameController::PlayBgm() const { SoundManager::instance().PlayBGM(bgm, kBgmFade); }

Routine GameController::ShowEffect(engine::Ref<engine::Node> effect, Pace pace) {
  co_await pace.Wait();
  // A null effect still takes its full time.
  if (effect) effect->SetActive(false);
}

void GameController::SetCardEffectOn() {
  for (const auto& card : OwnHand().cards) {
    // Matches are lit and the other cards left as they are, so earlier lights have to be cleared
    // with SettCardEffectOff.
    if (fieldCardViewer->IsMatchingFieldCard(*card)) card->cardEffect->SetView(true);
  }
}

void GameController::SettCardEffectOff() {
  for (const auto& card : OwnHand().cards) card->cardEffect->SetView(false);
}

void GameController::SetPauseButtonActive() { SetOffered(*pauseButton, true); }

void GameController::SetPauseButtonNoneActive() { SetOffered(*pauseButton, false); }

void GameController::SetLight(PlayerType side) {
  actionLightSelf->SetOutside(side != PLAYER_TYPE_SELF);
  actionLightEnemy->SetOutside(side != PLAYER_TYPE_ENEMY);
}

void GameController::SetSelectCardButtonActive(bool multipleFlg, bool cancelActive) {
  SetOffered(*selectTakeOutButton, !multipleFlg);
  // A false value leaves the cancel button as it was; it does not withdraw it.
  if (cancelActive) SetOffered(*selectCancelButton, true);
  if (gameState != GAME_STATE_SECOND_ACTION) return;
  selectConfirmDialog->SetOutside(false);
  SoundManager::instance().PlaySE(windowSe);
}

void GameController::SetSelectCardButtonNoneActive() {
  SetOffered(*selectTakeOutButton, false);
  SetOffered(*selectCancelButton, false);
  selectConfirmDialog->SetOutside(true);
}

void GameController::SetColliderEnableDialog(bool dialogActive) {
  inputMnanager->execFlg = !dialogActive;
  for (const auto& button : {selectTakeOutButton, selectCancelButton}) {
    // Closing a dialog frees a button only if it stands in view: a cancel button that is slid out
    // stays unclickable.
    SetClickable(*button, !dialogActive && !button->outside);
  }
}

}  // namespace scenes
