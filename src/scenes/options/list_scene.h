#pragma once

#include <string>

#include "scenes/options/option_dialogs.h"
#include "toolkit/placement.h"

/// What the options, rules and records scenes have in common: a heading, a scrolling list of rows,
/// a back button and a help dialog.
namespace scenes {

class ListSceneController : public engine::SceneController {
 public:
  virtual void OnBackButton(engine::Node* pressed) = 0;
  void OnHelpDialogOkButton();

  engine::Ref<engine::Node> panel, scrollbar, buttonBack;
  engine::Ref<toolkit::Grid> grid;
  engine::Ref<OptionHelpDialog> helpDialog;

 protected:
  ListSceneController();

  /// Keeps touches from the list and the exits while a dialog is in front.
  virtual void SetLocked(bool locked);
  /// Keeps touches from the list and the back button only, while the scene asks about a row or
  /// reports what it did. `SetLocked(false)` unlocks.
  virtual void LockRowsAndBack() { ListSceneController::SetLocked(true); }
  virtual void ChangeGridButtonColiderAll(bool enable) = 0;
  /// Closes the dialog in front, or else presses the back button.
  virtual void OnBackKey();
  /// The back key's work while no dialog is in front.
  virtual void PressBackButton();

  /// Locks the screen until the dialog is closed.
  void ShowHelp(std::string title, std::string body);
  /// The same dialog, for what a row did: it locks the rows and the back button only.
  void ShowNotice(std::string title, std::string body);
  /// Stacks the rows under `grid` and scrolls to the first.
  void ArrangeRows();

  static void SetCollidersEnabled(const engine::Node& tree, bool enabled);
};

/// Across a row: its help button, where its label starts, and where its contents end.
inline constexpr float kRowHelpX = -252, kRowTextLeft = -208, kRowTextRight = 278;
inline constexpr int kRowDepth = 1;

/// The height at which the buttons of the foot bar stand.
float ExitButtonY();

/// Lays the common parts out, and hands them to the controller.
void AddListScene(engine::Node& root, ListSceneController& controller,
                  std::string_view headingSprite,
                  std::string_view helpOkMessage = "OnHelpDialogOkButton");

/// Makes a node a row of the list: gives it its plate, which drags the list.
void AddRowPlate(engine::Node& row);
/// The button sends "OnHelpButtonMessage" to the row.
engine::Node& AddRowHelpButton(engine::Node& row);

}  // namespace scenes
