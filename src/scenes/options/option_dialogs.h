#pragma once

#include <functional>
#include <string>

#include "ui/theme.h"

/// The small dialogs of the list scenes. Each is shown and hidden by its node, and starts hidden.
namespace scenes {

/// A dialog whose plate is as high as its text needs.
class FittedDialog : public engine::Component {
 public:
  /// For the layout: takes charge of the plate and the heading.
  void Adopt(const ui::Dialog& parts);
  void Hide() { GetNode().SetActive(false); }

  /// Keeps its distance from the plate's lower edge; the buttons go under it.
  engine::Ref<engine::Node> foot;

 protected:
  void SetText(toolkit::Label& label, std::string text);

 private:
  engine::Ref<toolkit::Sprite> plate;
  engine::Ref<engine::Node> top;
  /// The plate's height as laid out, and how much of that is free for text.
  int plainHeight = 0;
  float plainRoom = 0;
};

/// A message with one button.
class OptionMessageDialog final : public FittedDialog {
 public:
  OptionMessageDialog();

  void SetMessage(std::string message) { SetText(*labelMessage, std::move(message)); }
  void SetClickAction(std::function<void()> action) { onClickConfirm = std::move(action); }
  void OnClickEventConfirm();

  engine::Ref<toolkit::Label> labelMessage;
  /// Runs once.
  std::function<void()> onClickConfirm;
};

/// A question; its buttons send "OnConfirmDialogOkButton" and "OnConfirmDialogCancelButton".
class OptionConfirmDialog final : public FittedDialog {
 public:
  void Show(std::string question);

  engine::Ref<toolkit::Label> label;
};

/// A title and a text, with one button.
class OptionHelpDialog final : public FittedDialog {
 public:
  void Show(std::string title, std::string body);

  engine::Ref<toolkit::Label> mainLabel, subLabel;
};

using RuleConfirmDialog = OptionConfirmDialog;
using RuleHelpDialog = OptionHelpDialog;

OptionMessageDialog& AddOptionMessageDialog(engine::Node& parent,
                                            int panelDepth = ui::kDialogPanel);
OptionConfirmDialog& AddOptionConfirmDialog(engine::Node& parent, engine::Node& target);
OptionHelpDialog& AddOptionHelpDialog(engine::Node& parent, engine::Node& target,
                                      std::string_view okMessage);

}  // namespace scenes
