/*
 * Fits colliders to widgets, finds the panel that governs a node, and steps colour fades that
 * switch themselves off at the end.
 */
#include "toolkit/widget.h"

namespace toolkit {

void Widget::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  if (autoResizeCollider && GetNode().Get<engine::Collider>()) FitCollider();
}

engine::Collider& Widget::FitCollider() {
  auto& collider = GetNode().GetOrAdd<engine::Collider>();
  collider.size = Box().Size();
  collider.center = Box().Centre();
  return collider;
}

const Panel* Panel::Of(const engine::Node& node) {
  const std::vector<Panel*>& panels = All();
  // The outer loop climbs the tree, so the nearest panel wins whatever its place in the list.
  for (const engine::Node* above = &node; above; above = above->Parent()) {
    for (const Panel* panel : panels) {
      if (&panel->GetNode() == above) return panel;
    }
  }
  return nullptr;
}

void ColorTween::Begin(engine::Node& node, float duration, Color to) {
  const std::vector<Widget*> widgets = node.GetInChildren<Widget>();
  if (widgets.empty()) return;
  // A node has one tween, so beginning again replaces the running fade and starts from the colour
  // reached so far.
  auto& tween = node.GetOrAdd<ColorTween>();
  tween.widget = widgets.front();
  tween.from = widgets.front()->color;
  tween.to = to;
  tween.duration = duration;
  tween.time = 0;
  tween.SetEnabled(true);
}

void ColorTween::EachStep() {
  time += engine::kFrameTime;
  // Gives exactly 1 at the end, which the check below relies on, and avoids dividing by a zero
  // duration.
  const float v = time < duration ? time / duration : 1;
  if (widget) {
    widget->color = {std::lerp(from.r, to.r, v), std::lerp(from.g, to.g, v),
                     std::lerp(from.b, to.b, v), std::lerp(from.a, to.a, v)};
  }
  if (v == 1) SetEnabled(false);
}

}  // namespace toolkit
