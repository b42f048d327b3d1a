/*
 * Drives a list whose rows are switches or actions over one record. BuildRows turns the row
 * descriptions into widgets, and a press comes back as a row id and button id that select the
 * row's handler. Switches only change which button is bright until Save copies the choices into
 * the record. Rows that ask first park their action in confirmDialogExecFunc, which the confirm
 * dialog's buttons either run or drop.
 */
#include "scenes/options/settings_controller.h"

#include "data/utility.h"

namespace scenes {

SettingsController::SettingsController() {
  Receive("OnConfirmDialogOkButton", &SettingsController::OnConfirmDialogOkButton);
  Receive("OnConfirmDialogCancelButton", &SettingsController::OnConfirmDialogCancelButton);
}

SettingsController::GridData SettingsController::SwitchRow(int key, std::string label,
                                                           std::vector<std::string> captions,
                                                           OnButtonExecFunc onChosen) {
  return {key, std::move(label), ConfigButton::BUTTON_TYPE_SELECTABLE, std::move(captions),
          [this, onChosen](ConfigButton& button) {
            OnExecSwitchButton(button);
            if (onChosen) onChosen(button);
          }};
}

SettingsController::GridData SettingsController::ActionRow(std::string label,
                                                           OnDialogExecFunc action) {
  // The key is one the record lacks, so Save and ResetSwitches find no value for this row and pass
  // over it.
  return {data::KkOptionData::NONE,
          std::move(label),
          ConfigButton::BUTTON_TYPE_ONLY,
          {"txt_jikkou"},
          [action](ConfigButton&) { action(); }};
}

SettingsController::GridData SettingsController::AskingRow(std::string label, std::string question,
                                                           OnDialogExecFunc action) {
  return ActionRow(std::move(label), [this, question, action] {
    LockRowsAndBack();
    confirmDialogExecFunc = action;
    confirmDialog->Show(question);
  });
}

void SettingsController::BuildRows(std::vector<GridData> rows) {
  GRID_DATA = std::move(rows);
  for (int id = 0; id < std::ssize(GRID_DATA); ++id) {
    const GridData& row = GRID_DATA[id];
    const int buttonNum = static_cast<int>(row.buttonNames.size());
    std::vector<bool> selectables(buttonNum);
    // The stored value is the index of the bright button: with the captions on and off, a value of
    // 1 yields {false, true} and lights off.
    for (int i = 0; i < buttonNum; ++i) selectables[i] = i == Record().Get(row.saveDataType);
    auto* contents = data::Utility::InstantiatePrefab(configGridConstantsPrefub, grid->GetNode(),
                                                      "Row" + std::to_string(id))
                         .Get<ConfigGridContents>();
    contents->Init(id, row.gridLabel, buttonNum, row.buttonType, row.buttonNames, selectables, this,
                   !HelpMessage(id).empty());
    dicConfigGridContents[id] = contents;
  }
  ArrangeRows();
}

void SettingsController::ReleaseGrid() {
  for (const auto& [id, row] : dicConfigGridContents) {
    row->Release();
    row->GetNode().Destroy();
  }
  // Cleared so that later walks over the rows, such as Save or the collider switch, do not reach
  // destroyed ones.
  dicConfigGridContents.clear();
}

void SettingsController::OnConfigGridInputHelp(int gridId) {
  std::string help = HelpMessage(gridId);
  if (!help.empty()) ShowHelp(GRID_DATA.at(gridId).gridLabel, std::move(help));
}

void SettingsController::OnConfigGridInputButton(int gridId, int buttonId) {
  // Both lookups use at, so an id that BuildRows never handed out throws instead of creating an
  // empty entry.
  GRID_DATA.at(gridId).OnExec(*dicConfigGridContents.at(gridId)->dicConfButton.at(buttonId));
}

void SettingsController::OnExecSwitchButton(const ConfigButton& confButton) {
  dicConfigGridContents.at(confButton.gridId)->Choose(confButton.buttonId);
}

void SettingsController::OnConfirmDialogOkButton() {
  // Copied because closing the dialog empties the member.
  const OnDialogExecFunc action = confirmDialogExecFunc;
  // Closed first, because the action may lock the screen again.
  OnConfirmDialogCancelButton();
  if (action) action();
}

void SettingsController::OnConfirmDialogCancelButton() {
  SetLocked(false);
  confirmDialogExecFunc = nullptr;
  confirmDialog->Hide();
  confirmDialog->label->text.clear();
}

void SettingsController::OnBackKey() {
  // With the question in front, the back key counts as cancel and does not leave the scene.
  if (confirmDialog->GetNode().IsActive()) return OnConfirmDialogCancelButton();
  ListSceneController::OnBackKey();
}

void SettingsController::ChangeGridButtonColiderAll(bool enable) {
  for (const auto& [id, row] : dicConfigGridContents) SetCollidersEnabled(row->GetNode(), enable);
}

void SettingsController::Save() {
  for (const auto& [id, row] : dicConfigGridContents) {
    // Rows without a stored value give null here. A switch with no chosen button keeps the value
    // the record already has.
    if (int* value = Record().paramDic.Find(GRID_DATA[id].saveDataType)) {
      *value = row->Chosen().value_or(*value);
    }
  }
  Record().OnSave();
}

// Works the other way round from Save: the record is reset and stored first, then the buttons
// follow it, so choices not yet saved are lost.
void SettingsController::ResetSwitches() {
  Record().OnSetDefault();
  Record().OnSave();
  for (const auto& [id, row] : dicConfigGridContents) {
    if (const int* value = Record().paramDic.Find(GRID_DATA[id].saveDataType)) row->Choose(*value);
  }
}

}  // namespace scenes
