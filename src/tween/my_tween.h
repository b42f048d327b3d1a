#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"
#include "tween/event.h"
#include "tween/tween_info.h"

namespace tween {

/// Animates the node that it is on. Everything queued shares one timeline, so a second timeline
/// needs a second node.
///
///     MyTween::Add(node, 0.3f).Move(place).FadeIn().OnFinish += [this] { Arrive(); };
class MyTween final : public engine::Component {
 public:
  enum Loop : int { ONCE, LOOP, PING_PONG };
  using Easing = tween::Easing;
  using TweenInfo = tween::TweenInfo;

  static constexpr Easing EaseLiner = tween::EaseLiner, EaseExpoIn = tween::EaseExpoIn,
                          EaseExpoOut = tween::EaseExpoOut, EaseBackIn = tween::EaseBackIn,
                          EaseBounceOut = tween::EaseBounceOut, EaseOutCirc = tween::EaseOutCirc,
                          EaseOutSine = tween::EaseOutSine;

  MyTween() { SetEnabled(false); }

  /// Rewinds the node's timeline and empties its queue. The handlers of an unfinished tween stay
  /// and run with the new one: `ClearOn` first where they must not.
  static MyTween& Add(engine::Node& go, float duration, float delay = 0, Loop loop = ONCE);
  static MyTween& Move(engine::Node& go, engine::Vec3 pos, float duration, float delay = 0);
  static MyTween& Rotate(engine::Node& go, engine::Vec3 rot, float duration, float delay = 0);
  static MyTween& Rotate(engine::Node& go, float angle, float time);
  /// `Clear`, when the node has a tween.
  static void ClearOn(engine::Node& go);

  // These queue a tween from the present value. Without an easing the pose takes `EaseExpoOut`,
  // everything else `EaseLiner`.
  MyTween& Move(engine::Vec3 pos, Easing easing = nullptr);
  /// From the angle in [0, 360) straight to the one given, even when that is the long way round.
  MyTween& Rotate(float angle, Easing easing = nullptr);
  MyTween& Rotate(engine::Vec3 rot, Easing easing = nullptr);
  MyTween& Scale(engine::Vec3 scale, Easing easing = nullptr);
  /// Fades the widget on this node.
  MyTween& Fade(float alpha, Easing easing = nullptr);
  MyTween& FadeOut(Easing easing = nullptr) { return Fade(0, easing); }
  MyTween& FadeIn(Easing easing = nullptr) { return Fade(1, easing); }
  /// Drives a `Member` of the owner.
  template <std::derived_from<engine::Object> Owner>
  MyTween& Tween(Owner& owner, std::string_view paramName, const Value& end,
                 Easing easing = nullptr) {
    return Tween(std::make_unique<TweenInfoCommon>(owner, TweenMembers(owner), paramName, end,
                                                   easing ? easing : EaseLiner));
  }
  MyTween& Tween(std::unique_ptr<TweenInfo> info);

  /// Halts where it stands and runs the finish handlers. The queue stays.
  void Finish();
  /// Empties the queue and finishes.
  void Stop();
  /// Drops the queue and all handlers. The timeline runs on, with nothing to do.
  void Clear();

  /// Once, in the first step after the delay.
  Event OnStart;
  /// After each step that has written values.
  Event OnUpdate;
  Event OnFinish;

  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }
  /// What remains of it.
  float Delay() const { return delay; }
  void SetDelay(float seconds) { delay = seconds; }
  /// The wait before each further pass of a `LOOP`.
  void SetLoopDelay(float seconds) { loopDelay = seconds; }

  void AfterStep() override;

 private:
  void CheckEnd();

  float duration = 0, time = 0, delay = 0, loopDelay = 0;
  std::vector<std::unique_ptr<TweenInfo>> infos;
  Loop loop = ONCE;
  bool inverse = false;
};

}  // namespace tween
