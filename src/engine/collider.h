#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/listed.h"
#include "engine/screen.h"

namespace engine {

/// A box in its node's space that takes touches, whatever the node looks like. Switch it with
/// `SetEnabled`.
class Collider final : public Listed<Collider> {
 public:
  explicit Collider(Vec2 size = Vec2{0}, Vec2 center = Vec2{0}) : size(size), center(center) {}

  Rect Box() const { return Rect::Around(center, size); }
  bool Covers(Vec2 worldPoint) const;

  Vec2 size;
  Vec2 center;
};

/// The live colliders under a pixel that a camera sees (null: the main one), oldest first.
std::vector<Collider*> CastRay(Vec2 pixel, const Camera* camera = nullptr);

}  // namespace engine
