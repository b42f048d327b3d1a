/*
 * Runs the start-up as a chain of states, each a coroutine that ChangeState begins and that leads
 * to the next state, to a dialog whose button does so, or to an error dialog. INIT shows the
 * splash, restores a missing user and sends the boot request; the reply and the stored data then
 * choose between creating a user, taking one over and going straight to OTHER, which prepares
 * adverts and packs and loads the title. The states share m_connector, whose error and response
 * code are read after a request, and messageWaitFlg, which a waiting coroutine polls until a
 * button handler clears it.
 */
#include "scenes/boot/boot_controller.h"

#include <algorithm>

#include "ads/ad_manager_app.h"
#include "ads/ad_plugin_utility.h"
#include "app/bug_reporter.h"
#include "app/transition_controller.h"
#include "base/log.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/option_data.h"
#include "data/records.h"
#include "data/url_constants.h"
#include "data/user_save_data.h"
#include "device/plugin_utility.h"
#include "engine/scenes.h"
#include "server/connect_error.h"
#include "server/kk_asset_bundle_manager.h"
#include "server/kk_ranking_manager.h"
#include "server/server_exchange_data_manager.h"
#include "tween/my_tween.h"
#include "ui/common_zorv_label.h"
#include "ui/gift_info_dialog.h"

