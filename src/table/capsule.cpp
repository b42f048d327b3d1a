/*
 * Builds the stage on which a capsule rocks, springs open and gives off light. AddCapsuleStage
 * makes the nodes and hands them to AddBallClips and LightClip, whose clips pose them as functions
 * of clip time. The ball lives in a space scaled to a tenth, so SeatCapsule has to convert between
 * root units and that space.
 */
#include "table/capsule.h"

#include "table/particles.h"
#include "table/screen_parts.h"
#include "toolkit/build.h"

namespace table {
namespace {

using engine::Curve;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using toolkit::AddSprite;
using toolkit::Sprite;

enum Depth { kRays, kPedestal, kBeam, kBall, kLid, kLight, kFlash };

/// The ball moves in a space of this many root units to the unit.
constexpr float kSpaceScale = 0.1f;
/// The model scale at which its sprites have their own size.
constexpr float kFullSize = 44160;
constexpr float kRadius = 120;
constexpr Vec2 kBallCentre{0, 10 + kRadius};
constexpr float kLightLength = 2.3f;

/// Turns the lid about the hinge on the ball's left.
void SwingLid(Node& lid, float degrees) {
  const float radians = degrees * engine::kRadiansPerDegree;
  // The hinge is at (-120, 0) from the ball's centre, and the lid's own origin stays one radius
  // from it. At 0 degrees the offset is zero; at 90 it is (-120, 120), up and to the left.
  lid.position = Vec3{std::cos(radians) - 1, std::sin(radians), 0} * kRadius;
  lid.SetAngle(degrees);
}

void AddBallClips(Node& ball, Node& lid) {
  auto& animation = ball.Add<engine::Animation>();
  // Something inside knocks, then waits.
  animation.AddClip(kCapsuleClosedClip, {1.8f, true, [&](float t) {
                                           const float knock =
                                               std::sin(t * 22) *
                                               Curve(t, {{0, 0}, {0.15f, 1}, {0.8f, 0}});
                                           ball.SetAngle(4 * knock);
                                           // The absolute value keeps the lid's angle at zero or
                                           // above, so it lifts on both swings and does not dip
                                           // into the lower half.
                                           SwingLid(lid, 2.5f * std::abs(knock));
                                         }});
  animation.AddClip(
      kCapsuleOpenClip,
      {1, false, [&](float t) {
         ball.SetAngle(7 * std::sin(t * 48) * Curve(t, {{0, 0.3f}, {0.35f, 1}, {0.45f, 0}}));
         // The lid is forced 7 degrees ajar by 0.4 s and then flung wide. kBurst in LightClip, at
         // 0.42 s, matches this moment if both clips start together.
         SwingLid(lid, Curve(t, {{0, 0}, {0.4f, 7}, {0.8f, 105, Ease::Overshoot}}));
       }});
}

engine::Clip LightClip(Node& stage, Node& lights, Sprite& rays) {
  constexpr float kBurst = 0.42f;
  Sprite& beam = AddSprite(
      lights, "Beam",
      {.atlas = "Table", .sprite = "stage_beam", .depth = kBeam, .pivot = toolkit::Pivot::Bottom});
  Sprite& ring = AddSprite(
      lights, "Ring", {.atlas = "Cutin", .sprite = "ring", .depth = kLight, .color = kWarmLight});
  Sprite& core = AddGlow(lights, {0, 0}, 520, kLight);
  Sprite& flash = AddShade(lights, "Flash", 0, kFlash);
  flash.color = kWarmLight;
  beam.additive = ring.additive = flash.additive = true;
  const Particles sparks(lights, Particles::Kind::Sparks, 36, kLight);
  const Particles leaf(lights, Particles::Kind::GoldLeaf, 70, kLight);

  // Sparks and leaf are locals and are copied into the pose; the sprites are captured by reference
  // and must outlive the clip. The stage needs its panel before this runs, because the result of
  // Get is dereferenced here.
  const auto pose = [&, sparks, leaf, &panel = *stage.Get<toolkit::Panel>()](float t) {
    const float spread = Curve(t, {{kBurst, 0}, {kBurst + 0.7f, 1, Ease::Out}});
    panel.alpha = Curve(t, {{1.8f, 1}, {kLightLength - 0.05f, 0}});
    rays.color.a = 0.45f + 0.55f * spread;
    rays.GetNode().scale = Vec3{1 + 0.7f * spread};
    beam.color.a = spread;
    beam.GetNode().scale = {0.3f + 0.9f * spread, 0.2f + spread, 1};
    // Spread is 0 until the burst, so without the test the ring would show at full strength before
    // it.
    ring.color.a = t < kBurst ? 0 : 1 - spread;
    ring.GetNode().scale = Vec3{0.6f + 4 * spread};
    core.color.a = Curve(t, {{0, 0}, {kBurst, 0.6f, Ease::In}, {kBurst + 0.1f, 1}, {1.6f, 0.35f}});
    flash.color.a = Curve(t, {{kBurst, 0}, {kBurst + 0.05f, 0.55f}, {kBurst + 0.5f, 0, Ease::Out}});
    sparks.Pose(t - kBurst);
    leaf.Pose(t - kBurst);
  };
  return {.length = kLightLength, .pose = pose};
}

}  // namespace

CapsuleStage AddCapsuleStage(Node& parent, Vec2 at, int panelDepth) {
  Node& stage = parent.AddChild("GachaOpen", {at, 0}, false);
  stage.Add<toolkit::Panel>(panelDepth);
  Sprite& rays = AddHalo(stage, kBallCentre, 900, kRays);
  AddSprite(stage, "Pedestal", {.atlas = "Table", .sprite = "stage", .depth = kPedestal});

  Node& space = stage.AddChild("BallSpace");
  space.scale = Vec3{kSpaceScale};
  Node& ball =
      AddSprite(space, "Ball", {.atlas = "Table", .sprite = "capsule_b_lower", .depth = kBall})
          .GetNode();
  Node& lid = AddSprite(ball, "Lid", {.atlas = "Table", .sprite = "capsule_b_upper", .depth = kLid})
                  .GetNode();
  AddBallClips(ball, lid);

  Node& lights = stage.AddChild("Lights", {kBallCentre, 0});
  auto& light = lights.Add<engine::Animation>();
  light.AddClip(kCapsuleLightClip, LightClip(stage, lights, rays));
  return {stage, ball, lid, light};
}

Vec3 SeatCapsule(Node& ball, float modelScale) {
  const float size = modelScale / kFullSize;
  ball.scale = Vec3{size / kSpaceScale};
  // The ball's lowest point stays 10 units up whatever its size. Half of kFullSize gives size 0.5,
  // a scale of 5 and a height of (130 - 60) / 0.1 = 700, which is 70 root units.
  return Vec3{0, kBallCentre.y + kRadius * (size - 1), 0} / kSpaceScale;
}

}  // namespace table
