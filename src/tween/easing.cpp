/*
 * Each curve turns the progress into a share of the way, which `Between` applies to the two
 * values. Only `EaseLiner` clamps its progress; the others expect 0 to 1 from their caller.
 */
#include "tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

float Between(float start, float end, float share) { return start + (end - start) * share; }

/// Four parabolas, each a quarter as high as the one before.
float Bounce(float v) {
  constexpr float kSpan = 2.75f;
  // The parabola's lowest point is at `top / kSpan`. The pieces meet at 1: at v = 2 / 2.75 the
  // second gives 0.25 + 0.75.
  const auto arc = [v](float top, float height) {
    const float distance = v - top / kSpan;
    return kSpan * kSpan * distance * distance + height;
  };
  if (v < 1 / kSpan) return arc(0, 0);
  if (v < 2 / kSpan) return arc(1.5f, 0.75f);
  if (v < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float EaseLiner(float start, float end, float v) {
  return Between(start, end, std::clamp(v, 0.f, 1.f));
}

float EaseExpoIn(float start, float end, float v) {
  return Between(start, end, std::exp2(10 * (v - 1)));
}

float EaseExpoOut(float start, float end, float v) {
  return Between(start, end, 1 - std::exp2(-10 * v));
}

// Backs away before it advances: halfway from 0 to 100 it is at about -8.8.
float EaseBackIn(float start, float end, float v) {
  return Between(start, end, v * v * (2.70158f * v - 1.70158f));
}

float EaseBounceOut(float start, float end, float v) { return Between(start, end, Bounce(v)); }

// Past v = 2 or below 0 the root would be of a negative number and give NaN.
float EaseOutCirc(float start, float end, float v) {
  return Between(start, end, std::sqrt(1 - (v - 1) * (v - 1)));
}

float EaseOutSine(float start, float end, float v) {
  return Between(start, end, std::sin(v * (std::numbers::pi_v<float> / 2)));
}

}  // namespace tween
