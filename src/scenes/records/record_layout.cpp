/*
 * Builds the scene's node tree and gives the controller a function that builds one row, to be used
 * once per statistic.
 */
#include "scenes/records/record_controller.h"

namespace scenes {
namespace {

void BuildRecordRow(engine::Node& row) {
  AddRowPlate(row);
  auto& contents = row.Add<RecordGridContents>();
  contents.help = AddRowHelpButton(row);
  contents.titleLabel = ui::AddHeading(
      row, "Title", {.at = {kRowTextLeft, 0}, .pivot = toolkit::Pivot::Left, .color = ui::kPaper});
  contents.valueLabel =
      ui::AddHeading(row, "Value", {.at = {kRowTextRight, 0}, .pivot = toolkit::Pivot::Right});
  // Lets the value give way when Init narrows the label to the room beside the title.
  contents.valueLabel->overflow = toolkit::Label::Overflow::Shrink;
}

}  // namespace

void BuildRecordScene(engine::Node& root) {
  auto& controller = root.AddChild("RecordController").Add<RecordController>();
  AddListScene(root, controller, "heading_record");
  controller.rowPrefab = BuildRecordRow;
}

}  // namespace scenes