namespace scenes {
namespace {

using data::KkFlashData;
using data::UserSaveData;
using engine::NextFrame;
using engine::Routine;
using engine::Seconds;
using server::KkAssetBundleManager;

// Indexed by the value of State, so the order must follow the enum: INHERIT is 3 and reads the
// fourth name.
constexpr std::string_view kStateNames[] = {"INIT",    "SELECT_CU_OR_IH",         "NEW_CREATE_USER",
                                            "INHERIT", "IN_APP_DATA_CREATE_USER", "OTHER"};

// Both waits are counted from the start of their fade.
constexpr float kSplashFade = 0.3f, kSplashShown = 2, kSplashGone = 0.5f;
constexpr float kMessagePoll = 0.1f;
constexpr float kStoreOpening = 0.1f;

using data::Records;
data::KkGeneralData& General() { return Records().generalData(); }

bool HasUser() { return UserSaveData::instance().HasUser(); }
// Decides between the full start-up and a re-entry: it guards the splash and account steps, the
// choice between Download and ReDownload, and the leaderboards.
bool IsFirstPass() { return app::TransitionController::prevScene() == "Boot"; }

/// A reply that fails halfway may have stored the user without their progress. The next launch
/// would then go on with empty records and upload them; without a user it restores instead.
void ForgetUser() {
  UserSaveData::instance().Clear();
  UserSaveData::instance().Save();
}

// The flag is shared with the callback because the answer comes at a time this coroutine does not
// control; the callback's own copy keeps the flag alive. Which answer was given does not matter
// here, only that there is one.
Routine AwaitTrackingAnswer() {
  const auto answered = std::make_shared<bool>(false);
  ads::AdPluginUtility::RequestTrackingAuthorization([answered](int) { *answered = true; });
  while (!*answered) co_await NextFrame{};
}

/// For the windows that the title has proposed, or else for the stored ones.
void StartReDownload() {
  KkAssetBundleManager::Windows windows{};
  const auto proposed =
      KkFlashData::instance().GetKeyValue<std::vector<int>>(KkFlashData::REDOWNLOAD_INDEX_LIST);
  // The copy below writes into an array of fixed size, so a proposal of any other length is not
  // used and the call without windows runs instead.
  if (!proposed || proposed->size() != windows.size()) {
    return KkAssetBundleManager::instance().ReDownload();
  }
  std::ranges::copy(*proposed, windows.begin());
  KkAssetBundleManager::instance().ReDownload(windows);
}

void StartLeaderboards() {
  auto& ranking = server::KkRankingManager::instance();
  ranking.Init();
  if (Records().optionData().IsOn(data::KkOptionData::RANKING_LOGIN)) {
    // Started on the ranking manager and not awaited, so the title does not wait for the login.
    ranking.StartRoutine(ranking.Authenticate());
  }
}

std::string DebugAccountText() {
  return fmt::format("UserId:{}\nGameState:{}", UserSaveData::instance().m_id,
                     int{Records().gameData().gameState});
}

}  // namespace

// Handlers are found by these strings, so their spelling, "Dirlog" included, must stay equal to
// what the buttons send. Several of them clear messageWaitFlg, which is how a waiting coroutine
// gets to go on.
BootController::BootController() {
  Receive("OnInputButtonErrorDirlogQuit", &BootController::OnInputButtonErrorDirlogQuit);
  Receive("OnInputButtonErrorDirlogUpdate", &BootController::OnInputButtonErrorDirlogUpdate);
  Receive("OnInputButtonErrorDirlogConfirm", &BootController::OnInputButtonErrorDirlogConfirm);
  Receive("OnInputButtonErrorSupport", &BootController::OnInputButtonErrorSupport);
  Receive("OnInputButtonWaitDialogOk", &BootController::OnInputButtonWaitDialogOk);
  Receive("DebugOnInputButtonSelectRestoreYes", [this](auto&) { DebugSelectRestore(true); });
  Receive("DebugOnInputButtonSelectRestoreNo", [this](auto&) { DebugSelectRestore(false); });
}

// The flag lives in a singleton and not in the controller, so it outlasts this scene. The local
// struct gives that singleton a type of its own.
bool& BootController::firstLaunchFlg() {
  struct FirstLaunch {
    bool flag = false;
  };
  return engine::Singleton<FirstLaunch>().flag;
}

void BootController::WhenCreated() {
  app::MyBugReporterManager::instance();
  ChangeState(INIT);
}

// Starts the coroutine of the new state but does not stop the one that is running, so a caller
// must have nothing left to do after this call.
void BootController::ChangeState(State nextState) {
  base::LogDebug("state:{} nextState:{}", kStateNames[m_state], kStateNames[nextState]);
  m_state = nextState;
  StartRoutine(StartState(nextState));
}

Routine BootController::StartState(State state) {
  switch (state) {
    case INIT:
      return StartInit();
    case SELECT_CU_OR_IH:
      return StartSelectCU_IH();
    case NEW_CREATE_USER:
      return StartNewCreateUser();
    case INHERIT:
      return StartInherit();
    case IN_APP_DATA_CREATE_USER:
      return StartInAppDataCreateUser();
    case OTHER:
      break;
  }
  return StartOther();
}

Routine BootController::StartInit() {
  // Held through the requests and downloads; StartOther releases it just before it loads the
  // title.
  engine::Provided<engine::Host>().KeepScreenAwake(true);
  m_connector = Request::CreateObject(*GetNode().Parent());
  if (engine::IsDebugBuild()) {
    co_await NextFrame{};
    CreateDebugLabel();
  }
  // A re-entry needs no splash, tracking question or account step, so it goes directly to the
  // adverts and packs.
  if (!IsFirstPass()) {
    loading->SetActive(true);
    ChangeState(OTHER);
    co_return;
  }
  co_await ShowSplash();
  // Awaited here so that, on a first pass, the adverts are set up in StartOther only after the
  // player has answered.
  co_await AwaitTrackingAnswer();

  loading->SetActive(true);
  // Success is judged by whether a user exists afterwards, not by the request's error flag. A user
  // that was already stored skips this, and restoreBack stays false.
  if (!HasUser()) {
    co_await Restore();
    restoreBack = HasUser();
  }
  // The boot request carries svflg only for an account restored a moment ago; otherwise the form
  // is empty.
  co_await m_connector->Send(Request::BOOT,
                             restoreBack ? server::Form{{"svflg", "1"}} : server::Form{});
  if (AcceptBootReply()) ChooseAccountStep();
}

Routine BootController::ShowSplash() {
  tween::MyTween::Add(splash->GetNode(), kSplashFade).FadeIn();
  co_await Seconds{kSplashShown};
  tween::MyTween::Add(splash->GetNode(), kSplashFade).FadeOut();
  co_await Seconds{kSplashGone};
}

Routine BootController::Restore() {
  if (engine::IsDebugBuild()) {
    debugSelectRestoreDialog->SetActive(true);
    messageWaitFlg = true;
    while (messageWaitFlg) co_await NextFrame{};
    debugSelectRestoreDialog->SetActive(false);
  }
  // Debug builds set this from the Yes or No button. Elsewhere it keeps its initial true, so the
  // request is sent without asking.
  if (debSelectRestore) co_await m_connector->Send(Request::RESTORE);
}

// Sorts the errors into those that merely mean there is no usable user, where the start-up goes on
// to make one, and the rest, which stop it with a dialog.
bool BootController::AcceptBootReply() {
  if (!m_connector->errorFlg) return true;
  switch (m_connector->responseCode) {
    case Request::ERROR_NONE_MY_USER:
      // Only the user is cleared. The records stay, so an installation that is already set up can
      // upload them to a new account through IN_APP_DATA_CREATE_USER.
      UserSaveData::instance().Clear();
      return true;
    case Request::ERROR_INHERID_USER:
    case Request::ERROR_NOUSER_INVALID:
      UserSaveData::instance().Clear();
      // Unlike the case above, the records are initialised too, so their old contents are not
      // carried into the next account.
      Records().Init();
      return true;
    default:
      // Only a user restored in this start-up is dropped. One that was stored before it stays, and
      // the next launch can send the boot request for it again.
      if (restoreBack) ForgetUser();
      ConnectError();
      return false;
  }
}

// Without a user, an installation that is not set up gets the choice dialog, and one that is set
// up creates an account from its own data. With a user the flow goes to OTHER. The first-launch
// flag has to be taken before MarkSetUp, which would turn its answer to false.
void BootController::ChooseAccountStep() {
  // This waits until the boot reply has been accepted, so a restored user is not saved here before
  // the server has confirmed it.
  if (restoreBack) UserSaveData::instance().Save();
  firstLaunchFlg() = !General().IsSetUp();
  if (!HasUser()) return ChangeState(firstLaunchFlg() ? SELECT_CU_OR_IH : IN_APP_DATA_CREATE_USER);
  if (firstLaunchFlg()) General().MarkSetUp();
  ChangeState(OTHER);
}

Routine BootController::StartSelectCU_IH() {
  co_await NextFrame{};
  // Builds the callback for one kind of code; the kind is kept in inheritNew, which later selects
  // the request, the error text and the view to return to.
  const auto inheritAction = [this](bool byCustomerCode) {
    return [this, byCustomerCode](const std::string& name, const std::string& code) {
      // Copied into members because the dialog's strings last only for this call, while
      // StartInherit reads them later.
      inheritUserName = name;
      inheritCode = code;
      inheritNew = byCustomerCode;
      LeaveDialogFor(INHERIT);
    };
  };
  inheritDialog->onActionCreateUser = [this] { LeaveDialogFor(NEW_CREATE_USER); };
  inheritDialog->onActionNewInherit = inheritAction(true);
  inheritDialog->onActionOldInherit = inheritAction(false);
  inheritDialog->onActionConfirmEnd = [this] { LeaveDialogFor(OTHER); };
  // After a refused take-over the dialog already shows the input view again, and it must stay
  // there. Only a hidden dialog starts from the first choice.
  if (inheritDialog->m_viewType == BootInheritDialog::HIDE) {
    inheritDialog->ChangeViewType(BootInheritDialog::SELECT_CU_OR_IH);
  }
}

Routine BootController::StartNewCreateUser() {
  co_await m_connector->Send(Request::CREATE_USER,
                             {{"name", data::KkConstants::USER_NAME_DEFAULT}});
  if (m_connector->errorFlg) co_return ConnectError();
  // Marked only after the request has succeeded, so a failure leaves the installation as not set
  // up.
  General().MarkSetUp();
  ShowCustomerCode([this] { LeaveDialogFor(OTHER); });
}

// Makes an account for an installation that has local progress but no user, and sends that
// progress along. It does not call MarkSetUp, because ChooseAccountStep picks this state only when
// the mark is already there.
Routine BootController::StartInAppDataCreateUser() {
  namespace exchange = server::ServerExchangeDataManager;
  const std::string name = General().userName();
  Records().heartData().OnLoad();
  co_await m_connector->Send(Request::CREATE_USER,
                             {{"name", name},
                              {"life", exchange::CreateSendDataLife().print()},
                              {"collection", exchange::CreateSendDataCollection().print()},
                              {"record", exchange::CreateSendDataRecord().print()},
                              {"code2016", UserSaveData::instance().m_transCode}});
  if (m_connector->errorFlg) co_return ConnectError();
  ShowCustomerCode([this] { LeaveDialogFor(OTHER); });
}

Routine BootController::StartInherit() {
  loading->SetActive(true);
  // A customer code goes out as a TRANSITION request. An older code creates a user instead, with
  // the code in code2016.
  if (inheritNew) {
    co_await m_connector->Send(Request::TRANSITION,
                               {{"name", inheritUserName}, {"code", inheritCode}});
  } else {
    co_await m_connector->Send(
        Request::CREATE_USER,
        {{"name", inheritUserName}, {"code2016", inheritCode}, {"svflg", "1"}});
  }
  loading->SetActive(false);
  if (m_connector->errorFlg) co_return RefuseInherit();

  // Set before the code is shown, so the confirm button can only clear it afterwards. The
  // coroutine then stays here until the player has confirmed the code.
  messageWaitFlg = true;
  ShowCustomerCode([this] { messageWaitFlg = false; });
  while (messageWaitFlg) co_await NextFrame{};
  General().MarkSetUp();
  LeaveDialogFor(OTHER);
}

// A used or mistyped code is the player's to correct, so the message leads back to the same input
// view. Any other error drops the user and hides this dialog in favour of the error dialog.
void BootController::RefuseInherit() {
  using Dialog = BootInheritDialog;
  std::string message;
  switch (m_connector->responseCode) {
    case Request::ERROR_USED_INHERIT_CODE:
      message =
          fmt::format("使用済みの{}のため\n引き継ぎに失敗しました",
                      inheritNew ? Dialog::CHECK_INPUT_CODE_NEW : Dialog::CHECK_INPUT_CODE_OLD);
      break;
    case Request::ERROR_NONE_INHERIT_DATA:
    case Request::ERROR_NONE_INHERIT_USER:
      message = "引き継ぎに失敗しました\n入力に誤りがないかご確認ください";
      break;
    default:
      ForgetUser();
      inheritDialog->ChangeViewType(Dialog::HIDE);
      return ConnectError();
  }
  inheritDialog->SetMsg(message, [this] {
    // The view changes before the state does, because StartSelectCU_IH would put a hidden dialog
    // back to the first choice.
    inheritDialog->ChangeViewType(inheritNew ? Dialog::INPUT_NEW : Dialog::INPUT_OLD);
    ChangeState(SELECT_CU_OR_IH);
  });
  inheritDialog->ChangeViewType(Dialog::MSG);
}

// Fills the code view before showing it and replaces the previous confirm action, so each caller
// decides what follows the button.
void BootController::ShowCustomerCode(BootInheritDialog::Action onConfirm) {
  inheritDialog->SetCode(UserSaveData::instance().m_name, UserSaveData::instance().m_transCode);
  inheritDialog->onActionConfirmEnd = std::move(onConfirm);
  inheritDialog->ChangeConfirmButtonText(BootInheritDialog::CONFIRM);
  inheritDialog->ChangeViewType(BootInheritDialog::CODE_CONFIRM);
}

void BootController::LeaveDialogFor(State nextState) {
  inheritDialog->ChangeViewType(BootInheritDialog::HIDE);
  ChangeState(nextState);
}

Routine BootController::StartOther() {
  auto& adverts = ads::AdManagerApp::instance();
  // The routine runs on the advert manager, but this state waits for it before it starts the
  // packs.
  co_await adverts.StartRoutine(adverts.Init());
  co_await DownloadPacks();
  loading->SetActive(false);

  // Catches an arrival without the set-up mark, which a re-entry can bring because it skips
  // ChooseAccountStep.
  if (!General().IsSetUp()) {
    firstLaunchFlg() = true;
    General().MarkSetUp();
  }
  if (IsFirstPass()) StartLeaderboards();
  engine::Provided<engine::Host>().KeepScreenAwake(false);
  app::TransitionController::LoadLevel("Title");
}

Routine BootController::DownloadPacks() {
  if (IsFirstPass()) {
    KkAssetBundleManager::instance().Download();
    co_await NextFrame{};
    // try_emplace leaves a value that is already stored under this key as it is.
    KkFlashData::instance().kvs.try_emplace(KkFlashData::COLLECTION_DOWLOAD_CHECK, true);
  } else {
    StartReDownload();
  }
  while (!KkAssetBundleManager::IsDownloadEnd()) {
    progressLabel->text = fmt::format("{}/{}", KkAssetBundleManager::BundleIndex(),
                                      KkAssetBundleManager::BundleNum());
    // Waits for the current pack and then one more frame, so the label is refreshed between packs
    // rather than on every frame.
    co_await PercentCorutine();
    co_await NextFrame{};
  }
  // Only after the loop: an error and the end of the run come in the same step.
  if (!KkAssetBundleManager::HasError()) co_return;
  base::LogDebug("AssetBundle Error msg:{}", KkAssetBundleManager::GetError());
  // Once the player confirms, the method returns normally and the start-up goes on to the title in
  // spite of the error.
  messageWaitFlg = true;
  errorDialog->View(ui::ErrorDialog::ERROR_DL_ASSETBUNDLE);
  while (messageWaitFlg) co_await Seconds{kMessagePoll};
}

// The request is fetched anew at each check, and having none counts as finished. Otherwise the
// wait could hang between two packs; the loop in DownloadPacks decides whether more is to come.
Routine BootController::PercentCorutine() {
  co_await engine::Until{[] {
    engine::PackRequest* request = KkAssetBundleManager::GetWWW();
    return !request || request->IsDone();
  }};
}

// Starts no further state, so the start-up rests at this dialog until one of its buttons is
// pressed.
void BootController::ConnectError() {
  errorDialog->View(server::ErrorTypeOf(m_connector->responseCode));
}

void BootController::OnInputButtonErrorDirlogQuit(engine::Node* obj) {
  ui::DisableButton(obj);
  engine::Quit();
}

void BootController::OnInputButtonErrorDirlogUpdate(engine::Node* obj) {
  ui::DisableButton(obj);
  StartRoutine(VersionUp());
}

Routine BootController::VersionUp() {
  engine::OpenUrl(data::UrlConstants::VERSIONUP());
  // Gives the system a moment to take over the address before the app ends.
  co_await Seconds{kStoreOpening};
  engine::Quit();
}

void BootController::OnInputButtonErrorDirlogConfirm(engine::Node* obj) {
  ui::DisableButton(obj);
  errorDialog->GetNode().SetActive(false);
  // Releases DownloadPacks, which notices within about 0.1 s.
  messageWaitFlg = false;
}

void BootController::OnInputButtonErrorSupport() {
  // The connector does not exist until StartInit has run. A response code of 7, say, would put
  // "ERROR:B-7" into the mail.
  const bool failed = m_connector && m_connector->responseCode != Request::SUCCESS;
  ui::OpenSupportMail(failed ? fmt::format("\nERROR:B-{}\n", int{m_connector->responseCode}) : "");
}

void BootController::OnInputButtonWaitDialogOk() {
  giftInfoDialog->GetNode().SetActive(false);
  messageWaitFlg = false;
}

void BootController::DebugSelectRestore(bool restore) {
  debSelectRestore = restore;
  messageWaitFlg = false;
}

void BootController::CreateDebugLabel() {
  using Label = ui::CommonZorvLabel;
  // Positions are taken from the middle of the screen: a root of 640 by 1136 puts the label's top
  // left corner at x -320, y 468, which is 100 below the top edge.
  const int width = engine::Screen::Current().rootWidth;
  const int height = engine::Screen::Current().rootHeight;
  debLabel = Label::CreateObject(*connectDialog->Parent());
  debLabel->SetParam({{Label::SIZE, 24},
                      {Label::PIVOT, toolkit::Pivot::TopLeft},
                      {Label::POS, engine::Vec3{-width / 2, height / 2 - 100, 0}},
                      {Label::TEXT, DebugAccountText()},
                      {Label::WIDTH, width},
                      {Label::HEIGHT, height},
                      {Label::EFFECT_STYLE, toolkit::Label::Effect::None},
                      {Label::DEPTH, 2},
                      {Label::COLOR, ui::kFadedPaper}});
}

void BootController::EachStep() {
  // StartInit creates the label in debug builds only, so elsewhere each step ends here.
  if (!debLabel) return;
  debLabel->SetParam(
      ui::CommonZorvLabel::TEXT,
      fmt::format("Ver:{}\n{}\nState:{}\nRestoreBack:{}", device::PluginUtility::BundleVersion(),
                  DebugAccountText(), kStateNames[m_state], restoreBack ? "True" : "False"));
}

}  // namespace scenes
