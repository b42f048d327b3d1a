#pragma once

#include <string>

#include "scenes/options/option_dialogs.h"
#include "server/inherit_connector.h"
#include "toolkit/text_field.h"

/// The dialogs of the older take-over by a one-time code. They belong to the options scene.
namespace scenes {

/// What the dialog that issues a code and the one that takes it have in common.
class InheritRequestDialog : public engine::Component {
 public:
  enum State : int { NONE, WAIT, CONNECT, SUCCESS_CONFIRM, ERROR_CONFIRM, END };

  State state = NONE;
  engine::Ref<engine::Node> buttonExec, buttonCancel;
};

/// Issues a code on the old device, and shows it with the user's name.
class InheritCreateDialog final : public InheritRequestDialog {
 public:
  InheritCreateDialog();

  void SetUserName();

  engine::Ref<toolkit::Label> labelMessage, labelCode, labelName;
  engine::Ref<engine::Node> buttonConfirm;

 private:
  void WhenCreated() override;
  void OnButtonEventCreateConfirm();
  engine::Routine Issue();
  /// False while this launch has been given none.
  bool ShowIssuedCode();
  void SetExecDialog();
  void SetConnectDialog();
  void SetConfirmDialog(bool issued);
  void SetView(State next, std::string text);
};

/// Takes a code on the new device, takes the data over and asks for a restart.
class InheritExecDialog final : public InheritRequestDialog {
 public:
  static constexpr int kCodeLength = 8;

  InheritExecDialog();

  void Show();

  engine::Ref<toolkit::TextField> inputObjName, inputObjCode;
  engine::Ref<engine::Node> spLoading;
  engine::Ref<OptionMessageDialog> messageDialog;

 private:
  void WhenCreated() override;
  void OnButtonEventInheritExec();
  void OnButtonEventInheritCancel();
  void OnButtonEventInheritConfirm();
  engine::Routine TakeOver();
  void SetInputDialog() { SetConnecting(false); }
  void SetConnectDialog() { SetConnecting(true); }
  void SetConnecting(bool connecting);
  void SetConfirmDialog(std::string text);
  void SetTouchable(bool on);
};

/// The choice between the two.
class InheritSelectDialog final : public engine::Component {
 public:
  InheritSelectDialog();

  /// Whether any of the three is showing.
  bool IsShowFlg() const;

  engine::Ref<InheritCreateDialog> inheritCreateDialog;
  engine::Ref<InheritExecDialog> inheritExecDialog;

 private:
  void OnButtonEventExecCreate();
  void OnButtonEventExecInput();
};

/// Lays out all three, hidden; activating the node of the one returned starts them.
InheritSelectDialog& AddInheritDialogs(engine::Node& parent);

}  // namespace scenes
