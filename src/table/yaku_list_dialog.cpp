/*
 * Builds a dialog that lists hands in a scroll view, with a title, a note and a close button
 * around it. Creation takes two steps: `CreateObject` attaches a component to a new node, and
 * `Init` then makes its parts. The methods for depth and touch use those parts, so `Init` must
 * come before them. Depths are passed along as a running value, each call starting from what the
 * one before returned.
 */
#include "table/yaku_list_dialog.h"

#include <fmt/core.h>

#include "ui/koikard_util.h"

namespace table {

using engine::Node;
using engine::Vec3;
using game::YakuManager;

YakuListContainer& YakuListContainer::CreateObject(Node& parent, bool activeFlg) {
  return parent.AddChild("YakuListContainer", Vec3{0}, activeFlg).Add<YakuListContainer>();
}

void YakuListContainer::Init(const YakuManager::YakuDataInfo& yaku) {
  BaseScrollContainer::Init(nullptr);
  const std::string_view unit = YakuManager::YAKU_UNIT_NAME(yaku.yakuType);
  labelName = CreateLabel(GetNode(), LABEL_NAME_PARAM, yaku.name);
  // A hand that grows with extra cards gets a second line. With 1 point and the unit タネ it reads
  // "(1文)" and below it "他のタネ札毎に+1".
  labelMonValue = CreateLabel(GetNode(), LABELMON_PARAM,
                              yaku.canAddPoint && !unit.empty()
                                  ? fmt::format(LABEL_MON_VALUE_ADD_FORMAT, yaku.point, unit)
                                  : fmt::format(LABEL_MON_VALUE_DEFAULT_FORMAT, yaku.point));
  labelInfo = CreateLabel(GetNode(), LABEL_INFO_PARAM, yaku.description);
  AddExampleCards(yaku);
  SetLayer(engine::Layer::Scroll);
}

void YakuListContainer::AddExampleCards(const YakuManager::YakuDataInfo& yaku) {
  const engine::AtlasPtr atlas = ui::KoikardUtil::LoadResourceAtlas("Game");
  // Many cards move closer together to stay within the maximum width: ten get 380 / 10 = 38
  // instead of 70. The division needs a `successNum` above 0.
  const int pitch = std::min(SP_CARD_OFFSET_X, SP_CARD_MAX_WIDTH / yaku.successNum);
  // The example list may be shorter than the number of cards the hand needs, so the smaller count
  // bounds the index.
  const int count = std::min<int>(yaku.successNum, yaku.cards.size());
  for (int i = 0; i < count; ++i) {
    auto& card = ui::CommonZorvSprite::CreateObject(GetNode());
    card.Init(atlas, yaku.cards[i].GetSpName());
    card.GetNode().position = SP_CARD_BASE_POS + Vec3{i * pitch, 0, 0};
    card.GetNode().scale = Vec3{SP_CARD_SCALE};
    spCards.emplace_back(card);
  }
}

int YakuListContainer::SetDepthSp(int depth) {
  for (const auto& card : spCards) depth = card->SetDepth(depth);
  return depth;
}

int YakuListContainer::SetDepthLabel(int depth) {
  // Evaluated from the inside out: name first, then points, then description.
  return labelInfo->SetDepth(labelMonValue->SetDepth(labelName->SetDepth(depth)));
}

YakuListScrollViewer& YakuListScrollViewer::CreateObject(Node& parent, bool activeFlg) {
  return parent.AddChild("YakuListScrollViewer", Vec3{0}, activeFlg).Add<YakuListScrollViewer>();
}

void YakuListScrollViewer::Init(int scrollPanelDepth) {
  BaseScrollViewer::Init(scrollPanelDepth);
  spBg->SetImage("", false);
  spFrame->SetImage("", false);
  for (const auto& yaku : YakuManager::YAKU_DATA_INFO()) {
    auto& row = YakuListContainer::CreateObject(scrollView->GetNode());
    row.Init(yaku);
    containers.emplace_back(row);
  }
  ResetPositionWithScroll();
  SetDepth(0);
}

void YakuListScrollViewer::SetGridSize() {
  grid->cellWidth = SP_BG_DEFAULT_WIDTH;
  // The same constant as the row's `height()`, so that cells and rows stay equally tall.
  grid->cellHeight = YakuListContainer::SP_BG_HEIGHT;
}

int YakuListScrollViewer::SetDepthContainer(int depth) {
  using Row = ui::BaseScrollContainer;
  for (const auto pass :
       {&Row::SetDepthBgSp, &Row::SetDepthIconTex, &Row::SetDepthSp, &Row::SetDepthLabel,
        &Row::SetDepthNumlabel, &Row::SetDepthButtonSp, &Row::SetDepthButtonAdd}) {
    // The call through a base member pointer is still virtual, so the row's own overrides run.
    // With three rows of five cards, all 15 cards get their depths before the first label does.
    for (const auto& row : containers) depth = (*row.*pass)(depth);
  }
  return depth;
}

void YakuListScrollViewer::SetHitEnable(bool enabled) {
  scrollbar->SetHitEnable(enabled);
  for (const auto& row : containers) row->SetHitEnable(enabled);
}

YakuListDialog& YakuListDialog::CreateObject(Node& parent) {
  return parent.AddChild("YakuListDialog").Add<YakuListDialog>();
}

void YakuListDialog::Init(int scrollPanelDepth, std::function<void()> onClose) {
  dialog = CreateFrame(GetNode());
  dialog->SetSize(DIALOG_WIDTH, DIALOG_HEIGHT, false);
  viewer = YakuListScrollViewer::CreateObject(dialog->GetNode());
  viewer->Init(scrollPanelDepth);
  viewer->GetNode().position = VIEWER_DEFAULT_POS;

  labelTitle = CreateLabel(GetNode(), LABEL_TITLE_PARAM, "役 一覧");
  // `SetDepth` and `SetHitEnable` address just the dialog and the viewer. The labels and the
  // button are therefore registered with the dialog, as nothing else here passes them a depth.
  dialog->AddLabel("title", *labelTitle);
  labelInfo = CreateLabel(GetNode(), LABEL_INFO_PARAM, "※表示されている札は一例です");
  dialog->AddLabel("info", *labelInfo);
  // Closing is up to the callback: the button is given `onClose`, and this class does not call
  // `Hide` itself.
  buttonClose = CreateButton(GetNode(),
                             {"YakuListClose", ui::CommonZorvButton::MODORU,
                              app::SoundManager::CANCEL, BUTTON_CLOSE_POS, BUTTON_CLOSE_SCALE},
                             std::move(onClose));
  dialog->AddButton("close", *buttonClose);
  SetDepth(0);
}

void YakuListDialog::Show() {
  GetNode().SetActive(true);
  SetHitEnable(true);
}

void YakuListDialog::Hide(float /*time*/) {
  // The reverse of `Show`: touches go off first, while the node is still active.
  SetHitEnable(false);
  GetNode().SetActive(false);
}

void YakuListDialog::SetHitEnable(bool enabled) {
  dialog->SetClickActionEnableAll(enabled);
  viewer->SetHitEnable(enabled);
}

}  // namespace table
