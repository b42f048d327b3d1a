/*
 * Handles the buttons that follow a result: starting the present, looking at the art, sharing the
 * streak and leaving for another scene. The exits first pass `BeginExit`, which lets just one of
 * them through, and then `LeavePresent`, which ends a running present before the next level loads.
 * The present itself is played by `presentViewer` under its own camera, and whether that camera is
 * active tells `LeavePresent` which way to go.
 */
#include <fmt/core.h>

#include "app/transition_controller.h"
#include "base/settings.h"
#include "base/text.h"
#include "data/flash_data.h"
#include "data/url_constants.h"
#include "scenes/match/game_controller.h"
#include "table/game_effect.h"
#include "table/game_present_viewer.h"
#include "table/game_result_viewer.h"
#include "table/round_records.h"

namespace scenes {
namespace {

/// Lets the price roll show its last number.
constexpr float kLeaveDelay = 0.1f;

// The message is escaped as a whole, link included, so `address` must end exactly where the text
// belongs.
void ShareStreak(const std::string& address, int streak) {
  const std::string text =
      fmt::format("{}連勝達成！【ハイクオリティコルカアプリ「コルカ NAVELO」】{}", streak,
                  data::UrlConstants::DL_PAGE());
  engine::OpenUrl(address + base::UrlEscape(text));
}

}  // namespace

void GameController::OnInputButtonGacha() {
  if (leaving) return;
  resultViewer->RemoveResult();
  cameraResult->SetActive(false);
  // The win just played is not booked yet, hence the plus one. If `kBonusStreak` is 10, a stored
  // streak of 9 gives 10 % 10 == 0 and counts as the bonus win.
  const bool tenthWin = (gameData().victoryChainNum + 1) % table::kBonusStreak == 0;
  if (resultViewer->rank == data::ArtRank::RANK_C && tenthWin) {
    // Booking raises the streak, so `tenthWin` has to be worked out before it. The other path
    // starts the present without booking here.
    BookWin(GAME_STATE_VICTORY_CHAIN);
    return StartStreakPresent();
  }
  cameraPresent->SetActive(true);
  StartRoutine(presentViewer->SetGacha(resultViewer->rank));
}

void GameController::StartStreakPresent() {
  cameraPresent->SetActive(true);
  StartRoutine(presentViewer->SetVictoryChainGacha());
}

void GameController::OnInputButtonTitle() {
  if (!BeginExit()) return;
  gameEffect->ReleaseEffectObject();
  LeavePresent("Title");
}

void GameController::OnInputButtonGame() {
  if (BeginExit()) LeavePresent("Game");
}

void GameController::OnInputButtonCollection() {
  if (!BeginExit()) return;
  using Flash = data::KkFlashData;
  // With no art drawn, the flash data is left alone and the collection opens without a present to
  // show.
  if (const data::ArtPtr art = presentViewer->GetLotsArtData()) {
    Flash::instance().SetKeyValue(Flash::COLLECTION_2_PRESENT, art);
  }
  LeavePresent("Collection");
}

void GameController::LeavePresent(std::string next) {
  // Without a present on screen there is nothing to end, and the level loads at once.
  if (!cameraPresent->IsActive()) return app::TransitionController::LoadLevel(next);
  presentViewer->RealEnd();
  StartRoutine(WaitNextScene(next, kLeaveDelay));
}

// `next` is taken by value because the routine resumes after its caller has returned; a reference
// could be dangling by then.
engine::Routine GameController::WaitNextScene(std::string next, float wait) {
  co_await engine::Seconds{wait};
  app::TransitionController::LoadLevel(next);
}

void GameController::OnInputPresentTouch() {
  presentViewer->OnPresentTouch(resultViewer->totalPoint);
}

void GameController::OnInputPresentFade() { presentViewer->TouthFade(); }

void GameController::OnInputArtSelect() {
  // The price roll is ended first, as in `OnInputDetail`, so it does not run on behind the window
  // that opens.
  presentViewer->RealEnd();
  presentViewer->ArtSelect();
}

void GameController::OnInputDetail() {
  presentViewer->RealEnd();
  presentViewer->OpenDetailDialog();
}

void GameController::OnInputDetailBack() { presentViewer->CloseDetailDialog(); }

void GameController::OnInputLine() {
  ShareStreak(engine::Settings().lineUrl + "/R/msg/text/", gameData().victoryChainNum);
}

void GameController::OnInputTwitter() {
  ShareStreak(engine::Settings().twitterUrl + "/intent/tweet?text=", gameData().victoryChainNum);
}

void GameController::OnInputTubuyakiCancel() { presentViewer->CloseTubuyakiWindow(); }

}  // namespace scenes
