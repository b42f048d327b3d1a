/*
 * Poses a set of sprites purely from the time and each sprite's index. The constructor makes the
 * sprites with the look of their kind and poses them once; every later `Pose` recomputes place,
 * angle, scale and alpha through `Fly`. Nothing accumulates between calls, so the time may jump or
 * run backwards.
 */
#include "table/particles.h"

#include "base/random.h"
#include "engine/animation.h"
#include "toolkit/build.h"

namespace table {
namespace {

using engine::Curve;
using engine::Vec2;

struct Look {
  const char* atlas;
  const char* sprite;
  bool additive;
};
/// By `Particles::Kind`.
constexpr Look kLooks[] = {{"UI", "sparkle", true},
                           {"Cutin", "gold_leaf", false},
                           {"Cutin", "petal", false},
                           {"Cutin", "raindrop", false},
                           {"UI", "sparkle", true}};

constexpr Vec2 kSky{760, 1240};
/// In radians. Turning by it from one particle to the next leaves no clumps.
constexpr float kGoldenAngle = 2.39996f;

struct Mote {
  Vec2 at;
  float angle = 0;
  Vec2 scale{1};
  float alpha = 1;
};

/// Somewhere in the sky, re-entering at one edge what leaves by the other.
Vec2 Drifting(base::Random& dice, Vec2 travelled) {
  // Flooring wraps both ways: x = 800 becomes 40, and x = -100 becomes 660. Taking off half the
  // sky then centres the range on 0.
  const Vec2 at = Vec2{dice.NextFloat(0, kSky.x), dice.NextFloat(0, kSky.y)} + travelled;
  return at - kSky * Vec2{std::floor(at.x / kSky.x), std::floor(at.y / kSky.y)} - kSky / 2.f;
}

Mote Fly(Particles::Kind kind, int index, float t) {
  using enum Particles::Kind;
  // Seeding with the index gives a particle the same numbers on every call. The order of the draws
  // matters too: size first, then the throw, then the place in `Drifting`.
  base::Random dice(index);
  const float size = dice.NextFloat(0.6f, 1.4f);
  const float phase = index * kGoldenAngle;
  const Vec2 thrown = Vec2{std::cos(phase), std::sin(phase)} * dice.NextFloat(240, 640);
  // Quick at first, then settling: the factor is about 0.5 at t = 0.2 and nears 1 without reaching
  // it.
  const Vec2 burst = thrown * (1 - std::exp(-3.5f * t));
  const Vec2 tumbling{size * std::cos(t * 7 * size + phase), size};
  const float appear = Curve(t, {{0, 0}, {0.15f, 1}});
  switch (kind) {
    case Sparks:
      // The size is also the lifetime, so a spark of 0.6 has shrunk to nothing at t = 0.6.
      return {burst, 90 * t, Vec2{size * Curve(t, {{0, 1.3f}, {size, 0}})}, appear};
    case GoldLeaf:
      return {burst * 1.15f - Vec2{0, 70 * t * t}, 57 * phase + 200 * t, tumbling,
              appear * Curve(t, {{1.4f, 1}, {2.2f, 0}})};
    case Petals:
      return {Drifting(dice, Vec2{-170, -210} * size * t) + Vec2{24 * std::sin(t * 4 + phase), 0},
              57 * phase + 140 * t, tumbling * 1.2f, appear};
    case Rain:
      return {Drifting(dice, Vec2{-345, -1500} * size * t), -13, Vec2{size}, appear * 0.8f};
    case Fireflies:
      break;
  }
  return {Drifting(dice, Vec2{0, 45} * size * t), 0, Vec2{size * 0.6f},
          appear * (0.5f + 0.5f * std::sin(t * 5 * size + phase))};
}

}  // namespace

Particles::Particles(engine::Node& parent, Kind kind, int count, int depth) : kind(kind) {
  const Look& look = kLooks[static_cast<int>(kind)];
  for (int i = 0; i < count; ++i) {
    auto& sprite = toolkit::AddSprite(parent, "Particle",
                                      {.atlas = look.atlas, .sprite = look.sprite, .depth = depth});
    sprite.additive = look.additive;
    if (look.additive) sprite.color = engine::Color::Hex(0xffe9b0);
    sprites.emplace_back(sprite);
  }
  Pose(0);
}

void Particles::Pose(float t) const {
  for (int index = 0; const auto& sprite : sprites) {
    // A negative time is held at 0, where `appear` and with it the alpha is 0 for every kind.
    const Mote mote = Fly(kind, ++index, std::max(t, 0.f));
    engine::Node& node = sprite->GetNode();
    node.position = {mote.at, 0};
    node.scale = {mote.scale, 1};
    node.SetAngle(mote.angle);
    sprite->color.a = mote.alpha;
  }
}

}  // namespace table
