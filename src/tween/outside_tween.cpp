/*
 * Moves a node between its own place and one beyond the screen's top or bottom, by a slide or at
 * once. Both ways pass through `Turn`, which lets only a real change through.
 */
#include "tween/outside_tween.h"

#include "base/log.h"
#include "engine/screen.h"

namespace tween {

void OutsideTween::SetOriginalPos(engine::Vec3 pos) {
  // With a root height of 720 and `scaleY` 100 this is 410, so a centred node just clears the edge
  // at 360.
  const float beyond = (scaleY + static_cast<float>(engine::Screen::Current().rootHeight)) / 2;
  orignalPos = pos;
  outsidePos = {pos.x, outsideType == OUTSIDE_TOP ? beyond : -beyond, pos.z};
  setOrignalPosFlg = true;
}

MyTween* OutsideTween::SetOutside(bool outsideFlg) {
  // `delay` is passed as the slide's duration. Callers get null when nothing changes.
  return Turn(outsideFlg) ? &MyTween::Move(GetNode(), Destination(), delay) : nullptr;
}

void OutsideTween::SetOutsideNoneTween(bool outsideFlg) {
  if (GetNode().name == "ButtonSelectTakeOut") {
    base::LogDebug("SetOutsideNoneTween:{} outside:{} outsideFlg:{}", GetNode().name, outside,
                   outsideFlg);
  }
  if (Turn(outsideFlg)) GetNode().position = Destination();
}

void OutsideTween::WhenStarted() {
  if (!setOrignalPosFlg) SetOriginalPos(GetNode().position);
  if (outside) GetNode().position = outsidePos;
}

bool OutsideTween::Turn(bool outsideFlg) {
  if (outsideFlg == outside) return false;
  // A node that was inactive until now has not started, and would slide to the origin.
  if (!setOrignalPosFlg) WhenStarted();
  outside = outsideFlg;
  // Also drops the handlers of an interrupted slide, so they do not run with the next.
  MyTween::ClearOn(GetNode());
  return true;
}

}  // namespace tween
