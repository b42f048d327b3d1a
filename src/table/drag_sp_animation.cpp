/*
 * Loops two tweens on its node by letting the end of each start the other: `Tween1` rests for 1 s
 * and shrinks for 0.3 s, `Tween3` spins back for 0.65 s, 1.95 s a round. Without a sprite on the
 * node the loop never starts.
 */
#include "table/drag_sp_animation.h"

#include "tween/my_tween.h"

namespace table {
namespace {

using tween::MyTween;

constexpr engine::Vec3 ANIME_SCALE{0.75f, 0.75f, 1};
constexpr float kRestTime = 1, kShrinkTime = 0.3f, kSpinTime = 0.65f;

}  // namespace

void DragSpAnimation::WhenStarted() {
  initScale = GetNode().scale;
  smaleScale = initScale * ANIME_SCALE;
  initRot = GetNode().Angle();
  sp = GetNode().Get<toolkit::Sprite>();
  if (sp) Tween1();
}

void DragSpAnimation::Reset() {
  if (!sp) return;
  // The running tweens must go first, or they would pull at the node along with the new round.
  MyTween::ClearOn(GetNode());
  GetNode().scale = initScale;
  GetNode().SetAngle(initRot);
  Tween1();
}

void DragSpAnimation::Tween1() {
  MyTween::Add(GetNode(), kShrinkTime, kRestTime).Scale(smaleScale, MyTween::EaseBackIn).OnFinish +=
      [this] { Tween3(); };
}

void DragSpAnimation::Tween3() {
  MyTween::Add(GetNode(), kSpinTime)
      .Rotate(initRot + 360, MyTween::EaseBackIn)
      .Scale(initScale, MyTween::EaseExpoIn)
      .OnFinish += [this] { Tween1(); };
}

}  // namespace table
