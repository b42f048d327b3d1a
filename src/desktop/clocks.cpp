/*
 * Works out local time from the machine's time zone, and virtual time from the number of steps
 * run.
 */
#include "desktop/clocks.h"

#include <ctime>

namespace desktop {

base::DateTime SystemClock::LocalNow() const {
  // A virtual call: `VirtualClock` inherits this method and gets its own time in the machine's
  // zone.
  const base::DateTime utc = UtcNow();
  const base::DateTime epoch = *base::DateTime::FromFields({.year = 1970});
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc - epoch).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

base::DateTime VirtualClock::UtcNow() const {
  using Steps = std::chrono::duration<int64_t, std::ratio<1, engine::kStepsPerSecond>>;
  // Computed from the whole count each time, so rounding down to ticks never adds up.
  return origin + std::chrono::floor<base::Ticks>(Steps(engine::FrameCount()));
}

}  // namespace desktop
