#include "ui/scroll_list.h"

#include "data/constants.h"
#include "data/utility.h"
#include "toolkit/build.h"
#include "ui/koikard_util.h"
#include "ui/theme.h"

namespace ui {
namespace {

constexpr int kBackgroundInset = 10;
constexpr int kBarInset = 20;
/// The bar is drawn far narrower than a finger.
constexpr float kBarTouchWidth = 40;

CommonZorvSprite& AddSliced(engine::Node& parent, std::string_view atlas, std::string_view name) {
  auto& sprite = CommonZorvSprite::CreateObject(parent);
  sprite.Init(atlas, name);
  sprite.SetSpriteType(toolkit::Sprite::Type::Sliced);
  return sprite;
}

}  // namespace

ScrollBar& ScrollBar::CreateObject(engine::Node& parent, bool activeFlg) {
  return data::Utility::CreateObject<ScrollBar>(parent, activeFlg);
}

void ScrollBar::Init() {
  spBg = AddSliced(GetNode(), "UI", "bar01");
  spFg = AddSliced(GetNode(), "UI", "bar02");
  for (const auto& part : {spBg, spFg}) part->GetSprite().FitCollider().size.x = kBarTouchWidth;
  scrollbar = GetNode().Add<toolkit::ScrollBar>();
  scrollbar->track = spBg->GetSprite();
  scrollbar->thumb = spFg->GetSprite();
  SetLayer(engine::Layer::Scroll);
  SetDepth(0);
}

void ScrollBar::SetHitEnable(bool enabled) {
  for (const auto& part : {spBg, spFg}) KoikardUtil::SetHitEnable(&part->GetNode(), enabled);
}

void ScrollBar::SetHeight(int height) {
  for (const auto& part : {spBg, spFg}) part->SetImageSize(part->width(), height);
}

void ScrollBar::Show(float time) {
  for (const auto& part : {spBg, spFg}) part->Fade(0, 1, time);
}

void ScrollBar::Hide(float time) {
  for (const auto& part : {spBg, spFg}) part->Fade(0, time);
}

toolkit::ScrollBar& AddScrollBar(engine::Node& parent, engine::Vec2 at, float height) {
  ScrollBar& bar = ScrollBar::CreateObject(parent);
  bar.Init();
  bar.GetNode().position = {at, 0};
  bar.SetHeight(static_cast<int>(height));
  bar.SetDepth(kTextDepth);
  return *bar.scrollbar;
}

void BaseScrollContainer::Init(toolkit::ScrollView* scrollView) {
  spBg = AddSliced(GetNode(), "Common", "settei_p");
  spBg->SetImageSize(width(), height());
  SetScrollView(scrollView);
  GetNode().GetOrAdd<engine::Collider>().size = {width(), height()};
}

int BaseScrollContainer::SetDepth(int depth) {
  depth = SetDepthLabel(SetDepthSp(SetDepthIconTex(SetDepthBgSp(depth))));
  return SetDepthButtonAdd(SetDepthButtonSp(SetDepthNumlabel(depth)));
}

void BaseScrollContainer::SetHitEnable(bool enabled) {
  KoikardUtil::SetHitEnable(&GetNode(), enabled);
}

void BaseScrollContainer::SetScrollView(toolkit::ScrollView* scrollView) {
  GetNode().GetOrAdd<toolkit::DragScroll>().scrollView = scrollView;
}

void BaseScrollViewer::Init(int scrollPanelDepth) {
  objScroll = GetNode().AddChild("ObjScroll");
  panelScroll = toolkit::AddPanel(*objScroll, "PanelScroll", scrollPanelDepth);
  panelScroll->clip = PANEL_CLIP_REGION();
  panelFrame = toolkit::AddPanel(*objScroll, "PanelScrollFrame", scrollPanelDepth + 1);
  panelScroll->GetNode().layer = panelFrame->GetNode().layer = engine::Layer::Scroll;

  scrollView = panelScroll->GetNode().Add<toolkit::ScrollView>();
  scrollView->momentumAmount = data::KkConstants::SCROLL_MOMENTUM_AMOUNT;
  grid = panelScroll->GetNode().Add<toolkit::Grid>();
  SetGridSize();

  spBg = AddSliced(*objScroll, "UI", "fade");
  spBg->SetImageSize(width - kBackgroundInset, height - kBackgroundInset);
  spBg->SetColor(engine::kBlack);
  spFrame = AddSliced(panelFrame->GetNode(), "UI", "input_field_frame");
  spFrame->SetImageSize(width, height);

  scrollbar = ScrollBar::CreateObject(panelFrame->GetNode());
  scrollbar->Init();
  scrollbar->GetNode().position = {width / 2 - kBarInset, 0, 0};
  scrollbar->SetHeight(height - kBarInset);
  scrollView->verticalScrollBar = scrollbar->scrollbar;
}

void BaseScrollViewer::SetGridSize() {
  grid->cellWidth = SP_BG_DEFAULT_WIDTH;
  grid->cellHeight = BaseScrollContainer::SP_BG_DEFAULT_HEIGHT;
}

int BaseScrollViewer::SetDepth(int depth) {
  baseDepth = depth;
  return SetDepthFrame(SetDepthContainer(SetDepthContainerBg(depth)));
}

void BaseScrollViewer::ResetPositionWithScroll() {
  ResetPosition();
  scrollView->ResetPosition();
}

}  // namespace ui
