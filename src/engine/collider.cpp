/*
 * Tests which colliders lie under a point, as the basis for finding what a touch meets.
 */
#include "engine/collider.h"

#include <algorithm>

namespace engine {

bool Collider::Covers(Vec2 worldPoint) const {
  const Transform toWorld = GetNode().ToWorld();
  // The point is taken into the node's space, so turned and scaled boxes are tested exactly. A
  // flat node has no inverse and covers nothing.
  return toWorld.Determinant() != 0 && Box().Contains(toWorld.Inverse().Point(worldPoint));
}

std::vector<Collider*> CastRay(Vec2 pixel, const Camera* camera) {
  const Vec2 point = Screen::Current().ToWorld(pixel);
  std::vector<Collider*> hits;
  for (Collider* collider : Collider::All()) {
    if (Camera::Of(collider->GetNode().layer) == camera && collider->Covers(point)) {
      hits.push_back(collider);
    }
  }
  std::ranges::sort(hits, {}, &Collider::Serial);
  return hits;
}

}  // namespace engine
