#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// Space has its origin at the centre of the screen and y pointing up; angles are in degrees,
/// counter-clockwise. Nothing is drawn by z: it only breaks ties in picking.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kRadiansPerDegree = 0.017453292f;

inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

/// A zero vector stays zero.
inline Vec3 Normalised(Vec3 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec3{0};
}

/// The same direction within [0, 360).
inline float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

/// The shortest turn from one angle to another, within (-180, 180].
inline float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  return turn > 180 ? turn - 360 : turn;
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  Rect Joined(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
            {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
  }
  Rect Cut(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

/// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 Direction(Vec2 v) const {
    return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y};
  }
  Vec2 Point(Vec2 p) const {
    return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
  }
  /// The upright box around the mapped rectangle.
  Rect Bounds(const Rect& r) const {
    const Vec2 size = r.Size();
    return Rect::Around(Point(r.Centre()),
                        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                         std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
  Vec2 Scale() const { return {Length({xAxis, 0}), Length({yAxis, 0})}; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A map that has collapsed has no inverse and yields one that sends everything to zero.
  Transform Inverse() const {
    const float determinant = Determinant();
    const float factor = determinant != 0 ? 1 / determinant : 0;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
