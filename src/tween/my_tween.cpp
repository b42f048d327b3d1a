/*
 * Plays everything queued on a node against one clock. `Add` rewinds the clock, queueing switches
 * the component on, and `AfterStep` counts down the delay, advances the time and passes the
 * progress to each queued tween. `CheckEnd` then finishes, repeats or turns back.
 */
#include "tween/my_tween.h"

#include "engine/runtime.h"

namespace tween {

using engine::Node;
using engine::Vec3;

namespace {

template <class Info>
std::unique_ptr<TweenInfo> PoseTween(Node& node, Vec3 start, Vec3 end, Easing easing) {
  return std::make_unique<Info>(node, start, end, easing ? easing : EaseExpoOut);
}

}  // namespace

MyTween& MyTween::Add(Node& go, float duration, float delay, Loop loop) {
  MyTween& tween = go.GetOrAdd<MyTween>();
  tween.duration = duration;
  tween.delay = delay;
  tween.loop = loop;
  tween.time = 0;
  tween.infos.clear();
  return tween;
}

MyTween& MyTween::Move(Node& go, Vec3 pos, float duration, float delay) {
  return Add(go, duration, delay).Move(pos);
}

MyTween& MyTween::Rotate(Node& go, Vec3 rot, float duration, float delay) {
  return Add(go, duration, delay).Rotate(rot);
}

MyTween& MyTween::Rotate(Node& go, float angle, float time) { return Add(go, time).Rotate(angle); }

void MyTween::ClearOn(Node& go) {
  if (auto* tween = go.Get<MyTween>()) tween->Clear();
}

MyTween& MyTween::Move(Vec3 pos, Easing easing) {
  return Tween(PoseTween<TweenInfoMove>(GetNode(), GetNode().position, pos, easing));
}

MyTween& MyTween::Rotate(float angle, Easing easing) { return Rotate(Vec3{0, 0, angle}, easing); }

MyTween& MyTween::Rotate(Vec3 rot, Easing easing) {
  return Tween(PoseTween<TweenInfoRotate>(GetNode(), {0, 0, GetNode().Angle()}, rot, easing));
}

MyTween& MyTween::Scale(Vec3 scale, Easing easing) {
  return Tween(PoseTween<TweenInfoScale>(GetNode(), GetNode().scale, scale, easing));
}

MyTween& MyTween::Fade(float alpha, Easing easing) {
  return Tween(std::make_unique<TweenInfoAlpha>(GetNode(), alpha, easing ? easing : EaseLiner));
}

// Enabling here also wakes a component that had finished; `Add` alone does not.
MyTween& MyTween::Tween(std::unique_ptr<TweenInfo> info) {
  infos.push_back(std::move(info));
  SetEnabled(true);
  return *this;
}

// Switches off before the handlers run, so that a handler can queue the next tween and leave it
// enabled.
void MyTween::Finish() {
  SetEnabled(false);
  delay = loopDelay = 0;
  OnUpdate.Clear();
  OnFinish.RaiseOnce();
}

void MyTween::Stop() {
  // Emptied before finishing, or whatever a finish handler queues would be lost.
  infos.clear();
  Finish();
}

void MyTween::Clear() {
  for (Event* event : {&OnStart, &OnUpdate, &OnFinish}) event->Clear();
  infos.clear();
}

void MyTween::AfterStep() {
  if (delay > 0) {
    delay -= engine::kFrameTime;
    // Carries the overshoot into the timeline: 0.01 s left and a step of 0.02 s would start it at
    // 0.01.
    if (delay < 0) time = -std::exchange(delay, 0);
    return;
  }
  OnStart.Raise();
  OnStart.Clear();
  // Clamping lands exactly on 0 or `duration`, which `CheckEnd` tests by equality.
  time = inverse ? std::max(time - engine::kFrameTime, 0.f)
                 : std::min(time + engine::kFrameTime, duration);
  const float v = duration > 0 ? time / duration : 1;
  for (const auto& info : infos) info->Update(v);
  OnUpdate.Raise();
  CheckEnd();
}

void MyTween::CheckEnd() {
  if (time != (inverse ? 0 : duration)) return;
  // The end of a backward pass finishes too, so `PING_PONG` runs once there and once back. `LOOP`
  // never finishes by itself.
  if (std::exchange(inverse, false) || loop == ONCE) {
    Finish();
  } else if (loop == PING_PONG) {
    inverse = true;
  } else {
    time = 0;
    delay = loopDelay;
  }
}

}  // namespace tween
