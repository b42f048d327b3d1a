/*
 * Lays out the three dialogs of the one-time code and fills in the references their components
 * work with. AddInheritDialogs puts them side by side under one group node, so one can hide while
 * another shows. Each dialog's buttons report to its own node, where its component receives the
 * messages. The choice dialog is returned and leads to the other two through its references.
 */
#include "data/constants.h"
#include "scenes/boot/dialog_parts.h"
#include "scenes/boot/inherit_dialogs.h"

namespace scenes {
namespace {

using engine::Node;
using ui::kMainButton;
using ui::kSubButton;

/// Lets a code that is too long be typed, so that it is refused and not silently cut.
constexpr int kCodeLimit = 2 * InheritExecDialog::kCodeLength;

InheritCreateDialog& AddCreateDialog(Node& parent) {
  const ui::Dialog parts = ui::AddDialog(parent, "InheritCreateDialog",
                                         {.heading = "引き継ぎコードの発行", .size = {560, 740}});
  // The component is added before its parts exist. All its references must be set before the node
  // is first activated, because WhenCreated already uses them.
  auto& dialog = parts.node.Add<InheritCreateDialog>();
  dialog.labelMessage = ui::AddBody(parts.node, "LabelMessage", {.at = {0, 140}});
  dialog.labelName = AddValue(parts.node, "LabelName", "ユーザ名", -56);
  dialog.labelCode = AddValue(parts.node, "LabelCode", "引き継ぎコード", -184);
  // Parent and target are the same node here, since the component sits on the dialog itself.
  const ButtonAdder button{parts.node, parts.node};
  dialog.buttonCancel =
      button("Cancel", kSubButton, "txt_cancel", parts.LeftButton(), "OnButtonEventCreateCancel");
  dialog.buttonExec = button("Exec", kMainButton, "buttun_txt_sakusei", parts.RightButton(),
                             "OnButtonEventCreateExec");
  // Has the middle place to itself: SetView never shows it together with cancel and exec.
  dialog.buttonConfirm = button("Confirm", kMainButton, "txt_kakunin", parts.OnlyButton(),
                                "OnButtonEventCreateConfirm");
  return dialog;
}

InheritExecDialog& AddExecDialog(Node& parent) {
  const ui::Dialog parts = ui::AddDialog(parent, "InheritExecDialog",
                                         {.heading = "引き継ぎコード入力", .size = {560, 540}});
  auto& dialog = parts.node.Add<InheritExecDialog>();
  dialog.inputObjName =
      AddInput(parts.node, "InputName", "ユーザ名", 52, data::KkConstants::USER_NAME_SIZE_MAX);
  // The caption asks for eight characters, while the limit is 2 * 8 = 16. TakeOver does the exact
  // check.
  dialog.inputObjCode =
      AddInput(parts.node, "InputCode", "引き継ぎコード（８文字）", -78, kCodeLimit);
  const ButtonAdder button{parts.node, parts.node};
  dialog.buttonCancel =
      button("Cancel", kSubButton, "txt_cancel", parts.LeftButton(), "OnButtonEventInheritCancel");
  dialog.buttonExec = button("Exec", kMainButton, "buttun_txt_kettei", parts.RightButton(),
                             "OnButtonEventInheritExec");
  // Takes the middle of the button row, which is free because SetConnecting hides both buttons
  // while it turns. WhenCreated hides it at first through SetInputDialog.
  dialog.spLoading =
      toolkit::AddSprite(
          parts.node, "Loading",
          {.atlas = "UI", .sprite = "loading", .at = parts.OnlyButton(), .depth = ui::kButtonDepth})
          .GetNode();
  // Hung on `parent`, not on this dialog: SetConfirmDialog hides the dialog while the message
  // shows, and a child would vanish with it.
  dialog.messageDialog = AddOptionMessageDialog(parent);
  return dialog;
}

}  // namespace

InheritSelectDialog& AddInheritDialogs(Node& parent) {
  Node& group = parent.AddChild("InheritDialogs");
  const ui::Dialog parts = ui::AddDialog(group, "InheritSelectDialog",
                                         {.heading = "データの引き継ぎ", .size = {560, 490}});
  auto& dialog = parts.node.Add<InheritSelectDialog>();
  // Both must be set before the choice is shown, as its IsShowFlg and its button handlers use them
  // without a check.
  dialog.inheritCreateDialog = AddCreateDialog(group);
  dialog.inheritExecDialog = AddExecDialog(group);
  const ButtonAdder button{parts.node, parts.node};
  // The two wide buttons are 58 + 44 = 102 apart and 84 high, which leaves a gap of 18.
  button("Create", kMainButton, "txt_issue_code", {0, 58}, "OnButtonEventExecCreate", kWideButton);
  button("Input", kSubButton, "buttun_txt_codenyuryoku", {0, -44}, "OnButtonEventExecInput",
         kWideButton);
  button("Cancel", kSubButton, "txt_cancel", parts.OnlyButton(), "OnButtonEventCancel");
  return dialog;
}

}  // namespace scenes
