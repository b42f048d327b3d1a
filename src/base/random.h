#pragma once

#include <cstdint>

namespace base {

/// A small generator (SplitMix64) whose sequence depends on nothing but its seed.
class Random {
 public:
  explicit Random(uint32_t seed) : state(seed) {}

  /// Any non-negative 31-bit integer.
  int Next() { return static_cast<int>(NextBits() >> 33); }
  /// Uniform in [0, bound); 0 when the bound is not positive.
  int Next(int bound) { return bound > 0 ? static_cast<int>(NextBits() % bound) : 0; }
  /// Uniform in [least, bound).
  int Next(int least, int bound) { return least + Next(bound - least); }
  /// Uniform between the two.
  float NextFloat(float least, float most) {
    return least + (most - least) * static_cast<float>(NextBits() >> 40) * 0x1p-24f;
  }

 private:
  uint64_t NextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  uint64_t state;
};

}  // namespace base
