/*
 * Lays rows of labels, buttons and text fields down the screen from a description handed to Show.
 * Show stores each description but rebuilds the nodes only when its looks differ, and a click
 * finds its action in the rows stored at that moment. A caller can therefore call Show in every
 * step without disturbing a text field in use.
 */
#include "scenes/ad_sample/control_rows.h"

#include "ui/theme.h"

namespace scenes {
namespace {

using engine::Vec2;
using Kind = Control::Kind;

// The screen is laid out on 320 x 480 units of its own, stretched over the root.
constexpr Vec2 kLayout{320, 480};
constexpr float kTopSpace = 100, kSpace = 10;
constexpr float kLabelHeight = 12, kButtonHeight = 31;

// In units of the root.
constexpr int kFontSize = 24;
constexpr float kLineHeight = 28, kTextInset = 16;

// Moves the origin from the top left to the centre and turns y upwards: {0, 0} becomes minus half
// the width and plus half the height, and {160, 240} becomes {0, 0}.
Vec2 ToRoot(Vec2 point) {
  const engine::Screen& screen = engine::Screen::Current();
  return (point / kLayout - 0.5f) * Vec2{screen.rootWidth, -screen.rootHeight};
}

}  // namespace

void ControlRows::Show(std::vector<Row> newRows) {
  const bool changed = rows != newRows;
  // Stored even when nothing looks different, because the actions may be new.
  rows = std::move(newRows);
  if (changed) Rebuild();
}

void ControlRows::Rebuild() {
  if (view) view->Destroy();
  view = GetNode().AddChild("Rows");
  // The old field belonged to the destroyed view; AddControl sets this again if the new rows have
  // one.
  field = nullptr;
  float bottom = kTopSpace;
  for (size_t row = 0; row < rows.size(); ++row) {
    // The last control decides, so a label followed by buttons still gets a button's height and
    // gap. A row must not be empty.
    const bool isText = rows[row].back().kind == Kind::Label;
    const float top = isText ? bottom : bottom + kSpace;
    bottom = top + (isText ? kLabelHeight : kButtonHeight);
    // Adding one gap to the width lets the last column end at the edge: two columns have a pitch
    // of 165 and are 155 wide, so the second runs from 165 to 320.
    const float pitch = (kLayout.x + kSpace) / rows[row].size();
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const float left = pitch * column;
      AddControl(row, column, {ToRoot({left, bottom}), ToRoot({left + pitch - kSpace, top})});
    }
  }
}

void ControlRows::AddControl(size_t row, size_t column, engine::Rect box) {
  const Control& control = rows[row][column];
  const ui::TextOptions text{.text = control.text,
                             .at = {box.min.x + kTextInset, box.Centre().y},
                             .size = {box.Size().x - kTextInset, kLineHeight},
                             .pivot = toolkit::Pivot::Left,
                             .fontSize = kFontSize,
                             .color = engine::kBlack};
  if (control.kind == Kind::Label) {
    ui::AddBody(*view, "Label", text);
  } else if (control.kind == Kind::Field) {
    toolkit::Sprite& paper = toolkit::AddSprite(
        *view, "Field",
        {.atlas = "UI", .sprite = "input_field", .at = box.Centre(), .size = box.Size()});
    paper.FitCollider();
    field = paper.GetNode().Add<toolkit::TextField>(ui::AddBody(*view, "FieldText", text));
    field->SetValue(control.text);
  } else {
    const toolkit::ImageButton& button = ui::AddButton(
        *view, control.text,
        {.look = control.kind == Kind::ChosenButton ? ui::kMainButton : ui::kSubButton,
         .text = control.text,
         .at = box.Centre(),
         .size = box.Size()});
    // Looked up at the click: rows that look the same may have come to mean something else.
    toolkit::EventListener::Of(button.GetNode()).onClick = [this, row, column] {
      rows[row][column].action();
    };
  }
}

}  // namespace scenes
