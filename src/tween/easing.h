#pragma once

namespace tween {

/// The value between `start` and `end` at progress `v`.
using Easing = float (*)(float start, float end, float v);

float EaseLiner(float start, float end, float v);
/// The two exponential curves miss their flat end by a thousandth of the way.
float EaseExpoIn(float start, float end, float v);
float EaseExpoOut(float start, float end, float v);
float EaseBackIn(float start, float end, float v);
float EaseBounceOut(float start, float end, float v);
float EaseOutCirc(float start, float end, float v);
float EaseOutSine(float start, float end, float v);

}  // namespace tween
