/*
 * Draws a centred row of page dots, lights the one in view, and shows the two arrow buttons only
 * when there is more than one page.
 */
#include "scenes/collection/page_icon_manager.h"

#include "ui/theme.h"

namespace scenes {
namespace {

constexpr float kPitch = 40;
/// More dots than this shrink to the same width.
constexpr float kMostAtFullSize = 11;
constexpr char kLitDot[] = "item_page1", kDot[] = "item_page2";

}  // namespace

void PageIconManager::Init(int iconNum, int activeIndex) {
  ReleaseIcons();
  const bool turnable = iconNum > 1;
  buttonLeft->SetActive(turnable);
  buttonRight->SetActive(turnable);
  if (!turnable) return;

  // Up to 11 dots keep full size. With 22 the scale is 0.5 and the pitch 20, so the row is about
  // as wide as 11 full dots.
  const float scale = std::min(1.f, kMostAtFullSize / iconNum);
  for (int i = 0; i < iconNum; ++i) {
    icons.emplace_back(toolkit::AddSprite(GetNode(), "Dot",
                                          {.atlas = "Collection",
                                           .sprite = kDot,
                                           .at = {scale * kPitch * i, 0},
                                           .depth = ui::kTextDepth}));
    icons.back()->GetNode().scale *= scale;
  }
  // The dots run right from 0, so the node moves back by half: three dots end at 80 and the node
  // goes to -40.
  GetNode().position.x = -icons.back()->GetNode().position.x / 2;
  SetActive(activeIndex);
}

void PageIconManager::SetActive(int activeIndex) {
  for (int i = 0; i < std::ssize(icons); ++i) {
    icons[i]->SetSpriteName(i == activeIndex ? kLitDot : kDot);
  }
}

void PageIconManager::ReleaseIcons() {
  for (const auto& icon : std::exchange(icons, {})) icon->GetNode().Destroy();
}

}  // namespace scenes
