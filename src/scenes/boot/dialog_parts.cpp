/*
 * Supplies the captioned fields and the buttons that several dialogs are built from. AddInput and
 * AddValue both start with AddField, which draws the field and its caption; the first then makes
 * the field editable, the second only lays a label over it. ButtonAdder keeps the parent and the
 * target, and picks the press sound from the caption.
 */
#include "scenes/boot/dialog_parts.h"

namespace scenes {
namespace {

constexpr engine::Vec2 kFieldSize{kFieldWidth, 72};
// Leaves a margin inside the field: (440 - 400) / 2 = 20 at each side and (72 - 56) / 2 = 8 above
// and below.
constexpr engine::Vec2 kFieldTextSize{kFieldWidth - 40, 56};

toolkit::Sprite& AddField(engine::Node& parent, std::string_view name, std::string_view sprite,
                          std::string_view caption, float y) {
  toolkit::Sprite& field = toolkit::AddSprite(parent, name,
                                              {.atlas = "UI",
                                               .sprite = sprite,
                                               .at = {0, y},
                                               .size = kFieldSize,
                                               .depth = ui::kPlateDepth + 1});
  // Placed relative to the field's centre. With a width of 440 the x is 4 - 220 = -216, just
  // inside the left edge, and the y of 56 is 20 above the top edge at 36.
  ui::AddBody(field.GetNode(), "Caption",
              {.text = caption,
               .at = {4 - kFieldWidth / 2, 56},
               .pivot = toolkit::Pivot::Left,
               .fontSize = 22,
               .color = ui::kFadedPaper});
  return field;
}

}  // namespace

toolkit::TextField& AddInput(engine::Node& parent, std::string_view name, std::string_view caption,
                             float y, int characterLimit) {
  toolkit::Sprite& field = AddField(parent, name, "input_field", caption, y);
  // Gives the field a touch area of its own size. InheritExecDialog also fetches this collider to
  // lock the input.
  field.FitCollider();
  toolkit::Label& label = ui::AddBody(
      field.GetNode(), "Label", {.size = kFieldTextSize, .fontSize = 32, .color = ui::kLacquer});
  auto& input = field.GetNode().Add<toolkit::TextField>(label);
  input.characterLimit = characterLimit;
  return input;
}

// The label hangs on `parent` beside the field, not inside it, so it repeats the field's y. The
// plain name goes to the label and the field gets a suffix: "LabelName" lies over
// "LabelNameField".
toolkit::Label& AddValue(engine::Node& parent, std::string_view name, std::string_view caption,
                         float y) {
  AddField(parent, std::string(name) + "Field", "panel", caption, y);
  return ui::AddBody(
      parent, name, {.at = {0, y}, .size = kFieldTextSize, .fontSize = 36, .color = ui::kPaleGold});
}

engine::Node& ButtonAdder::operator()(std::string_view name, const ui::ButtonLook& look,
                                      std::string_view caption, engine::Vec2 at,
                                      std::string_view message, engine::Vec2 size) const {
  // The caption is a sprite name and is compared exactly. A button that backs out under another
  // caption gets the normal sound unless that caption is added here.
  const bool backsOut = caption == "txt_modoru" || caption == "txt_cancel";
  return ui::AddButton(parent, name,
                       {.look = look,
                        .caption = caption,
                        .at = at,
                        .size = size,
                        .message = message,
                        .target = target,
                        .sound = backsOut ? app::SoundManager::CANCEL : app::SoundManager::DECODE})
      .GetNode();
}

}  // namespace scenes
