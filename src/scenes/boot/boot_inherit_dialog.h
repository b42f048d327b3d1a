#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "ui/theme.h"

namespace scenes {

/// The account dialog: a new user or a take-over, the inputs of a take-over, and the customer code
/// to keep. It only collects input and shows results; its owner sends the requests.
class BootInheritDialog final : public engine::Component {
 public:
  enum ViewType : int {
    HIDE,
    SELECT_CU_OR_IH,
    SELECT_NEW_OLD,
    INPUT_NEW,
    INPUT_OLD,
    CODE_CONFIRM,
    MSG,
  };
  enum ConfirmButtonType : int { CONFIRM, BACK };
  using Action = std::function<void()>;
  using InheritAction = std::function<void(const std::string& userName, const std::string& code)>;

  /// What the two kinds of code are called, which is also what their empty inputs show.
  static constexpr char CHECK_INPUT_CODE_NEW[] = "お客様コード";
  static constexpr char CHECK_INPUT_CODE_OLD[] = "引き継ぎコード";

  static constexpr float MARGIN_TOP = 50, MARGIN_MAIN_LABEL = 30, MARGIN_BUTTN = 20,
                         BUTTON_SIZE = 80;

  BootInheritDialog();

  void ChangeViewType(ViewType next);
  void SetCode(const std::string& userName, const std::string& code);
  void ChangeConfirmButtonText(ConfirmButtonType type);
  /// Prepares the view `MSG`, whose button runs `onMsgEnd`.
  void SetMsg(const std::string& text, Action onMsgEnd);

  ViewType m_viewType = HIDE;
  Action onActionCreateUser, onActionConfirmEnd, onActionMsgEnd;
  InheritAction onActionNewInherit, onActionOldInherit;

  engine::Ref<engine::Node> rootSelectCU_IH, rootSelectNewOldInherit, rootInputNewInherit,
      rootInputOldInherit, rootCodeConfirm, rootMsg;
  engine::Ref<toolkit::Sprite> spFlash;

 private:
  engine::Node& RootOf(ViewType view) const;
  void ShowMessage(const std::string& text, ViewType wayBack);
  void ExecInherit(ViewType view, const std::string& codeName, InheritAction action);
  engine::Routine StartScreanShot();
  void SetConfirmButtonsEnabled(bool on);
  void OnButtonExecMailConfirm();
  void OnButtonBack();
};

/// Lays out the dialog, hidden. `dim` is the alpha of the black sheet behind it.
BootInheritDialog& AddBootInheritDialog(engine::Node& parent, int panelDepth = ui::kDialogPanel,
                                        float dim = ui::kDimAlpha);

}  // namespace scenes
