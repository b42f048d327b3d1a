/*
 * Builds the row templates of the settings lists and the scene parts they share. The controller
 * keeps BuildConfigRow as a template, and that row in turn keeps BuildConfigButton, so both run
 * again for each copy made. They set up placeholders only; label, captions and bright button
 * arrive later through Init. AddSettingsScene must therefore run before the controller builds its
 * rows.
 */
#include "data/constants.h"
#include "scenes/options/settings_controller.h"
#include "toolkit/scroll_view.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;

constexpr int kLabelSize = 27;
/// A row puts its label 80 units left of this, or 150 when it has no help button.
constexpr float kLabelAnchorX = kRowTextLeft + 80;
constexpr float kButtonsX = 168;
constexpr float kPressedScale = 0.93f;
constexpr Vec2 kButtonTouch{120, 80};
constexpr Vec2 kNameFieldSize{234, 64};

// The pivot is on the left, so x is where the text begins, whatever its length.
toolkit::Label& AddRowLabel(Node& parent, std::string_view text, float x) {
  return ui::AddHeading(parent, "Label",
                        {.text = text,
                         .at = {x, 0},
                         .pivot = toolkit::Pivot::Left,
                         .fontSize = kLabelSize,
                         .color = ui::kPaper});
}

void BuildConfigButton(Node& node) {
  auto& button = node.Add<ConfigButton>();
  button.bg = toolkit::AddSprite(
      node, "Bg", {.atlas = "Common", .sprite = "settei_button", .depth = kRowDepth});
  button.msg =
      toolkit::AddSprite(node, "Msg", {.atlas = "UI", .sprite = "txt_on", .depth = kRowDepth + 1});
  // The row lines its buttons up by their left edges.
  node.position.x = button.bg->width / 2.f;
  // The touch area has a fixed size of 120 by 80 and does not depend on the button's picture.
  node.Add<engine::Collider>(kButtonTouch);
  node.Add<toolkit::DragScroll>();
  node.Add<toolkit::Button>(nullptr, "OnButtonMessage");
  auto& touches = toolkit::EventListener::Of(node);
  // The node is captured by reference, which holds because the listener belongs to that same node.
  // Letting go sets the scale back to 1.
  touches.onPress = [&node](bool pressed) {
    node.scale = engine::Vec3{pressed ? kPressedScale : 1};
  };
  // After the message, so that switching the effects on is heard and switching them off is not.
  touches.onClick = [] { app::SoundManager::instance().PlaySE(app::SoundManager::DECODE); };
}

void BuildConfigRow(Node& row) {
  AddRowPlate(row);
  auto& contents = row.Add<ConfigGridContents>();
  contents.buttonPrefub = BuildConfigButton;
  contents.help = AddRowHelpButton(row);
  contents.label = AddRowLabel(row.AddChild("Text", {kLabelAnchorX, 0, 0}), "", 0);
  contents.buttons = row.AddChild("Buttons", {kButtonsX, 0, 0});
}

}  // namespace

void AddSettingsScene(Node& root, SettingsController& controller, std::string_view headingSprite,
                      std::string_view helpOkMessage) {
  AddListScene(root, controller, headingSprite, helpOkMessage);
  controller.configGridConstantsPrefub = BuildConfigRow;
  // The controller's own node is the target, as its constructor registers the two messages the
  // dialog's buttons send.
  controller.confirmDialog = AddOptionConfirmDialog(root, controller.GetNode());
}

void BuildUserNameRow(Node& row) {
  AddRowPlate(row);
  AddRowLabel(row, "ユーザ名", -kRowTextRight);
  toolkit::Sprite& field = toolkit::AddSprite(row, "Input",
                                              {.atlas = "UI",
                                               .sprite = "input_field",
                                               .at = {kButtonsX, 0},
                                               .size = kNameFieldSize,
                                               .depth = kRowDepth});
  // Fitting gives the collider the size of the field, 234 by 64; the height is then raised to 80
  // so that it is as easy to hit as the buttons.
  field.FitCollider().size.y = kButtonTouch.y;
  field.GetNode().Add<toolkit::DragScroll>();

  auto& contents = row.Add<ConfigGridUserInfoContents>();
  contents.labelName =
      ui::AddBody(field.GetNode(), "Name",
                  {.size = {kNameFieldSize.x - 28, 30}, .fontSize = 30, .color = ui::kLacquer});
  contents.inputObj = field.GetNode().Add<toolkit::TextField>(*contents.labelName);
  contents.inputObj->characterLimit = data::KkConstants::USER_NAME_SIZE_MAX;
  // The handler outlives this function, so it holds a Ref of its own instead of the local
  // reference.
  contents.inputObj->onSubmit = [self = engine::Ref(contents)] { self->OnSubmitInputEvent(); };
}

}  // namespace scenes
