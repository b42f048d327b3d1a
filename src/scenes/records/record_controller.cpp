/*
 * Fills the records list and answers its help buttons. At start the controller walks the
 * statistics table, asks every row's function for its text once, and makes a prefab copy to show
 * it; the texts are not refreshed afterwards. A help press travels from the row to the controller
 * as the row's id, which is both the index into the table and the key of the fixed help text.
 */
#include "scenes/records/record_controller.h"

#include "app/transition_controller.h"
#include "base/text.h"
#include "data/constants.h"
#include "data/utility.h"
#include "scenes/records/statistics.h"
#include "ui/koikard_util.h"

namespace scenes {
namespace {

constexpr int kWidthBudget = 630;
constexpr float kTextGap = 26;

/// Counts every character as a full square.
int FitValueFontSize(const statistics::RecordnGridData& row, const std::string& value) {
  // A title of 4 characters at size 32 takes 128, leaving 502. A value of 20 characters then gets
  // 502 / 20 = 25, while one of 4 stays at the row's own size. The max keeps an empty value from
  // dividing by zero.
  const int room = kWidthBudget - row.titleFontSize * base::CountCharacters(row.titleText);
  return std::min(row.valueFontSize, room / std::max(1, base::CountCharacters(value)));
}

}  // namespace

RecordGridContents::RecordGridContents() {
  Receive("OnHelpButtonMessage", &RecordGridContents::OnHelpButtonMessage);
}

void RecordGridContents::Init(RecordGridInputListner* newListner, int id, std::string titleText,
                              std::string valueText, int titleTextSize, int valueTextSize) {
  listner = newListner;
  gridId = id;
  titleLabel->text = std::move(titleText);
  titleLabel->fontSize = titleTextSize;
  valueLabel->text = std::move(valueText);
  valueLabel->fontSize = valueTextSize;
  // The value shrinks further rather than touch the label.
  const float room = kRowTextRight - kRowTextLeft - titleLabel->TextSize().x - kTextGap;
  // Measured after the title's text and size are set, since the room depends on both.
  valueLabel->SetSize(static_cast<int>(room), valueTextSize);
}

void RecordGridContents::SetColliderEnable(bool enabled) {
  ui::KoikardUtil::SetHitEnable(help.Get(), enabled);
  ui::KoikardUtil::SetHitEnable(&GetNode(), enabled);
}

void RecordGridContents::OnHelpButtonMessage() {
  // Null until Init has run.
  if (listner) listner->OnRecordGridInputHelp(gridId);
}

void RecordController::WhenStarted() {
  for (const statistics::RecordnGridData& row : statistics::GRID_DATA()) {
    const std::string value = row.getValueFunc();
    auto* contents = data::Utility::InstantiatePrefab(rowPrefab, grid->GetNode(),
                                                      "Row" + std::to_string(row.recordType))
                         .Get<RecordGridContents>();
    // The id is the record type, so a press can find its table entry again.
    contents->Init(this, row.recordType, std::string(row.titleText), value, row.titleFontSize,
                   FitValueFontSize(row, value));
    grids.push_back(contents);
  }
  ArrangeRows();
}

void RecordController::ChangeGridButtonColiderAll(bool enable) {
  for (const auto& row : grids) row->SetColliderEnable(enable);
}

void RecordController::OnRecordGridInputHelp(int gridId) {
  const std::string help = data::KkConstants::RECORD_HELP_MESSAGE(gridId);
  // A row without fixed text opens nothing, even where HelpDetail would have had something to add.
  if (help.empty()) return;
  // Indexing by id relies on the table being in RecordType order.
  const statistics::RecordnGridData& row = statistics::GRID_DATA()[gridId];
  ShowHelp(std::string(row.titleText), help + statistics::HelpDetail(row.recordType));
}

void RecordController::OnBackButton(engine::Node* pressed) {
  ui::DisableButton(pressed);
  app::TransitionController::LoadLevel("Title");
}

}  // namespace scenes
