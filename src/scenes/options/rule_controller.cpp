/*
 * Runs the rule scene: four switches over the rule record and a row that resets them. WhenStarted
 * builds the rows and decides between the back button and the start and title pair. Every way out
 * goes through Leave, which stores the choices before the next scene loads.
 */
#include "scenes/options/rule_controller.h"

#include "app/transition_controller.h"
#include "data/common_data.h"
#include "data/constants.h"
#include "data/flash_data.h"

namespace scenes {

using data::KkFlashData;
using data::KkRuleData;

RuleController::RuleController() {
  Receive("OnButtonStart", &RuleController::OnButtonStart);
  Receive("OnButtonTitle", &RuleController::OnButtonTitle);
  Receive("OnDialogOkButton", &RuleController::OnDialogOkButton);
  Receive("OnDialogExecButton", &RuleController::OnDialogExecButton);
  Receive("OnDialogCancelButton", &RuleController::OnDialogCancelButton);
}

void RuleController::WhenStarted() {
  BuildRows(std::vector<RuleGridData>{
      SwitchRow(KkRuleData::HANAMI, "花見で一杯"),
      SwitchRow(KkRuleData::TUKIMI, "月見で一杯"),
      SwitchRow(KkRuleData::KUTTUKI, "くっつき"),
      SwitchRow(KkRuleData::TESHI, "手四"),
      AskingRow("ルール初期化", "ルールを初期化します。\r\nよろしいですか？",
                [this] { OnExecDialogInitRuleData(); }),
  });
  const bool hasPlayed = data::KkDataManager::instance().commonData().firstPlayFlg;
  // The marker is erased only if no game has been played yet, because && stops early otherwise.
  // erase returns how many entries it removed, so a result above 0 means the marker was there; it
  // is used up by this, and a later visit without it gets the back button.
  firstPlayFlg =
      !hasPlayed && KkFlashData::instance().kvs.erase(KkFlashData::TITLE_START_GAME_BUTTON) > 0;
  buttonBack->SetActive(!firstPlayFlg);
  buttonStart->SetActive(firstPlayFlg);
  buttonTitle->SetActive(firstPlayFlg);
}

data::SwitchRecord& RuleController::Record() const {
  return data::KkDataManager::instance().ruleData();
}

std::string RuleController::HelpMessage(int row) const {
  return data::KkConstants::RULE_HELP_MESSAGE(row);
}

void RuleController::SetLocked(bool locked) {
  SettingsController::SetLocked(locked);
  for (const auto& exit : {buttonStart, buttonTitle}) {
    exit->Get<toolkit::ImageButton>()->SetClickable(!locked);
  }
  // Puts the exits back level with the list, undoing the raise made in LockRowsAndBack.
  exits->depth = panel->Get<toolkit::Panel>()->depth;
}

void RuleController::LockRowsAndBack() {
  SettingsController::LockRowsAndBack();
  // Over the dialog's dimmer, which would both shade them and keep the finger from them.
  if (firstPlayFlg) exits->depth = ui::kDialogPanel + 1;
}

// In the first play the title button stands for the back button.
void RuleController::PressBackButton() {
  // While the title button is hidden or locked its collider is not live, and the key falls through
  // to the ordinary back button.
  if (buttonTitle->Get<engine::Collider>()->IsLive()) return OnButtonTitle(buttonTitle.Get());
  SettingsController::PressBackButton();
}

void RuleController::OnExecDialogInitRuleData() {
  ShowNotice("ルール設定", kResetDone);
  ResetSwitches();
}

void RuleController::OnBackButton(engine::Node* pressed) {
  Leave(pressed, app::TransitionController::prevScene());
}

void RuleController::Leave(engine::Node* pressed, std::string scene) {
  ui::DisableButton(pressed);
  // Must come before ReleaseGrid: the choices are read from the rows, and once those are gone
  // there is nothing left to store.
  Save();
  ReleaseGrid();
  app::TransitionController::LoadLevel(std::move(scene));
}

}  // namespace scenes
