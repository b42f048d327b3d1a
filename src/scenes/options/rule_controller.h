#pragma once

#include "scenes/options/settings_controller.h"

namespace scenes {

/// The scene "Rule": the four local rules. The very first game passes through it, and then it has
/// a start and a title button in place of the back button. Only a help locks those two: while the
/// reset's question or its notice is in front they stay within reach, above the dialog.
class RuleController final : public SettingsController {
 public:
  using RuleGridData = GridData;

  RuleController();

  void OnBackButton(engine::Node* pressed) override;
  void OnButtonStart(engine::Node* pressed) { Leave(pressed, "Game"); }
  void OnButtonTitle(engine::Node* pressed) { Leave(pressed, "Title"); }
  void OnDialogOkButton() { OnHelpDialogOkButton(); }
  void OnDialogExecButton() {}
  void OnDialogCancelButton() {}

  engine::Ref<engine::Node> buttonStart, buttonTitle;
  /// The panel of the start and title buttons.
  engine::Ref<toolkit::Panel> exits;

 private:
  void WhenStarted() override;
  data::SwitchRecord& Record() const override;
  std::string HelpMessage(int row) const override;
  void SetLocked(bool locked) override;
  void LockRowsAndBack() override;
  void PressBackButton() override;

  void OnExecDialogInitRuleData();
  void Leave(engine::Node* pressed, std::string scene);

  bool firstPlayFlg = false;
};

void BuildRuleScene(engine::Node& root);

}  // namespace scenes
