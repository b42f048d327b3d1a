/*
 * Works out where one card stands at a moment of a cut-in, with one function for each style of
 * movement. Each takes the card's index, the count and the time, and keeps no state, so moments
 * can be asked for in any order. Many of them find a final seat with Fan or TwoRows, then Blend
 * towards it by a Ramp whose start depends on the index, which staggers the cards.
 */
#include "table/cut_in_motions.h"

#include <numbers>

#include "engine/animation.h"

namespace table::motion {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
/// The height at which the cards come to rest, above the band.
constexpr float kRestY = 185;

/// From 0 at `start` to 1 after `length` seconds.
float Ramp(float t, float start, float length, Ease ease = Ease::Out) {
  return engine::Curve(t, {{start, 0}, {start + length, 1, ease}});
}

/// The card's place counted from the middle of its row.
float Offset(int index, int count) { return index - (count - 1) / 2.f; }

// 0 degrees is up and positive angles turn left: 90 gives (-radius, 0).
Vec2 Polar(float radius, float degreesFromUp) {
  const float radians = degreesFromUp * engine::kRadiansPerDegree;
  return Vec2{-std::sin(radians), std::cos(radians)} * radius;
}

/// A seat on an arc whose neighbours are `pitch` apart and turned by `turn` degrees.
CardPose Fan(float offset, float pitch, float turn, float scale) {
  // The radius makes one step of turn cover pitch units of arc, so turn must not be 0. With pitch
  // 84 and turn 9 it is about 535; offset 0 sits at (0, 185) and offset 1 at about (84, 178),
  // turned by -9.
  const float radius = pitch / (turn * engine::kRadiansPerDegree);
  const float angle = -offset * turn;
  return {Polar(radius, angle) + Vec2{0, kRestY - radius}, angle, scale};
}

/// A seat in one of two rows, the first half of the cards in the upper one.
CardPose TwoRows(int index, int count, float pitch, float scale) {
  // Count must be even and at least 2. With 8 cards, index 5 is second in the lower row; a count
  // of 1 would divide by zero below.
  const int perRow = count / 2;
  CardPose seat = Fan(Offset(index % perRow, perRow), pitch, 5, scale);
  seat.at.y += index < perRow ? 115 : -40;
  return seat;
}

CardPose Blend(const CardPose& from, const CardPose& to, float v) {
  // An overshooting ramp passes 1, so places, angles and scales run beyond the seat and return,
  // while alpha is clamped. Facing is not carried over, so Flipped has to come after Blend.
  return {from.at + (to.at - from.at) * v, std::lerp(from.angle, to.angle, v),
          std::lerp(from.scale, to.scale, v),
          std::clamp(std::lerp(from.alpha, to.alpha, v), 0.f, 1.f)};
}

/// Turns a card face up, lifting it off the table on the way.
CardPose Flipped(CardPose pose, float v) {
  // Facing runs from -1, face down, through 0 at v = 0.5 to 1, face up. Gather feeds v backwards
  // to turn its cards down.
  pose.facing = -std::cos(v * kPi);
  pose.scale *= 1 + 0.14f * std::sin(v * kPi);
  pose.at.y += 22 * std::sin(v * kPi);
  return pose;
}

/// A swing that starts at `start` and dies away.
float Shudder(float t, float start, float speed, float damping) {
  const float age = std::max(0.f, t - start);
  return std::sin(age * speed) * std::exp(-age * damping);
}

}  // namespace

CardPose Spread(int index, int count, float t) {
  CardPose pose = Fan(Offset(index, count) * Ramp(t, 0.04f, 0.35f), 84, 9, 1.1f);
  pose.alpha = Ramp(t, 0, 0.08f);
  return Flipped(pose, Ramp(t, 0.16f + 0.045f * index, 0.22f, Ease::InOut));
}

CardPose Gather(int index, int count, float t) {
  // Open ends at 0.06, not 0, so the closed pack keeps a visible edge: neighbours stay about 5
  // units apart.
  const float open = 1 - 0.94f * Ramp(t, 0.55f, 0.3f, Ease::InOut);
  CardPose pose = Fan(Offset(index, count) * open, 84, 9, 1.1f);
  pose.alpha = Ramp(t, 0, 0.1f);
  pose.scale *= 1 + 0.1f * Shudder(t, 0.85f, 22, 10);
  return Flipped(pose, 1 - Ramp(t, 0.2f + 0.045f * index, 0.2f, Ease::InOut));
}

