#pragma once

#include "engine/component.h"
#include "toolkit/sprite.h"

namespace table {

/// Draws the eye to the hint sprite on its node: it rests, shrinks, and spins back to size, over
/// and over.
class DragSpAnimation final : public engine::Component {
 public:
  /// Starts again from the pose of its first frame.
  void Reset();

 private:
  void WhenStarted() override;
  void Tween1();
  void Tween3();

  engine::Ref<toolkit::Sprite> sp;
  engine::Vec3 initScale{1}, smaleScale{1};
  float initRot = 0;
};

}  // namespace table
