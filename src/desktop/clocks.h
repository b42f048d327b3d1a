#pragma once

#include "engine/machine.h"
#include "engine/runtime.h"

namespace desktop {

/// What a step takes when the game runs in real time.
inline constexpr auto kStepTime =
    std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kStepsPerSecond;

/// The machine's clock and time zone.
class SystemClock : public engine::Clock {
 public:
  base::DateTime UtcNow() const override { return base::DateTime::SystemUtcNow(); }
  base::DateTime LocalNow() const final;
};

/// A wall clock that goes with the game's steps, however fast they run.
class VirtualClock final : public SystemClock {
 public:
  explicit VirtualClock(base::DateTime utcAtLaunch) : origin(utcAtLaunch) {}

  base::DateTime UtcNow() const override;
  void Move(base::Ticks span) { origin = origin + span; }

 private:
  base::DateTime origin;
};

}  // namespace desktop
