#pragma once

#include "toolkit/sprite.h"
#include "tween/event.h"

namespace table {

/// Takes the brightness of the flare on its node in a straight line from one value to another.
class KkLensFlareSet final : public engine::Component {
 public:
  KkLensFlareSet() { SetEnabled(false); }

  void LightOn(float startBrightness, float endBrightness, float duration, float delay);
  void LightOff(float startBrightness, float endBrightness, float duration, float delay);
  void SetValue(float startBrightness, float endBrightness, float duration, float delay);
  /// Hides the flare. A pending `onFinish` stays for the next change.
  void Clear();
  void Finish();

  void AfterStep() override;

  engine::Ref<toolkit::Flare> flare;
  /// 0 after `LightOn`, 1 after `LightOff`.
  int effectType = 0;
  /// Runs once, when a change ends.
  tween::Event onFinish;

 private:
  float duration = 0, time = 0, delay = 0;
  float startBrightness = 0, endBrightness = 0;
};

/// Adds a hidden flare whose node moves in steps of `unit` root units.
KkLensFlareSet& AddLensFlare(engine::Node& parent, int depth, float unit = 1);

}  // namespace table
