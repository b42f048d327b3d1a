/*
 * Reports what the current screen shows and finds points where a touch would land on a named
 * collider. ListWidgets merges the colliders that lack a live widget into the back-to-front run of
 * widgets. AimAt gathers candidates by name, then asks the toolkit's hit test about points on each
 * until one comes back as the target itself. Nothing is kept between calls, so a result describes
 * only the moment at which it was taken.
 */
#include "driver/inspection.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scenes.h"
#include "engine/world.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/stage.h"

namespace driver {
namespace {

using engine::Collider;
using engine::Node;
using engine::Rect;
using engine::Vec2;

/// Where a collider is probed along each axis, as shares of its size from its centre.
constexpr float kProbes[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};

// A zero determinant means that the node is squashed flat and covers nothing. The test uses the
// bounds of the transformed box, so a turned box may count as in view when only its bounds reach
// the clip.
bool IsInView(const Node& node, const Rect& box) {
  const engine::Transform toWorld = node.ToWorld();
  return toWorld.Determinant() != 0 &&
         toWorld.Bounds(box).Overlaps(toolkit::SurroundingsOf(node).clip);
}

WidgetInfo Describe(const Node& node, const Rect& box) {
  const Rect bounds = node.ToWorld().Bounds(box);
  WidgetInfo info{node.Path(), bounds.Centre(), bounds.Size()};
  const Collider* collider = node.Get<Collider>();
  // This tests the collider's own box, since `box` may be the widget's and differ in size.
  info.touchable = collider && collider->IsLive() && IsInView(node, collider->Box());
  if (const auto* button = node.Get<toolkit::Button>()) info.message = button->message;
  return info;
}

/// None when it is neither drawn nor touchable.
std::optional<WidgetInfo> Describe(const toolkit::Widget& widget) {
  const Node& node = widget.GetNode();
  WidgetInfo info = Describe(node, widget.Box());
  info.alpha = widget.color.a * toolkit::SurroundingsOf(node).alpha;
  if (const auto* label = dynamic_cast<const toolkit::Label*>(&widget)) info.text = label->text;
  if (const auto* sprite = dynamic_cast<const toolkit::Sprite*>(&widget)) {
    info.sprite = sprite->SpriteName();
  }
  // An absent optional does not equal "", so a widget with neither text nor sprite is not blank,
  // while one whose string is empty is.
  const bool blank = info.text == "" || info.sprite == "";
  const bool drawn = info.alpha > 0 && !blank && IsInView(node, widget.Box());
  return drawn || info.touchable ? std::optional(std::move(info)) : std::nullopt;
}

/// The colliders of all active nodes, switched on or not.
std::vector<Collider*> AllColliders() {
  // Colliders that are off are kept so that AimAt can report them as disabled instead of absent.
  std::vector<Collider*> all = engine::PersistentRoot().GetInChildren<Collider>();
  for (const auto& scene : engine::World::Current().scenes) {
    for (Collider* collider : scene->GetInChildren<Collider>()) all.push_back(collider);
  }
  return all;
}

/// A message or whole names of nodes; only where nothing has those, the end of a longer name.
std::vector<Collider*> CollidersNamed(std::string_view name) {
  std::vector<Collider*> whole, partial;
  for (Collider* collider : AllColliders()) {
    // The slash in front lets a root node match by its whole name. For "Ok", the path "/Menu/Ok"
    // is a whole match and "/Menu/BigOk" a partial one.
    const std::string path = "/" + collider->GetNode().Path();
    const auto* button = collider->GetNode().Get<toolkit::Button>();
    if ((button && button->message == name) || path.ends_with(fmt::format("/{}", name))) {
      whole.push_back(collider);
    } else if (path.ends_with(name)) {
      partial.push_back(collider);
    }
  }
  return whole.empty() ? partial : whole;
}

Aim AimAt(const Collider& collider) {
  const Node& node = collider.GetNode();
  if (!collider.IsLive()) return {.obstacle = node.Path() + " is disabled"};
  Aim missed{.obstacle = node.Path() + " is out of view"};
  const Collider* cover = nullptr;
  // Tries up to 25 points, the centre first. On a box 100 wide the offsets are 0, -20, 20, -40 and
  // 40, so the outermost probes stay 10 inside the edge.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 point = node.ToWorld().Point(collider.center + collider.size * Vec2{x, y});
      const Collider* hit = toolkit::TouchTarget(engine::Screen::Current().ToPixel(point));
      if (hit == &collider) return {point};
      // Only a point inside the clip can name a cover. If no such point hits a collider, the aim
      // stays "out of view".
      if (!cover && toolkit::SurroundingsOf(node).clip.Contains(point)) cover = hit;
    }
  }
  if (cover) missed.obstacle = node.Path() + " is covered by " + cover->GetNode().Path();
  return missed;
}

}  // namespace

std::vector<WidgetInfo> ListWidgets() {
  std::vector<const Collider*> bare;
  for (const Collider* collider : Collider::All()) {
    const auto* widget = collider->GetNode().Get<toolkit::Widget>();
    if (!widget || !widget->IsLive()) bare.push_back(collider);
  }
  std::vector<WidgetInfo> list;
  const auto listBare = [&list](const Collider* collider) {
    WidgetInfo info = Describe(collider->GetNode(), collider->Box());
    if (info.touchable) list.push_back(std::move(info));
  };
  for (const toolkit::Widget* widget : toolkit::WidgetsBackToFront()) {
    // A collider without a widget lies at the depth of the lowest widget below its node.
    std::erase_if(bare, [&](const Collider* collider) {
      // The predicate does the listing too, which works because erase_if tests each element once.
      // Erasing the collider keeps later widgets from listing it again.
      const bool above = widget->GetNode().IsWithin(collider->GetNode());
      if (above) listBare(collider);
      return above;
    });
    if (auto info = Describe(*widget)) list.push_back(std::move(*info));
  }
  // These have no widget from the loop at or below their node, so nothing gives them a depth and
  // they go last.
  std::ranges::for_each(bare, listBare);
  return list;
}

Aim AimAt(std::string_view name) {
  if (engine::IsSceneLoadPending()) return {.obstacle = "a scene is about to load"};
  // This stands only when no collider matches. Otherwise the first reachable one wins, or the
  // obstacle of the last one tried is returned.
  Aim aim{.obstacle = fmt::format("{} is absent", name)};
  for (const Collider* collider : CollidersNamed(name)) {
    aim = AimAt(*collider);
    if (aim.point) break;
  }
  return aim;
}

}  // namespace driver
