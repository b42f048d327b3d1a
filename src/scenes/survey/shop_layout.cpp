/*
 * Builds the survey's four dialogs and connects them to the controller. They share one frame with
 * its own backdrop, and their buttons send named messages to the controller's node, where either
 * the controller or its input manager receives them. The review request is built with node names
 * that the controller later looks up by path, so names here and paths there must change together.
 */
#include "scenes/boot/dialog_parts.h"
#include "scenes/survey/shop_controller.h"

namespace scenes {
namespace {

using engine::Node;
using ui::kMainButton;
using ui::kSubButton;

/// Over the title's own dialogs, and under its errors.
constexpr int kSurveyPanel = (ui::kDialogPanel + ui::kErrorPanel) / 2;

ui::Dialog AddSurveyDialog(Node& root, std::string_view name, std::string_view heading,
                           float height) {
  // The panel depth is the midpoint of two others by integer division: 10 and 20 would give 15.
  // The two must lie at least 2 apart, or the survey lands on the dialogs' own depth.
  const ui::Dialog dialog = ui::AddDialog(
      root, name,
      {.heading = heading, .size = {580, height}, .panelDepth = kSurveyPanel, .dim = 0});
  // The title has faded to plain lacquer by now.
  toolkit::AddSprite(dialog.node, "Backdrop",
                     {.atlas = "Backgrounds", .sprite = "menu", .depth = ui::kBackgroundDepth});
  return dialog;
}

/// Fills the dialog's body, and shrinks if it must.
toolkit::Label& AddMessage(const ui::Dialog& dialog, std::string_view text = {}) {
  toolkit::Label& label = ui::AddBody(
      dialog.node, "Label",
      {.text = text, .at = dialog.body.Centre(), .size = dialog.body.Size(), .fontSize = 26});
  label.lineSpacing = 1.45f;
  return label;
}

// Both answers are messages that ShopController receives itself, without the input manager.
Node& AddQuestion(Node& root, Node& target) {
  const ui::Dialog dialog = AddSurveyDialog(root, "ReviewEnjoyDialog", "アンケート", 400);
  AddMessage(dialog, "「コルカ NAVELO」を\n楽しんでいただけていますか？");
  const ButtonAdder button{dialog.node, target};
  button("No", kSubButton, "txt_iie", dialog.LeftButton(), "OnInputButtonEnjoyNo");
  button("Yes", kMainButton, "txt_hai", dialog.RightButton(), "OnInputButtonEnjoyYes");
  return dialog.node;
}

/// The controller fills in the texts and captions.
Node& AddReviewRequest(Node& root, Node& target) {
  const ui::Dialog dialog = AddSurveyDialog(root, "ReviewDialog", " ", 700);
  Node& labels = dialog.node.AddChild("Labels");
  // The heading is renamed and moved because the controller sets it as Labels/SubLabel.
  dialog.heading->GetNode().name = "SubLabel";
  dialog.heading->GetNode().SetParent(labels);
  // Left without text here; OpenReviewDialog writes it before showing the dialog.
  ui::AddBody(labels, "MainLabel", {.at = {0, 116}, .size = {524, 190}}).lineSpacing = 1.5f;

  Node& buttons = dialog.node.AddChild("Buttons");
  const ButtonAdder button{buttons, target};
  // The three captions are those of the first request and are replaced at every opening, so a
  // change belongs in the controller's ReviewRequest constants.
  button("ReviewWriteButton", kMainButton, "txt_review", {0, -46}, "OnButtonReviewWrite",
         kWideButton);
  button("ReviewAfterButton", kSubButton, "txt_atode", {0, -160}, "OnButtonReviewAfter",
         kWideButton);
  button("ReviewNoneButton", kSubButton, "txt_kakanai", {0, -262}, "OnButtonReviewNone",
         kWideButton);
  // Shown in debug mode only; the controller decides this each time it opens the dialog.
  Node& reset = button("Dev_ReviewResetButton", ui::kBlueButton, "", {0, -400}, "OnDevReviewReset",
                       {440, 72});
  // One step above the button's depth, so that the count is drawn over it.
  ui::AddBody(reset, "Label", {.depth = ui::kButtonDepth + 1});
  return dialog.node;
}

}  // namespace

void BuildShopScene(Node& root) {
  // Comes first because every button below needs this node as its target, and the controller must
  // exist to take the references to the dialogs.
  Node& target = root.AddChild("ShopController");
  auto& shop = target.Add<ShopController>();
  shop.reviewEnjoyDialog = AddQuestion(root, target);
  shop.reviewDialog = AddReviewRequest(root, target);

  const ui::Dialog thanks = AddSurveyDialog(root, "ReviewConfirmDialog", "", 440);
  shop.reviewConfirmDialog = thanks.node;
  shop.reviewConfirmLabel = AddMessage(thanks);
  // Both single-button dialogs name their button Confirm, and the message tells them apart: this
  // one continues the survey after the thanks, while OnButtonConfirm runs the stored
  // confirmButtonExec.
  ButtonAdder{thanks.node, target}("Confirm", kMainButton, "txt_kakunin", thanks.OnlyButton(),
                                   "OnButtonReviewConfirm");

  const ui::Dialog message = AddSurveyDialog(root, "MessageDialog", "", 370);
  shop.messageDialog = message.node.Add<ShopMessageDialog>();
  shop.messageDialog->bg = message.plate;
  // Starts empty; the controller sets the text when the write button is pressed.
  shop.messageDialog->label = AddMessage(message);
  shop.messageDialog->buttons = ButtonAdder{message.node, target}(
      "Confirm", kMainButton, "txt_kakunin", message.OnlyButton(), "OnButtonConfirm");
}

}  // namespace scenes