CardPose Wheel(int index, int count, float t) {
  const float out = Ramp(t, 0, 0.45f, Ease::Overshoot);
  const float angle = 360.f * index / count - 150 * Ramp(t, 0, 0.7f) - 28 * t;
  return {Polar(255 * out, angle) + Vec2{0, -80}, angle, 0.3f + 0.65f * out, Ramp(t, 0, 0.1f)};
}

CardPose Spiral(int index, int count, float t) {
  const Vec2 hub{0, -95};
  const float v = Ramp(t, 0.05f * index, 0.6f);
  const float offset = Offset(index, count);
  const float angle = -offset * 19.5f + 400 * (1 - v);
  const float size = 1.02f + 0.12f * std::max(0.f, Shudder(t, 0.8f + 0.06f * index, 10, 4));
  return {hub + Polar(335 * v, angle), angle, size * v, Ramp(t, 0.05f * index, 0.1f)};
}

CardPose Slam(int index, int count, float t) {
  const float start = 0.11f * index;
  CardPose seat = Fan(Offset(index, count), 138, 6, 1.22f);
  seat.at.y -= 16 * Shudder(t, start + 0.16f, 40, 14);
  const CardPose raised{seat.at * 1.5f, seat.angle * 3, 4, 0};
  return Blend(raised, seat, Ramp(t, start, 0.16f, Ease::In));
}

CardPose Downpour(int index, int count, float t) {
  // The last card, the man with the umbrella, comes alone and stands in front.
  const bool hero = index == count - 1;
  CardPose seat =
      hero ? CardPose{{0, kRestY - 20}, 0, 1.45f} : Fan(Offset(index, count - 1), 190, 11, 1.15f);
  // Among 4 cards the other three have offsets -1, 0 and 1, so index 1 is the middle one and is
  // raised 100 more than its neighbours.
  if (!hero) seat.at.y += index == 1 ? 125 : 25;
  const CardPose cloud{seat.at + Vec2{160, 700}, -13, seat.scale};
  return Blend(cloud, seat, Ramp(t, hero ? 0.35f : 0.08f * index, 0.4f, Ease::Overshoot));
}

CardPose Sunrise(int index, int count, float t) {
  const float offset = Offset(index, count);
  const float start = 0.1f + 0.14f * std::abs(offset);
  const CardPose seat = Fan(offset, 180, 10, offset == 0 ? 1.5f : 1.35f);
  CardPose pose = Blend({{0, -70}, 0, 0.7f}, seat, Ramp(t, start, 0.5f, Ease::Overshoot));
  pose.alpha = Ramp(t, start, 0.08f);
  return pose;
}

CardPose Wildlife(int index, int count, float t) {
  CardPose pose = Fan(Offset(index, count), 180, 9, 1.4f);
  if (index == 0) {
    pose.at.x -= 360 * (1 - Ramp(t, 0, 0.22f, Ease::In));
    pose.angle -= 18 * Shudder(t, 0.22f, 22, 8);
  } else if (index == 1) {
    const float v = Ramp(t, 0.12f, 0.42f, Ease::Linear);
    pose.at += Vec2{-480 * (1 - v), 210 * std::sin(v * kPi) - 20 * Shudder(t, 0.54f, 24, 10)};
    pose.angle += 30 * std::sin(2 * v * kPi);
  } else {
    const float away = 1 - Ramp(t, 0.15f, 0.75f);
    pose.at += Vec2{260 + 90 * std::sin(t * 13), 480} * away;
    // At most 0.7 is taken away, so facing stays at 0.3 or more and the fluttering card never
    // shows its back.
    pose.facing = 1 - std::min(0.7f, 2 * away) * std::abs(std::sin(t * 24));
  }
  return pose;
}

CardPose Cross(int index, int count, float t) {
  const float side = index < count / 2 ? -1 : 1;
  CardPose seat = TwoRows(index, count, 150, 1.08f);
  seat.at.x += side * (44 - 14 * t);
  const CardPose wing{seat.at + Vec2{side * 720, 0}, side * -25, seat.scale};
  // The upper row comes from the left and the lower from the right, each led by the card that goes
  // furthest in. Of 8 cards, 3 and 4 start first, 0 and 7 last.
  const int order = side < 0 ? count / 2 - 1 - index : index - count / 2;
  return Blend(wing, seat, Ramp(t, 0.07f * order, 0.4f, Ease::Overshoot));
}

CardPose Dangle(int index, int count, float t) {
  constexpr float kThread = 300;
  const float start = 0.09f * index;
  const Vec2 branch{Offset(index, count) * 180,
                    kRestY + kThread + (index == 1 ? 30 : 0) + 560 * (1 - Ramp(t, start, 0.3f))};
  const float angle = 17 * Shudder(t, start, 8, 1.9f);
  // Polar points from the card to the branch, so the card swings around a point 300 units away and
  // tilts by the same angle.
  return {branch - Polar(kThread, angle), angle, 1.4f};
}

