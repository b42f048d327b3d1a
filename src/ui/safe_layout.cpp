#include "ui/safe_layout.h"

#include "base/log.h"
#include "engine/screen.h"

namespace ui {
namespace {

using toolkit::Pivot;

int HalfRootHeight() { return engine::Screen::Current().rootHeight / 2; }

}  // namespace

int UIMyAnchor::GetTopAnchorY() {
  const int y = std::min(HalfRootHeight(), ANCHOR_TOP_MAX);
  base::LogDebug("GetTopAnchorY h:{} RootH:{} AnchorTop:{}", y, HalfRootHeight(), ANCHOR_TOP_MAX);
  return y;
}

int UIMyAnchor::GetBottomAnchorY() {
  const int y = std::max(-HalfRootHeight(), ANCHOR_BOTTOM_MAX);
  base::LogDebug("GetBottomAnchorY h:{} RootH:{} AnchorBot:{}", y, HalfRootHeight(),
                 ANCHOR_BOTTOM_MAX);
  return y;
}

int UIMyAnchor::GetAnchorCentorGap(bool herfFlg) {
  const int gap = (GetTopAnchorY() + GetBottomAnchorY()) / (herfFlg ? 2 : 1);
  base::LogDebug("GetAnchorCentorGap gap:{} herfFlg:{}", gap, herfFlg);
  return gap;
}

void UIMyAnchor::WhenStarted() {
  // An older anchor has taken its place by now, so even the scene's first picture can be right.
  if (anchor() && anchor()->Serial() < Serial()) EachStep();
}

void UIMyAnchor::EachStep() {
  if (mStart || !anchor()) return;
  mStart = true;
  const Pivot side = anchor()->side;
  const float y = anchor()->GetNode().position.y;
  if (side == Pivot::Center) {
    GetNode().position = {};
  } else if (toolkit::PivotOffset(side).y == 1) {
    if (y > ANCHOR_TOP_MAX) GetNode().position = {0, ANCHOR_TOP_MAX - y, 0};
  } else if (y < ANCHOR_BOTTOM_MAX) {
    GetNode().position = {0, ANCHOR_BOTTOM_MAX - y, 0};
  }
}

engine::Node& AddSafeAnchor(engine::Node& parent, std::string_view name, Pivot side) {
  engine::Node& edge = parent.AddChild("Anchor").Add<toolkit::Anchor>(side).GetNode();
  return edge.AddChild(name).Add<UIMyAnchor>().GetNode();
}

void FrameBar::Build(std::string_view spriteName, Pivot pivot) {
  sp = CommonZorvSprite::CreateObject(GetNode());
  sp->Init("UI_Frame", spriteName);
  sp->SetPivot(pivot);
}

void ExpandTransform::WhenStarted() {
  const engine::Screen& screen = engine::Screen::Current();
  if (auto* widget = GetNode().Get<toolkit::Widget>()) widget->SetSize(screen.width, screen.height);
}

}  // namespace ui
