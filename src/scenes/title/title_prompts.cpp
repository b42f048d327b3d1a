// The title's side of its dialogs: video, leaderboards, sibling app, download, review, exit, error.

#include <fmt/format.h>

#include "ads/ad_manager_app.h"
#include "base/log.h"
#include "data/asset_bundle_data.h"
#include "data/common_data.h"
#include "data/constants.h"
#include "data/flash_data.h"
#include "data/general_data.h"
#include "data/option_data.h"
#include "data/record_data.h"
#include "data/server_switches.h"
#include "device/util_lib.h"
#include "engine/scenes.h"
#include "scenes/boot/boot_controller.h"
#include "scenes/survey/shop_controller.h"
#include "scenes/title/title_controller.h"
#include "server/connect_error.h"
#include "server/kk_ranking_manager.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using data::KkDataManager;
using data::KkOptionData;
using engine::Routine;
using engine::Until;
using server::KkRankingManager;

// Compared with >=, so 20 recorded plays are too few and 21 are enough.
constexpr int kPlaysBeforeReview = 21;
constexpr char kSurveyScene[] = "Shop";

}  // namespace

// The banner is hidden before the dialog opens; OnAdMovieClosed, hooked to onClose, brings it
// back.
void TitleController::OnInputPresentButton() {
  ads::AdManagerApp::instance().SetVisibleBunner(false);
  adMovieDialog->onClose += [this] { OnAdMovieClosed(); };
  DimThen([this] { adMovieDialog->Open(); });
}

void TitleController::OnAdMovieClosed() {
  LensFlareOn();
  ads::AdManagerApp::instance().SetVisibleBunner(true);
  RenewLifeDisp();
  Undim(kDialogFadeTime);
}

// With RANKING_LOGIN off, the dialog asks in its option-off form. With it on and the player signed
// in, the ranking opens at once and nothing is dimmed. Otherwise the dialog asks for a login. Its
// form is chosen before it is made active.
void TitleController::OnInputHelp() {
  if (!KkDataManager::instance().optionData().IsOn(KkOptionData::RANKING_LOGIN)) {
    dialogRankingLogin->SetUpLoginConfirmOptionOff();
  } else if (KkRankingManager::instance().Authenticated()) {
    return KkRankingManager::instance().ShowRanking();
  } else {
    dialogRankingLogin->SetUpLoginConfirm();
  }
  DimThen([this] { dialogRankingLogin->GetNode().SetActive(true); });
}

// Serves both forms of the question that OnInputHelp asks. The option is saved before the sign-in
// starts, so it stays on if that fails, and the next OnInputHelp then asks in the plain login
// form.
void TitleController::OnInputDialogGooglePlayLoginYes() {
  KkOptionData& option = KkDataManager::instance().optionData();
  if (!option.IsOn(KkOptionData::RANKING_LOGIN)) {
    option.SetOn(KkOptionData::RANKING_LOGIN, true);
    option.OnSave();
  }
  dialogRankingLogin->SetUpLoginConnecting();
  StartRoutine(SignIn());
}

// Success is read from Authenticated() once the attempt is over. On failure the dialog stays up in
// its NG form and the dim is kept under it.
Routine TitleController::SignIn() {
  co_await KkRankingManager::instance().Authenticate();
  if (!KkRankingManager::instance().Authenticated())
    co_return dialogRankingLogin->SetUpLoginNgConfirm();
  CloseAndUndim(dialogRankingLogin->GetNode());
  KkRankingManager::instance().ShowRanking();
}

void TitleController::OnInputOnlineButton() {
  base::LogDebug("OnInputOnlineButton");
  DimThen([this] { dialogOnline->SetActive(true); });
}

void TitleController::OnInputDialogOnlineYes() {
  base::LogDebug("OnInputDialogOnlineYes");
  CloseAndUndim(*dialogOnline);
  const std::string app = data::KkConstants::ONLINE_APP_ID();
  if (device::UtilLib::CheckInstalled(app)) return device::UtilLib::LaunchApp(app);
  engine::OpenUrl(data::KkConstants::ONLINE_STORE_URL());
}

void TitleController::OnInputDialogOnlineNo() {
  base::LogDebug("OnInputDialogOnlineNo");
  CloseAndUndim(*dialogOnline);
}