CardPose Stream(int index, int count, float t) {
  const float x = Offset(index, count) * 180 + 640 * (1 - Ramp(t, 0.06f * index, 0.65f));
  const float phase = x / 95 + t * 4.5f;
  return {{x, kRestY + 10 + 26 * std::sin(phase)}, 8 * std::cos(phase), 1.4f};
}

CardPose Hop(int index, int count, float t) {
  CardPose pose = Fan(Offset(index, count), 114, 5, 1.04f);
  const float v = Ramp(t, 0.06f * (count - 1 - index), 0.55f, Ease::Linear);
  const float bounce = std::sin(v * 3 * kPi);
  // At v = 0 every card is at x = -420. Three hops follow, at about 132, 95 and 58 units.
  pose.at += Vec2{-(pose.at.x + 420) * (1 - v), std::abs(bounce) * (150 - 110 * v)};
  pose.angle += 12 * bounce;
  return pose;
}

CardPose Unfold(int index, int count, float t) {
  const float shut = -2.6f;
  const float offset = std::lerp(shut, Offset(index, count), Ramp(t, 0.12f, 0.5f, Ease::Overshoot));
  CardPose pose = Fan(offset, 104, 17, 1.25f);
  pose.at.y += 30;
  pose.alpha = Ramp(t, 0, 0.12f);
  return pose;
}

CardPose Scatter(int index, int count, float t) {
  CardPose seat = TwoRows(index, count, 112, 0.92f);
  seat.angle += 7 * std::sin(index * 2.4f);
  // Stepping by 3 mixes the order: with 10 cards, indices 0 to 3 start in turns 0, 3, 6 and 9. A
  // count divisible by 3 makes cards share turns.
  const float start = 0.035f * (index * 3 % count);
  const float v = Ramp(t, start, 0.5f);
  CardPose pose = Blend({{0, -70}, index % 2 ? 400.f : -400.f, 0.3f}, seat, v);
  pose.at.y += 130 * std::sin(v * kPi);
  pose.alpha = Ramp(t, start, 0.08f);
  return pose;
}

CardPose Toast(int index, int /*count*/, float t) {
  const float side = index == 0 ? -1 : 1;
  const float x = engine::Curve(t, {{0, 460}, {0.3f, 108, Ease::In}, {0.6f, 130, Ease::Out}});
  const float lean = engine::Curve(t, {{0, -25}, {0.3f, 12, Ease::In}, {0.9f, -8, Ease::InOut}});
  return {{side * x, kRestY + 20}, side * lean, 1.55f};
}

CardPose Float(int index, int /*count*/, float t) {
  const float side = index == 0 ? -1 : 1;
  const CardPose seat{{side * 180, kRestY - 20 + 6 * std::sin(t * 3 + side)}, side * -9, 1.35f};
  return Blend({{side * 110, -20}, 0, 1.1f, 0}, seat, Ramp(t, 0.15f + 0.12f * index, 0.7f));
}

CardPose Snap(int index, int count, float t) {
  const int pair = index / 2;
  const float side = index % 2 ? 1 : -1;
  const float start = 0.1f * pair;
  const float apart = 1 - Ramp(t, start, 0.24f, Ease::In);
  // Cards 2n and 2n + 1 share the seat of their pair, and side moves them apart. TwoRows needs an
  // even number of pairs, so count has to be a multiple of 4.
  CardPose pose = TwoRows(pair, count / 2, 270, 0.95f);
  pose.at.x += side * (44 + 190 * apart + 12 * std::abs(Shudder(t, start + 0.24f, 26, 9)));
  pose.at.y += pair < 2 ? 12 : 0;
  pose.angle -= side * (4 + 24 * apart);
  pose.alpha = Ramp(t, start, 0.1f);
  return pose;
}

CardPose Reveal(int index, int count, float t) {
  const CardPose seat = Fan(Offset(index, count), 140, 4, 1.24f);
  const CardPose dealt = Blend({{0, -420}, 0, 1, 0}, seat, Ramp(t, 0.02f * index, 0.22f));
  // Card i lands at 0.22 + 0.02i and turns from 0.22 + 0.13i, so none turns before it lands.
  return Flipped(dealt, Ramp(t, 0.22f + 0.13f * index, 0.2f, Ease::InOut));
}

}  // namespace table::motion
