/*
 * Builds the message, confirm and help dialogs and stretches their plates to fit the text. Each
 * builder lays out the common parts, lets the dialog adopt them, then adds the text and hangs the
 * buttons under the foot node. From then on SetText moves heading and buttons with the edges of
 * the plate. Adopt has to come first, because it creates the foot and records the measurements
 * SetText starts from.
 */
#include "scenes/options/option_dialogs.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

using app::SoundManager;
using engine::Node;

constexpr int kTextSize = 26;
constexpr float kLineSpacing = 1.45f;
/// The free height above and below the text, together.
constexpr float kTextMargins = 52;

ui::Dialog AddParts(Node& parent, std::string_view name, std::string_view heading,
                    int panelDepth = ui::kDialogPanel) {
  return ui::AddDialog(parent, name, {.heading = heading, .panelDepth = panelDepth});
}

toolkit::Label& AddText(const ui::Dialog& parts) {
  toolkit::Label& label = ui::AddBody(
      parts.node, "Text",
      {.at = parts.body.Centre(), .size = {parts.body.Size().x, 0}, .fontSize = kTextSize});
  label.lineSpacing = kLineSpacing;
  return label;
}

void AddOkButton(Node& foot, engine::Vec2 at, std::string_view message, Node& target) {
  ui::AddButton(foot, "Ok",
                {.look = ui::kMainButton,
                 .caption = "txt_ok",
                 .at = at,
                 .message = message,
                 .target = target,
                 .sound = SoundManager::DECODE});
}

}  // namespace

void FittedDialog::Adopt(const ui::Dialog& parts) {
  plate = parts.plate;
  plainHeight = plate->height;
  plainRoom = parts.body.Size().y;
  top = parts.node.AddChild("Top");
  foot = parts.node.AddChild("Foot");
  // Without a heading the top node stays empty, and moving it later shows nothing.
  if (!parts.heading) return;
  parts.heading->GetNode().SetParent(*top);
  parts.node.Find("Rule")->SetParent(*top);
}

void FittedDialog::SetText(toolkit::Label& label, std::string text) {
  label.text = std::move(text);
  // Growth is measured against the plain layout, not the current one, so a shorter text shrinks
  // the plate again. With 200 units of plain room, a text 261 high needs 261 + 52 - 200 = 113
  // more; half rounds up to 57, the plate grows by 114, and heading and buttons move 57 outwards.
  const float growth = std::max(0.f, label.TextSize().y + kTextMargins - plainRoom);
  const int half = static_cast<int>(std::ceil(growth / 2));
  plate->height = plainHeight + 2 * half;
  top->position.y = half;
  foot->position.y = -half;
}

OptionMessageDialog::OptionMessageDialog() {
  Receive("OnClickEventConfirm", &OptionMessageDialog::OnClickEventConfirm);
}

void OptionMessageDialog::OnClickEventConfirm() {
  // The member is emptied before the action runs, so an action that sets a new one does not have
  // it wiped afterwards.
  if (const auto action = std::exchange(onClickConfirm, nullptr)) action();
  Hide();
}

void OptionConfirmDialog::Show(std::string question) {
  SetText(*label, std::move(question));
  GetNode().SetActive(true);
}

void OptionHelpDialog::Show(std::string title, std::string body) {
  mainLabel->text = std::move(title);
  SetText(*subLabel, std::move(body));
  GetNode().SetActive(true);
}

OptionMessageDialog& AddOptionMessageDialog(Node& parent, int panelDepth) {
  const ui::Dialog parts = AddParts(parent, "MessageDialog", "", panelDepth);
  auto& dialog = parts.node.Add<OptionMessageDialog>();
  dialog.Adopt(parts);
  dialog.labelMessage = AddText(parts);
  // The button reports to the dialog's own node, whereas the confirm and help dialogs send their
  // messages to a target given by the caller.
  AddOkButton(*dialog.foot, parts.OnlyButton(), "OnClickEventConfirm", parts.node);
  return dialog;
}

OptionConfirmDialog& AddOptionConfirmDialog(Node& parent, Node& target) {
  const ui::Dialog parts = AddParts(parent, "ConfirmDialog", "確認");
  auto& dialog = parts.node.Add<OptionConfirmDialog>();
  dialog.Adopt(parts);
  dialog.label = AddText(parts);
  ui::AddButton(*dialog.foot, "Cancel",
                {.caption = "txt_cancel",
                 .at = parts.LeftButton(),
                 .message = "OnConfirmDialogCancelButton",
                 .target = target,
                 .sound = SoundManager::CANCEL});
  AddOkButton(*dialog.foot, parts.RightButton(), "OnConfirmDialogOkButton", target);
  return dialog;
}

OptionHelpDialog& AddOptionHelpDialog(Node& parent, Node& target, std::string_view okMessage) {
  const ui::Dialog parts = AddParts(parent, "HelpDialog", "お知らせ");
  auto& dialog = parts.node.Add<OptionHelpDialog>();
  dialog.Adopt(parts);
  // The title is the heading itself, which Adopt has already put under the top node, so it rises
  // with the plate when the text is long.
  dialog.mainLabel = parts.heading;
  dialog.subLabel = AddText(parts);
  AddOkButton(*dialog.foot, parts.OnlyButton(), okMessage, target);
  return dialog;
}

}  // namespace scenes