// The flash key asks for a single check. Without it nothing happens; it is erased when there is
// nothing to download or when the dialog has been closed.
Routine TitleController::OfferDownload() {
  using data::KkFlashData;
  if (!KkFlashData::instance().kvs.contains(KkFlashData::COLLECTION_DOWLOAD_CHECK)) co_return;
  if (KkDataManager::instance().assetbundleData().CheckCollectionDownload()) {
    LensFlareOff();
    ShowFade();
    dialogDownload->SetActive(true);
    co_await Until{[this] { return !dialogDownload->IsActive(); }};
  }
  // Accepting leaves the scene before this, so a download that fails is offered again.
  KkFlashData::instance().kvs.erase(KkFlashData::COLLECTION_DOWLOAD_CHECK);
}

// Either trigger will do, but the play count, the launch flag and CheckReview must all agree.
// CheckReview stands last, so it runs only when the rest has passed.
bool TitleController::IsReviewDue() const {
  using data::ServerTriggerData;
  const ServerTriggerData& triggers = ServerTriggerData::instance();
  KkDataManager& records = KkDataManager::instance();
  return (triggers.IsEnabled(ServerTriggerData::REVIEW_PREV) ||
          triggers.IsEnabled(ServerTriggerData::REVIEW)) &&
         records.recordData().GetDicRecordParamValue(data::KkRecordData::PLAY_NUM) >=
             kPlaysBeforeReview &&
         !BootController::firstLaunchFlg() && records.commonData().CheckReview();
}

// False until LoadShopScene has found the controller, so OnBackKey can ask before the scene was
// ever loaded.
bool TitleController::IsSurveyOpen() const {
  return shopController && shopController->openDialogFlg;
}

// The fade goes up before the shop scene is loaded. The callback restores the flare, the dim and
// the lives, while the routine itself waits for openDialogFlg to drop.
Routine TitleController::OpenReviewDialog() {
  ShowFade();
  FadeTo(1, kQuickFadeTime);
  co_await LoadShopScene();
  LensFlareOff();
  shopController->OpenReviewDialog([self = engine::Ref(this)] {
    self->LensFlareOn();
    self->Undim(kQuickFadeTime, [self] { self->RefreshLives(); });
  });
  co_await Until{[this] { return !IsSurveyOpen(); }};
}

// Loads the scene once; later calls return at once and reuse the controller found the first time.
Routine TitleController::LoadShopScene() {
  if (shopController) co_return;
  engine::LoadSceneAdditive(kSurveyScene);
  // The load is not complete when the call returns, so the scene is polled by name and given one
  // more frame before its controller is fetched.
  co_await Until{[] { return engine::FindScene(kSurveyScene) != nullptr; }};
  co_await engine::NextFrame{};
  shopController = engine::FindScene(kSurveyScene)->GetInChildren<ShopController>().at(0);
}

// Resets the stored enjoy state and goes past IsReviewDue, so the dialog opens whatever the play
// count.
void TitleController::Debug_OpenReview() {
  KkDataManager::instance().generalData().SetInt(data::KkGeneralData::REVIEW_ENJOY_STATE, 0);
  StartRoutine(OpenReviewDialog());
}

// Ignored during a transition or while the survey is open. Otherwise the first press opens the
// exit dialog and a second one closes it.
void TitleController::OnBackKey() {
  if (transitionFlg || IsSurveyOpen()) return;
  if (dialogExit->openFlg) return OnInputDialogExitBack();
  dialogExit->Open();
  LensFlareOff();
  // Not `FadeTo`: what waits for a running fade, such as another dialog, must still happen.
  fade->color.a = 0;
  tween::MyTween::Add(fade->GetNode(), kDialogFadeTime).Fade(ui::kDimAlpha);
}

void TitleController::OnInputDialogExitBack() {
  dialogExit->Close();
  LensFlareOn();
}

// Ban and maintenance keep their own dialog and leave errorDialogWait false. The other types are
// shown as ERROR_CONNECT and set the flag, which the confirm button clears.
void TitleController::ConnectError() {
  using ui::ErrorDialog;
  const ErrorDialog::ErrorType type = server::ErrorTypeOf(Connecter().responseCode);
  errorDialogWait =
      type != ErrorDialog::ERROR_BAN_ACCOUNT && type != ErrorDialog::ERROR_MAINTENANCE;
  dialogError->View(errorDialogWait ? ErrorDialog::ERROR_CONNECT : type);
}

void TitleController::OnInputButtonErrorDirlogConfirm() {
  dialogError->GetNode().SetActive(false);
  errorDialogWait = false;
}

// The mail carries a code only if the server did not answer SUCCESS: 500 adds "ERROR:T-500".
void TitleController::OnInputButtonErrorSupport() {
  const int code = Connecter().responseCode;
  ui::OpenSupportMail(code == Request::SUCCESS ? "" : fmt::format("\n\nERROR:T-{0}\n", code));
}

}  // namespace scenes
