#pragma once

#include <string>

#include "engine/node.h"
#include "scenes/boot/boot_inherit_dialog.h"
#include "server/connect_web_request_object.h"
#include "toolkit/label.h"

namespace ui {
class CommonZorvLabel;
class ErrorDialog;
class GiftInfoDialog;
}  // namespace ui

namespace scenes {

/// Takes the app from launch to the title: splash, account, adverts, picture packs, leaderboards.
/// Entered again from a menu, it only sets up the adverts and downloads the packs.
class BootController final : public engine::SceneController {
 public:
  enum State : int {
    INIT,
    SELECT_CU_OR_IH,
    NEW_CREATE_USER,
    INHERIT,
    IN_APP_DATA_CREATE_USER,
    OTHER,
  };

  BootController();

  /// Whether this launch is the installation's first.
  static bool& firstLaunchFlg();

  engine::Ref<toolkit::Widget> splash;
  engine::Ref<engine::Node> loading;
  engine::Ref<toolkit::Label> progressLabel;
  engine::Ref<engine::Node> connectDialog;
  engine::Ref<ui::GiftInfoDialog> giftInfoDialog;
  engine::Ref<ui::ErrorDialog> errorDialog;
  engine::Ref<BootInheritDialog> inheritDialog;
  engine::Ref<engine::Node> debugSelectRestoreDialog;

  State m_state = INIT;

  void EachStep() override;

 private:
  using Request = server::ConnectWebRequestObject;

  void WhenCreated() override;
  void ChangeState(State nextState);
  engine::Routine StartState(State state);

  engine::Routine StartInit();
  engine::Routine ShowSplash();
  engine::Routine Restore();
  /// False when the start-up cannot go on.
  bool AcceptBootReply();
  void ChooseAccountStep();

  engine::Routine StartSelectCU_IH();
  engine::Routine StartNewCreateUser();
  engine::Routine StartInAppDataCreateUser();
  engine::Routine StartInherit();
  void RefuseInherit();
  void ShowCustomerCode(BootInheritDialog::Action onConfirm);
  void LeaveDialogFor(State nextState);

  engine::Routine StartOther();
  engine::Routine DownloadPacks();
  engine::Routine PercentCorutine();

  void ConnectError();
  engine::Routine VersionUp();
  void CreateDebugLabel();

  void OnInputButtonErrorDirlogQuit(engine::Node* obj);
  void OnInputButtonErrorDirlogUpdate(engine::Node* obj);
  void OnInputButtonErrorDirlogConfirm(engine::Node* obj);
  void OnInputButtonErrorSupport();
  void OnInputButtonWaitDialogOk();
  void DebugSelectRestore(bool restore);

  engine::Ref<Request> m_connector;
  std::string inheritUserName, inheritCode;
  /// A take-over by customer code, and not by an older take-over code.
  bool inheritNew = true;
  /// The flow waits for a dialog's button.
  bool messageWaitFlg = false;
  /// This start-up's restore request has found an account.
  bool restoreBack = false;
  engine::Ref<ui::CommonZorvLabel> debLabel;
  bool debSelectRestore = true;
};

/// A dialog that no flow shows.
struct BootSendMailDialog final : engine::Component {
  void SetValue(int /*icnt*/, int /*bcnt*/) {}

  engine::Ref<toolkit::Label> labelMsg;
};

void BuildBootScene(engine::Node& root);

}  // namespace scenes
