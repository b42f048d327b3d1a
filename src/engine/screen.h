#pragma once

#include "engine/geometry.h"
#include "engine/listed.h"
#include "engine/node.h"

namespace engine {

/// The viewport, in pixels from its bottom left, and the root that it shows, in units.
struct Screen {
  int width = 640, height = 1136;
  int rootWidth = 640, rootHeight = 1136;
  /// The pixels that cut-outs take from the two edges; a window has none.
  int cutTop = 0, cutBottom = 0;

  static Screen& Current();
  /// A screen with the root that its shape calls for: 640 wide, or 960 high when it is squat.
  static Screen OfSize(int width, int height);

  Rect SafeArea() const { return {{0, cutBottom}, {width, height - cutTop}}; }
  float PixelsPerUnit() const { return static_cast<float>(width) / rootWidth; }
  Vec2 ToWorld(Vec2 pixel) const { return (pixel - Vec2{width, height} / 2.f) / PixelsPerUnit(); }
  Vec2 ToPixel(Vec2 world) const { return world * PixelsPerUnit() + Vec2{width, height} / 2.f; }
};

/// Takes over one layer, which is then drawn and touched in the order of the cameras' depths.
/// All cameras share one space. Layers that no live camera claims belong to the main camera, whose
/// depth is 0.
class Camera final : public Listed<Camera> {
 public:
  Camera(Layer layer, int depth) : layer(layer), depth(depth) {}

  /// Null for the main camera.
  static const Camera* Of(Layer layer);

  const Layer layer;
  const int depth;
};

}  // namespace engine
