/*
 * Assembles the pause menu from a frame, a title, keyed rows and a back button, and fits the frame
 * to its contents. Init must come first, because adding a row, laying out and ordering depths all
 * use the parts it creates. Each new row triggers a fresh layout and a fresh run of depths from
 * baseDepth.
 */
#include "table/game_menu_dialog.h"

namespace table {
namespace {

constexpr int kWidth = 640;

}  // namespace

GameMenuDialog& GameMenuDialog::CreateObject(engine::Node& parentObj, bool activeFlg) {
  return parentObj.AddChild("GameMenuDialog", engine::Vec3{0}, activeFlg).Add<GameMenuDialog>();
}

void GameMenuDialog::Init(std::function<void()> onBack) {
  dialog = CreateFrame(GetNode());
  titleLabel = CreateLabel(GetNode(), TITLE_LABEL_PARAM, "メニュー");
  dialog->AddLabel("title", *titleLabel);
  backButton = CreateButton(GetNode(),
                            {.name = "MenuBack",
                             .caption = ui::CommonZorvButton::MODORU,
                             .sound = app::SoundManager::CANCEL,
                             .scale = BUTTON_SCALE},
                            std::move(onBack));
  dialog->AddButton("back", *backButton);
  AdjustDialogSizeAndPos();
  SetDepth(baseDepth);
}

void GameMenuDialog::AddContainer(const std::string& key, GameMenuContainer& container) {
  // Tested before the row is reparented, so a rejected row keeps its parent.
  if (dicContainer.Find(key)) return;
  container.GetNode().SetParent(dialog->GetNode());
  dicContainer[key] = container;
  AdjustDialogSizeAndPos();
  SetDepth(baseDepth);
}

GameMenuContainer* GameMenuDialog::GetContainer(const std::string& key) const {
  return dicContainer.ValueOr(key).Get();
}

void GameMenuDialog::AdjustDialogSizeAndPos() {
  const int titleHeight = TITLE_LABEL_PARAM.height;
  const float backHeight = backButton->bgSp->height() * BUTTON_SCALE;
  // The three margins lie above the title, below it and below the back button; each active row
  // brings one more.
  float total = titleHeight + backHeight + 3 * MARGIN_SIZE;
  for (const auto& [key, row] : dicContainer) {
    if (row->GetNode().IsActive()) total += row->containerHeight + MARGIN_SIZE;
  }
  dialog->SetSize(kWidth, static_cast<int>(std::ceil(total)), false);

  // Places items from the top edge down, with the frame's centre at 0. With two rows of 60 and a
  // back button 80 high after scaling, the total is 370: the title lands at 138, the rows at 61
  // and -24, the button at -119.
  float y = total / 2 - MARGIN_SIZE;
  // Half heights are whole numbers, so the title's 45 counts as 44 and the spare unit falls to the
  // bottom margin.
  const auto place = [&y](const Component& item, int halfHeight) {
    item.GetNode().position = {0, y - halfHeight, 0};
    y -= 2 * halfHeight + MARGIN_SIZE;
  };
  place(*titleLabel, titleHeight / 2);
  for (const auto& [key, row] : dicContainer) {
    // Must use the same test as the sum above, or the items would not fill the frame evenly.
    if (row->GetNode().IsActive()) place(*row, row->containerHeight / 2);
  }
  place(*backButton, backHeight / 2);
}

int GameMenuDialog::SetDepth(int depth) {
  // Kept so that AddContainer can repeat the numbering with the new row included.
  baseDepth = depth;
  // Runs one depth setter over all rows and hands each result to the next row.
  const auto rows = [this](int (GameMenuContainer::*setter)(int), int next) {
    for (const auto& [key, row] : dicContainer) next = (*row.*setter)(next);
    return next;
  };
  depth = dialog->SetDepthAddLabel(dialog->SetDepthDialog(depth));
  depth = rows(&GameMenuContainer::SetDepthText, depth);
  depth = dialog->SetDepthAddButtonBg(dialog->SetDepthAddSp(depth));
  depth = rows(&GameMenuContainer::SetDepthButtonBg, depth);
  // The argument is evaluated first, so the dialog's own captions are numbered before those of the
  // rows.
  return rows(&GameMenuContainer::SetDepthButtonText, dialog->SetDepthAddButtonText(depth));
}

void GameMenuDialog::SetClickActionEnable(bool enabled) {
  dialog->SetClickActionEnableAll(enabled);
  for (const auto& [key, row] : dicContainer) row->SetClickActionEnable(enabled);
}

void GameMenuDialog::Show() {
  GetNode().SetActive(true);
  SetClickActionEnable(true);
}

void GameMenuDialog::Hide() {
  // Clicks are shut off while the node is still active; Show goes the opposite way.
  SetClickActionEnable(false);
  GetNode().SetActive(false);
}

}  // namespace table
