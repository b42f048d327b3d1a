/*
 * Fades a flare over time: SetValue stores the change and switches the component on, AfterStep
 * uses up the delay and then moves the brightness step by step, and Finish switches the component
 * off.
 */
#include "table/lens_flare_set.h"

#include "engine/runtime.h"

namespace table {

void KkLensFlareSet::LightOn(float start, float end, float seconds, float wait) {
  effectType = 0;
  SetValue(start, end, seconds, wait);
}

void KkLensFlareSet::LightOff(float start, float end, float seconds, float wait) {
  effectType = 1;
  SetValue(start, end, seconds, wait);
}

void KkLensFlareSet::SetValue(float start, float end, float seconds, float wait) {
  startBrightness = start;
  endBrightness = end;
  duration = seconds;
  delay = wait;
  time = 0;
  flare->brightness = start;
  GetNode().SetActive(true);
  SetEnabled(true);
}

void KkLensFlareSet::Clear() {
  duration = time = delay = startBrightness = 0;
  SetEnabled(false);
  GetNode().SetActive(false);
}

// Switched off before the event runs, so a handler that starts the next change leaves the
// component on.
void KkLensFlareSet::Finish() {
  SetEnabled(false);
  onFinish.RaiseOnce();
}

void KkLensFlareSet::AfterStep() {
  if (delay > 0) {
    delay -= engine::kFrameTime;
    // Time beyond the delay is kept: a delay that ends at -0.01 starts the fade 0.01 seconds in.
    if (delay < 0) time = -std::exchange(delay, 0);
    return;
  }
  // The cap lets time land exactly on duration, as the end test requires. A duration of 0 goes
  // straight to the end value.
  time = std::min(time + engine::kFrameTime, duration);
  flare->brightness = std::lerp(startBrightness, endBrightness, duration > 0 ? time / duration : 1);
  if (time == duration) Finish();
}

KkLensFlareSet& AddLensFlare(engine::Node& parent, int depth, float unit) {
  constexpr int kSize = 560;
  engine::Node& space = parent.AddChild("FlareSpace");
  space.scale = {unit, unit, 1};
  engine::Node& node = space.AddChild("LensFlare", engine::Vec3{0}, false);
  auto& flare = node.Add<toolkit::Flare>();
  flare.SetAtlas(toolkit::AtlasNamed("UI"));
  flare.SetSpriteName("flare");
  flare.SetSize(kSize, kSize);
  flare.depth = depth;
  auto& set = node.Add<KkLensFlareSet>();
  set.flare = flare;
  return set;
}

}  // namespace table
