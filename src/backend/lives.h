#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace backend {

struct LifeRules {
  int initial = 0;      // lives and capacity of a new account
  int healSeconds = 0;  // between two regenerated lives
  int caseGrowth = 0;   // how far the capacity can grow
  int limit = 0;        // the most lives that rewards can pile up
};

/// An account's lives. They regenerate up to the capacity, exactly as the game counts them.
struct Lives {
  int count = 0;
  int capacity = 0;
  /// When the running period began; it means nothing while the lives are full.
  base::DateTime periodStart;

  bool IsFull() const { return count >= capacity; }
  void Regenerate(const LifeRules& rules, base::DateTime now);
  /// Adds to both, or takes away, within the rules. A period starts when the lives stop being full.
  void Change(int64_t addedLives, int64_t addedCapacity, const LifeRules& rules,
              base::DateTime now);

  bool operator==(const Lives&) const = default;
};

}  // namespace backend
