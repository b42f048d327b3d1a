#pragma once

#include <optional>

#include "engine/graphics.h"

namespace toolkit {

/// Four pixel rows, from the top: what is drawn fades in between the first two, and out between the
/// last two.
struct SoftEdges {
  float OpacityAt(float y) const;

  float top, solidTop, solidBottom, bottom;
};

/// Turns one widget's rectangles into quads of the frame.
class Painter {
 public:
  /// `toPixels` maps the widget's space to pixels from the screen's top left.
  Painter(engine::DrawList& list, const engine::Transform& toPixels, const engine::Rect& clip,
          float alpha)
      : toPixels(toPixels), list(list), clip(clip), alpha(alpha) {}

  /// Stretches `source` (pixels of the full-size texture, y down) over `box`.
  void Draw(const engine::Texture& texture, int level, const engine::Rect& source,
            const engine::Rect& box, engine::Color color, bool additive = false);

  bool IsUpright() const { return toPixels.xAxis.y == 0 && toPixels.yAxis.x == 0; }
  /// The nearest point that falls on a corner of a pixel, where edges come out sharp. A turned
  /// widget has no such points and gets the same one back.
  engine::Vec2 Snap(engine::Vec2 point) const;

  engine::Transform toPixels;
  /// They leave a turned widget as it is.
  std::optional<SoftEdges> softEdges;

 private:
  engine::DrawList& list;
  engine::Rect clip;
  float alpha;
};

}  // namespace toolkit
