/*
 * Puts the live widgets into one back-to-front order and paints them, and finds the collider that
 * a touch hits. Both paths take panel depth, alpha and clip from `SurroundingsOf` and compare the
 * same `Order` key, so touching follows the stacking that is drawn. Positions stay in root units
 * until `BuildDrawList` hands the painter a transform to pixels.
 */
#include "toolkit/stage.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/screen.h"
#include "toolkit/painter.h"
#include "toolkit/touch.h"

namespace toolkit {
namespace {

// Compared field by field in this sequence, so moving a field changes the stacking. Under one
// camera, panel 1 with depth 0 comes after panel 0 with depth 50.
struct Order {
  int camera, panel, depth;
  uint64_t serial;

  auto operator<=>(const Order&) const = default;
};

struct Placed {
  Order order;
  const Widget* widget;
  Surroundings surroundings;
};

/// Kept between frames, so that a frame allocates nothing.
struct Arrangement {
  std::vector<Placed> placed;
};

int CameraDepth(const engine::Node& node) {
  const engine::Camera* camera = engine::Camera::Of(node.layer);
  return camera ? camera->depth : 0;
}

// The result is the shared list, which the next call clears. Code that runs while it is being
// walked, such as a `Paint`, must not arrange again.
const std::vector<Placed>& Arrange() {
  std::vector<Placed>& placed = engine::Singleton<Arrangement>().placed;
  placed.clear();
  for (const Widget* widget : Widget::All()) {
    const engine::Node& node = widget->GetNode();
    const Surroundings around = SurroundingsOf(node);
    placed.push_back(
        {{CameraDepth(node), around.panelDepth, widget->depth, widget->Serial()}, widget, around});
  }
  // This sort is not stable; the serial in the key keeps widgets of equal depth from swapping
  // places between frames.
  std::ranges::sort(placed, {}, &Placed::order);
  return placed;
}

// Without a widget of its own, a node whose child widgets have depths 3 and 7 counts as 3.
int TouchDepth(const engine::Node& node) {
  if (const Widget* own = node.Get<Widget>()) return own->depth;
  const std::vector<Widget*> below = node.GetInChildren<Widget>();
  return below.empty() ? 0 : std::ranges::min(below, {}, &Widget::depth)->depth;
}

// Rounds the edges, not the size, so clips that share an edge still meet: 10.4 to 20.6 becomes 10
// to 21.
Rect OnWholePixels(const Rect& r) {
  return {{std::round(r.min.x), std::round(r.min.y)}, {std::round(r.max.x), std::round(r.max.y)}};
}

// The panel must have a clip. Pixels count downwards, so the top edge comes first: on a 600 pixel
// high screen at scale 1, an unmoved clip from -100 to 100 with `softTop` 20 gives 200, 220, 400,
// 400.
SoftEdges SoftEdgesOf(const Panel& panel, const engine::Transform& rootToPixels) {
  const engine::Transform toPixels = rootToPixels * panel.GetNode().ToWorld();
  const Rect& clip = *panel.clip;
  const Rect outer = toPixels.Bounds(clip);
  const Rect inner = toPixels.Bounds(
      {{clip.min.x, clip.min.y + panel.softBottom}, {clip.max.x, clip.max.y - panel.softTop}});
  return {outer.min.y, inner.min.y, inner.max.y, outer.max.y};
}

}  // namespace

void Install() {
  engine::Input::Current().router = [](const engine::InputEvent& event) {
    engine::Singleton<TouchRouter>().Route(event);
  };
}

Surroundings SurroundingsOf(const engine::Node& node) {
  const engine::Screen& screen = engine::Screen::Current();
  Surroundings around{
      .clip = {screen.ToWorld({0, 0}), screen.ToWorld({screen.width, screen.height})}};
  const Panel* panel = Panel::Of(node);
  if (panel) around.panelDepth = panel->depth;
  while (panel) {
    const engine::Node& holder = panel->GetNode();
    around.alpha *= panel->alpha;
    if (panel->clip) {
      around.clip = around.clip.Cut(holder.ToWorld().Bounds(*panel->clip));
      if (!around.softPanel && panel->softTop + panel->softBottom > 0) around.softPanel = panel;
    }
    // Goes on from the parent, since asking for the holder's own panel would find the same one
    // forever.
    panel = holder.Parent() ? Panel::Of(*holder.Parent()) : nullptr;
  }
  return around;
}

void BuildDrawList(engine::DrawList& list) {
  const engine::Screen& screen = engine::Screen::Current();
  const float scale = screen.PixelsPerUnit();
  // Flips y and moves the origin to the middle: at scale 2 on 1280 by 720, the point (100, 50)
  // lands on (840, 260).
  const engine::Transform toPixels{
      {scale, 0}, {0, -scale}, Vec2{screen.width, screen.height} / 2.f};
  list.Clear();
  engine::Provided<engine::Fonts>().BeginFrame();
  for (const auto& [order, widget, around] : Arrange()) {
    if (widget->color.a * around.alpha <= 0) continue;
    const engine::Transform toWorld = widget->GetNode().ToWorld();
    // The margin keeps outlines and shadows that reach over a widget's edge.
    const Rect bounds = toWorld.Bounds(widget->Box());
    const Rect reach{bounds.min - 8.f, bounds.max + 8.f};
    if (toWorld.Determinant() == 0 || !reach.Overlaps(around.clip)) continue;
    // Clips that do not meet can leave an empty rectangle, which the margin above could still
    // reach.
    if (around.clip.Size().x <= 0 || around.clip.Size().y <= 0) continue;
    Painter painter(list, toPixels * toWorld, OnWholePixels(toPixels.Bounds(around.clip)),
                    around.alpha);
    if (around.softPanel) painter.softEdges = SoftEdgesOf(*around.softPanel, toPixels);
    widget->Paint(painter);
  }
}

std::vector<const Widget*> WidgetsBackToFront() {
  std::vector<const Widget*> widgets;
  for (const Placed& placed : Arrange()) widgets.push_back(placed.widget);
  return widgets;
}

engine::Collider* TouchTarget(Vec2 pixel) {
  const Vec2 point = engine::Screen::Current().ToWorld(pixel);
  engine::Collider* front = nullptr;
  Order frontOrder{};
  for (engine::Collider* collider : engine::Collider::All()) {
    if (!collider->Covers(point)) continue;
    const engine::Node& node = collider->GetNode();
    const Surroundings around = SurroundingsOf(node);
    const Order order{CameraDepth(node), around.panelDepth, TouchDepth(node), collider->Serial()};
    // The first hit is taken without comparing, because a negative depth would lose against the
    // zeros in `frontOrder`.
    if (around.clip.Contains(point) && (!front || order > frontOrder)) {
      front = collider;
      frontOrder = order;
    }
  }
  return front;
}

}  // namespace toolkit
