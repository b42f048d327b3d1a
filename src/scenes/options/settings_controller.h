#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/option_data.h"
#include "scenes/options/config_grid_contents.h"
#include "scenes/options/list_scene.h"

namespace scenes {

/// A list of switches and actions over one record. A choice lives in its row's buttons until
/// `Save` stores it.
class SettingsController : public ListSceneController, public ConfigGridInputListner {
 public:
  using OnButtonExecFunc = std::function<void(ConfigButton& confButton)>;
  using OnDialogExecFunc = std::function<void()>;

  struct GridData {
    /// The record's key; one that the record lacks for a row that stores nothing.
    int saveDataType;
    std::string gridLabel;
    ConfigButton::ButtonType buttonType;
    std::vector<std::string> buttonNames;
    OnButtonExecFunc OnExec;
  };

  void OnConfigGridInputHelp(int gridId) final;
  void OnConfigGridInputButton(int gridId, int buttonId) final;
  void OnConfirmDialogOkButton();
  void OnConfirmDialogCancelButton();

  void Save();
  void ReleaseGrid();

  engine::Template configGridConstantsPrefub;
  engine::Ref<OptionConfirmDialog> confirmDialog;

 protected:
  static constexpr char kResetDone[] = "初期化しました。";

  SettingsController();

  virtual data::SwitchRecord& Record() const = 0;
  /// Empty for a row without help.
  virtual std::string HelpMessage(int row) const = 0;

  /// `onChosen` runs after the pressed button has become the bright one.
  GridData SwitchRow(int key, std::string label,
                     std::vector<std::string> captions = {"txt_on", "txt_off"},
                     OnButtonExecFunc onChosen = {});
  static GridData ActionRow(std::string label, OnDialogExecFunc action);
  /// An action that runs only when its question is answered with OK.
  GridData AskingRow(std::string label, std::string question, OnDialogExecFunc action);

  /// A row's place in the list is its id and the key of its help.
  void BuildRows(std::vector<GridData> rows);
  /// Stores the record's defaults and shows them.
  void ResetSwitches();

  void ChangeGridButtonColiderAll(bool enable) override;
  void OnBackKey() override;

 private:
  void OnExecSwitchButton(const ConfigButton& confButton);

  std::vector<GridData> GRID_DATA;
  std::map<int, engine::Ref<ConfigGridContents>> dicConfigGridContents;
  OnDialogExecFunc confirmDialogExecFunc;
};

/// The common parts of a list scene, the row template and the confirm dialog.
void AddSettingsScene(engine::Node& root, SettingsController& controller,
                      std::string_view headingSprite,
                      std::string_view helpOkMessage = "OnHelpDialogOkButton");
/// The template of the user-name row.
void BuildUserNameRow(engine::Node& row);

}  // namespace scenes
