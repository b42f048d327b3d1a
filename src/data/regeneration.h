#pragma once

#include <algorithm>
#include <cstdint>

#include "base/date_time.h"

namespace data {

/// Adds a life for each whole interval from `start` to `now` until `lives` reaches `capacity`,
/// moves `start` on by the intervals used and returns their number. Without an interval lives fill
/// at once.
inline int64_t Regenerate(int& lives, int capacity, base::DateTime& start, base::DateTime now,
                          base::Ticks interval) {
  if (lives >= capacity || now < start) return 0;
  int64_t added = int64_t{capacity} - lives;
  if (interval > base::Ticks::zero()) {
    added = std::min(added, (now - start) / interval);
    start = start + added * interval;
  }
  lives = static_cast<int>(lives + added);
  return added;
}

}  // namespace data
