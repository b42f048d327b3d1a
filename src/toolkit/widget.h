#pragma once

#include <optional>

#include "engine/collider.h"
#include "engine/graphics.h"
#include "engine/listed.h"
#include "engine/node.h"

namespace toolkit {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

class Painter;

/// Which point of a widget lies on its node.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The pivot's place in a rectangle, from (0, 0) at the bottom left to (1, 1).
inline Vec2 PivotOffset(Pivot pivot) {
  const int row = static_cast<int>(pivot) / 3, column = static_cast<int>(pivot) % 3;
  return {column / 2.f, 1 - row / 2.f};
}

/// Something that is drawn. Its fields may be changed at any time; `SetEnabled(false)` hides it.
/// The order is: camera, panel depth, widget depth, creation.
class Widget : public engine::Listed<Widget> {
 public:
  /// Its rectangle in its node's space.
  virtual Rect Box() const { return BoxOfSize({width, height}); }
  virtual void Paint(Painter& painter) const = 0;

  /// Also resizes the node's collider when `autoResizeCollider` is set.
  void SetSize(int newWidth, int newHeight);
  /// The node's collider, added if there is none, made to cover `Box()`.
  engine::Collider& FitCollider();

  int width = 100, height = 100;
  Pivot pivot = Pivot::Center;
  int depth = 0;
  /// Its alpha is `color.a`.
  Color color;
  bool autoResizeCollider = false;

 protected:
  Rect BoxOfSize(Vec2 size) const {
    const Vec2 corner = -size * PivotOffset(pivot);
    return {corner, corner + size};
  }
};

/// Groups the widgets below its node: they share its depth, its alpha and its clipping. Widgets
/// outside any panel count as panel depth 0.
class Panel final : public engine::Listed<Panel> {
 public:
  explicit Panel(int depth = 0) : depth(depth) {}

  /// The nearest live panel on or above the node, or null.
  static const Panel* Of(const engine::Node& node);

  int depth;
  /// Multiplies with the panels above it.
  float alpha = 1;
  /// In the node's space. What lies outside is neither drawn nor touched.
  std::optional<Rect> clip;
  /// Over this distance the widgets fade out towards the clip's top and bottom edge.
  float softTop = 0, softBottom = 0;
};

/// Moves the colour of the first widget on or below a node linearly to another.
class ColorTween final : public engine::Component {
 public:
  static void Begin(engine::Node& node, float duration, Color to);

 private:
  void EachStep() override;

  engine::Ref<Widget> widget;
  Color from, to;
  float duration = 0, time = 0;
};

}  // namespace toolkit
