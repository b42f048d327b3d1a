#pragma once

#include "engine/node.h"
#include "tween/my_tween.h"

namespace tween {

/// Slides its node between its place on the screen and one just beyond the top or bottom edge.
class OutsideTween final : public engine::Component {
 public:
  enum OutsideType : int { OUTSIDE_TOP, OUTSIDE_BOTTOM };

  explicit OutsideTween(OutsideType outsideType = OUTSIDE_BOTTOM, float scaleY = 100,
                        bool outside = true)
      : outsideType(outsideType), scaleY(scaleY), outside(outside) {}

  /// Without this call, the place on the screen is where the node stands when it starts.
  void SetOriginalPos(engine::Vec3 pos);
  /// The slide, or null when the node is already there or on its way.
  MyTween* SetOutside(bool outsideFlg);
  void SetOutsideNoneTween(bool outsideFlg);

  OutsideType outsideType;
  /// The node's height, by which it must clear the edge.
  float scaleY;
  /// Off the screen, or heading there.
  bool outside;
  /// The seconds that a slide takes.
  float delay = 0.2f;
  engine::Vec3 orignalPos{0}, outsidePos{0};

 private:
  void WhenStarted() override;
  /// False when nothing changes.
  bool Turn(bool outsideFlg);
  engine::Vec3 Destination() const { return outside ? outsidePos : orignalPos; }

  bool setOrignalPosFlg = false;
};

}  // namespace tween
