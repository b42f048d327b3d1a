/*
 * Takes the title from its start sequence to the next scene. Start keeps the buttons hidden while
 * it works through dialogs, the opening and the notices, then shows the groups and moves state
 * from INIT to UPDATE. StartGame can cut in as soon as the groups appear; it sets NONE_UPDATE,
 * covers the title with a fade and goes out through Leave, as the menu handlers in the header do.
 * Whether a match is resumed or begun anew depends on gameState, which Start reads.
 */
#include "scenes/title/title_controller.h"

#include <fmt/format.h>

#include "ads/ad_manager_app.h"
#include "app/transition_controller.h"
#include "data/build_const.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/option_data.h"
#include "data/user_life_data.h"
#include "device/plugin_utility.h"
#include "engine/screen.h"
#include "server/kk_ranking_manager.h"

namespace scenes {
namespace {

using ads::AdManagerApp;
using app::TransitionController;
using data::KkDataManager;
using data::KkFlashData;
using engine::Seconds;

constexpr int kDesignWidth = 640;
constexpr float kMusicFadeTime = 0.75f;
constexpr float kTitleInTime = 1.25f, kPauseBeforeHearts = 0.1f;
constexpr float kResumeFadeTime = 1, kNewMatchFadeTime = 0.3f;

bool ShowsDebugAids() { return engine::IsDebugBuild() && data::BuildConst::APP_DEBUG(); }

std::string DebugText() {
  const bool movieFlg =
      KkFlashData::instance().GetKeyValue<bool>(KkFlashData::AD_MOVIE_FLG).value_or(false);
  return fmt::format("Ver:{}\nmovieFlg:{}", device::PluginUtility::BundleVersion(),
                     movieFlg ? "True" : "False");
}

}  // namespace

TitleController::TitleController() {
  using Self = TitleController;
  // These handlers are bound by string, so renaming a method does not rename its message. The
  // input handlers marked override in the header belong to the listener interface that Start
  // connects to inputManager.
  Receive("RenewLifeDisp", &Self::RenewLifeDisp);
  Receive("OnBackKey", &Self::OnBackKey);
  Receive("OnInputPresentButton", &Self::OnInputPresentButton);
  Receive("OnInputOnlineButton", &Self::OnInputOnlineButton);
  Receive("OnInputDialogGooglePlayLoginYes", &Self::OnInputDialogGooglePlayLoginYes);
  Receive("OnInputDialogGooglePlayLoginNo", &Self::OnInputDialogGooglePlayLoginNo);
  Receive("OnInputDialogGooglePlayLoginNgConfirm", &Self::OnInputDialogGooglePlayLoginNgConfirm);
  Receive("OnInputButtonErrorDirlogConfirm", &Self::OnInputButtonErrorDirlogConfirm);
  Receive("OnInputButtonErrorDirlogQuit", &Self::OnInputButtonErrorDirlogQuit);
  Receive("OnInputButtonErrorDirlogUpdate", &Self::OnInputButtonErrorDirlogUpdate);
  Receive("OnInputButtonErrorSupport", &Self::OnInputButtonErrorSupport);
  Receive("Debug_OpenReview", &Self::Debug_OpenReview);
}

void TitleController::WhenCreated() {
  inputManager = GetNode().Add<TitleInputManager>();
  // Adds the root width beyond the design width: a root of 720 adds 80 to the x scale.
  titleAnimeBg->scale.x += engine::Screen::Current().rootWidth - kDesignWidth;
  AdManagerApp::instance().CreateBunner(false);
  AdManagerApp::instance().CreateBunnerCorvane(false);
  label_Version->text = data::BuildConst::APP_SHORT_VERSION_SETTING();
  debugLabel->GetNode().SetActive(ShowsDebugAids());
}

engine::Routine TitleController::Start() {
  inputManager->listner = this;
  gameState = KkDataManager::instance().gameData().gameState;
  if (ShowsDebugAids()) debugLabel->text = DebugText();
  ShowGroups(false);
  StartMusic();

  const std::string from = TransitionController::prevScene();
  // Coming back from a menu scene such as Option sends no score.
  if (from == "Boot" || from == "Game") server::KkRankingManager::instance().SendScore();
  data::UserLifeData::instance().UpdateLife();
  if (from == "Boot" && IsReviewDue()) co_await OpenReviewDialog();
  co_await OfferDownload();
  RenewLifeDisp();

  LensFlareOn();
  titleInAnime->SetActive(true);
  // Long enough for the logo and card clips that AddTitleInAnime builds, 1.1 and 1.05 s; its
  // petals can fly on for longer.
  co_await Seconds{kTitleInTime};
  co_await ViewSystemInfo();

  // The notices can take any time, and their replies can change the lives.
  data::UserLifeData::instance().UpdateLife();
  RefreshLives();
  ShowGroups(true);
  AdManagerApp::instance().SetVisibleBunner(true);
  co_await Seconds{kPauseBeforeHearts};
  // A quick finger has already started a match.
  if (state != INIT) co_return;
  RefreshLives();
  // Reached only from INIT. Writing UPDATE over NONE_UPDATE would set the lives regenerating again
  // while a match is being started.
  state = UPDATE;
}

void TitleController::StartMusic() {
  using data::KkOptionData;
  const KkOptionData& option = KkDataManager::instance().optionData();
  auto& sound = app::SoundManager::instance();
  // The flags are only switched off here, never on, and that happens before PlayBGM, which is
  // called whatever the options say.
  if (!option.IsOn(KkOptionData::SOUND_BGM)) sound.SetPlayFlgBgm(false, {});
  if (!option.IsOn(KkOptionData::SOUND_SE)) sound.SetPlayFlgSe(false);
  sound.PlayBGM(bgm, kMusicFadeTime);
}

void TitleController::ShowGroups(bool shown) {
  label_Version->GetNode().SetActive(shown);
  for (const auto& group : {gameButtons, heartPanel, bottomButtons, logoC, onlineButton}) {
    group->SetActive(shown);
  }
  debug_ButtonReview->SetActive(shown && ShowsDebugAids());
}

engine::Routine TitleController::StartGame() {
  // Set before the first wait, so that Start, if it is still pausing, finds the state changed and
  // ends. The cover and the locked button then guard against a second tap.
  state = NONE_UPDATE;
  transitionFlg = true;
  ShowFade();
  gameStartButton->SetClickable(false);

  // A resumed match puts out no heart. It also fades for 1 s, against 0.3 s for a new one.
  if (!CanResume()) co_await PutOutLife();
  const float time = CanResume() ? kResumeFadeTime : kNewMatchFadeTime;
  FadeTo(1, time);
  co_await Seconds{time};

  // True leads straight to the match; false goes by way of the rules scene.
  if (KkDataManager::instance().commonData().firstPlayFlg) co_return Leave("Game");
  // Before the very first match, the rules scene offers the local rules.
  KkFlashData::instance().kvs.emplace(KkFlashData::TITLE_START_GAME_BUTTON, true);
  Leave("Rule");
}

void TitleController::Leave(std::string scene) {
  StopFlashAnimation();
  TransitionController::LoadLevel(std::move(scene));
}

}  // namespace scenes
