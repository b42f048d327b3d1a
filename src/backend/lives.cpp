#include "backend/lives.h"

#include <algorithm>

namespace backend {

void Lives::Regenerate(const LifeRules& rules, base::DateTime now) {
  if (IsFull()) return;
  // A clock that was put back must not leave the player waiting for longer than one period.
  periodStart = std::min(periodStart, now);
  const std::chrono::seconds period{rules.healSeconds};
  const int64_t healed = std::min<int64_t>((now - periodStart) / period, capacity - count);
  count += static_cast<int>(healed);
  periodStart = periodStart + healed * period;
}

void Lives::Change(int64_t addedLives, int64_t addedCapacity, const LifeRules& rules,
                   base::DateTime now) {
  if (IsFull()) periodStart = now;
  capacity = static_cast<int>(std::clamp<int64_t>(capacity + addedCapacity, rules.initial,
                                                  rules.initial + rules.caseGrowth));
  count = static_cast<int>(
      std::clamp<int64_t>(count + addedLives, 0, std::max({rules.limit, capacity, count})));
}

}  // namespace backend
