/*
 * Evaluates keyed curves and advances the playing clip of an Animation by one frame per step,
 * handing the new time to the clip's pose function.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace engine {
namespace {

float Eased(Ease ease, float v) {
  const float rest = 1 - v;
  switch (ease) {
    case Ease::In:
      return v * v * v;
    case Ease::Out:
      return 1 - rest * rest * rest;
    case Ease::InOut:
      return v * v * (3 - 2 * v);
    case Ease::Overshoot:
      // Passes 1 before it settles: at v = 0.5 the result is 1 - 0.25 * (1.35 - 1.7) = 1.0875.
      return 1 - rest * rest * (2.7f * rest - 1.7f);
    case Ease::Linear:
      break;
  }
  return v;
}

}  // namespace

float Curve(float time, std::initializer_list<Key> keys) {
  // Finds the first key later than `time`, so the keys must be in ascending order and there must
  // be at least one. As from->time <= time < to->time, the division below never meets a zero span.
  const Key* to = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (to == keys.begin()) return to->value;
  const Key* from = to - 1;
  if (to == keys.end()) return from->value;
  const float progress = (time - from->time) / (to->time - from->time);
  return std::lerp(from->value, to->value, Eased(to->ease, progress));
}

void Animation::AddClip(const std::string& name, Clip clip) {
  if (clips.empty()) firstClip = name;
  // A name that is already taken keeps its old clip. Map nodes do not move, so `playing` stays
  // valid while clips are added.
  clips.emplace(name, std::move(clip));
}

void Animation::Play(const std::string& name, float fromTime) {
  const Clip& clip = clips.at(name.empty() ? firstClip : name);
  // A clip that is already playing goes on undisturbed, and `fromTime` is ignored.
  if (std::exchange(playing, &clip) == &clip) return;
  time = fromTime;
  clip.pose(time);
}

void Animation::EachStep() {
  if (!playing) return;
  const Clip& clip = *playing;
  time += kFrameTime * speed;
  time = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
  // Stopping comes before the last pose, so a clip that the pose function starts is not stopped
  // again here.
  if (!clip.loop && time == clip.length) Stop();
  clip.pose(time);
}

}  // namespace engine
