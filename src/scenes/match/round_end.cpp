/*
 * Ends a round and books its outcome. `Finish` plays the closing effect and opens the result,
 * whose buttons then lead to another round or out of the scene. The buttons book through `BookWin`
 * or `BookRound`, which reset the koi-koi count and save the round, and only then move on, because
 * the badge and the history read the streak that booking leaves behind. `leaving` is the shared
 * latch: `BeginExit` sets it, and the result buttons ignore presses afterwards.
 */
#include <fmt/core.h>

#include "ads/ad_manager_app.h"
#include "app/transition_controller.h"
#include "data/flash_data.h"
#include "scenes/match/game_controller.h"
#include "server/connect_web_request_object.h"
#include "table/game_effect.h"
#include "table/game_result_viewer.h"
#include "table/hand_card_viewer.h"
#include "table/round_records.h"
#include "ui/error_dialog.h"

namespace scenes {
namespace {

using app::TransitionController;
using data::KkDataManager;
using engine::Routine;
using engine::Seconds;
using tween::MyTween;
using History = data::KkPlayHistoryData;

// The backing of the streak badge, as it leaves and comes back.
constexpr float kBackingAwayX = 250;
constexpr float kBackingLeaveDelay = 0.2f, kBackingLeaveTime = 0.8f, kBackingReturnTime = 0.4f;

}  // namespace

Routine GameController::Finish(bool setResultData) {
  if (setResultData) {
    // Set before the save, so that it runs with the finished state in place. Passing false skips
    // both steps and just shows the ending.
    gameState = GAME_STATE_FINISH;
    Save();
  }
  co_await ShowEffect(gameEffect->PlayGameFinishAnimetion(IsHiSpeed()), kRoundEffectPace);
  for (const auto& card : handCardViewers[PLAYER_TYPE_ENEMY]->cards) card->SetReverse(false);
  victoryChain->GetNode().SetActive(false);
  cameraResult->SetActive(true);
  // The result needs the koi-koi count of this round, which `BookRound` clears as soon as a button
  // books it.
  StartRoutine(resultViewer->SetResult(koikoiNum));
}

// Brings the streak badge up to date. Without the tween it is placed and filled in at once; with
// it, the badge slides out, changes its number out of view and slides back. A streak of 0 leaves
// the number empty and the badge parts hidden.
Routine GameController::SetVictoryChain(bool outSideTweenFlg) {
  const int streak = gameData().victoryChainNum;
  const bool show = streak > 0;
  const auto showNumber = [&] {
    victoryChainLabel->text = show ? std::to_string(streak) : "";
    victoryChainSp->SetActive(show);
  };
  victoryChain->GetNode().SetActive(true);
  if (!outSideTweenFlg) {
    victoryChain->SetOutsideNoneTween(!show);
    showNumber();
    victoryChainBg->SetActive(show);
    co_return;
  }

  // Remembered before any move, since the backing is sent away from here and must return to the
  // same spot.
  const engine::Vec3 rest = victoryChainBg->position;
  if (victoryChainBg->IsActive()) {
    MyTween::Move(*victoryChainBg, {kBackingAwayX, rest.y, rest.z}, kBackingLeaveTime,
                  kBackingLeaveDelay);
    co_await Seconds{kBackingLeaveDelay};
    victoryChainBg->SetActive(false);
  }
  victoryChain->SetOutside(true);
  co_await Seconds{victoryChain->delay};
  showNumber();
  victoryChain->SetOutside(false);
  co_await Seconds{victoryChain->delay};
  victoryChainBg->SetActive(show);
  if (show) {
    MyTween::Move(*victoryChainBg, rest, kBackingReturnTime);
  } else {
    // The next call takes its rest position from the backing, so it is put back even while hidden.
    victoryChainBg->position = rest;
  }
}

// Writes the state and the cleared count to both the controller and the stored game data, which
// must agree before `SaveRound`. Callers change the streak first.
void GameController::BookRound(GameState next, const char* outcome) {
  gameData().gameState = gameState = next;
  gameData().koikoiNum = koikoiNum = 0;
  table::SaveRound(outcome, resultViewer->totalPoint);
}

void GameController::BookWin(GameState next) {
  // Raised before the history entry, which records the new value: a streak of 3 is written as 4.
  ++gameData().victoryChainNum;
  BookRound(next, History::TYPE_WIN);
  if (next == GAME_STATE_DEAL_START) AddHistory(History::TYPE_CONTINUE);
}

void GameController::AddHistory(const char* type) const {
  KkDataManager::instance().playHistoryData().AddHistory(type, resultViewer->totalPoint,
                                                         gameData().victoryChainNum);
}

void GameController::StartNextRound() {
  resultViewer->RemoveResult();
  cameraResult->SetActive(false);
  table::GameEventManager::instance().EventAllCard2Deck();
  StartRoutine(SetVictoryChain(true));
}

bool GameController::BeginExit() {
  // `exchange` returns the old value: the first call gets false and goes on, later ones get true
  // and are turned away.
  if (std::exchange(leaving, true)) return false;
  ads::AdManagerApp::instance().SetVisibleBunnerCorvane(false);
  return true;
}

void GameController::OnInputButtonFieldCheck() {
  if (!leaving) resultViewer->ChangeActive();
}

void GameController::OnInputButtonRetry() {
  if (leaving) return;
  // Rank D is not booked as a win, so the streak and the saved round stay as they are.
  if (resultViewer->rank != data::ArtRank::RANK_D) BookWin(GAME_STATE_DEAL_START);
  StartNextRound();
}

void GameController::OnInputButtonTitleRankC() {
  if (!BeginExit()) return;
  BookWin(GAME_STATE_DEAL_START);
  gameEffect->ReleaseEffectObject();
  TransitionController::LoadLevel("Title");
}

void GameController::OnInputButtonLoseTitle() {
  if (!BeginExit()) return;
  // Otherwise the result has ended the streak already.
  if (table::CanRetry()) {
    gameData().victoryChainNum = 0;
    BookRound(GAME_STATE_INIT, History::TYPE_LOSE);
  }
  StartRoutine(resultViewer->Lose2Title());
}

void GameController::OnInputButtonLoseRetry() {
  if (leaving) return;
  using Flash = data::KkFlashData;
  // Has to come before `BookRound`, which sets `koikoiNum` to 0 and would make this true for every
  // retry.
  if (koikoiNum == 0) Flash::instance().SetKeyValue(Flash::DEAL_GAME_RETRY, true);
  gameData().retryFlg = false;
  BookRound(GAME_STATE_DEAL_START, History::TYPE_LOSE);
  // The streak is not reset on this path, so the entry carries its current value.
  AddHistory(History::TYPE_RETRY);
  playerChangeFlg = false;
  StartNextRound();
}

void GameController::OnInputButtonErrorDirlogBack() { TransitionController::LoadLevel("Title"); }

void GameController::OnInputButtonErrorSupport() {
  const int code = Connecter().responseCode;
  // A failed request puts its code into the mail, for example "ERROR:G-404" for 404; after a
  // success the extra text is empty.
  ui::OpenSupportMail(code == Connecter().SUCCESS ? "" : fmt::format("\nERROR:G-{}\n", code));
}

}  // namespace scenes
