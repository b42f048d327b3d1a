#pragma once

#include "engine/animation.h"
#include "engine/node.h"

/// The capsule that a present comes in, on its pedestal.
namespace table {

/// The ball's clips: rocking shut, and springing open.
inline constexpr char kCapsuleClosedClip[] = "Take 002", kCapsuleOpenClip[] = "Take 003";
inline constexpr char kCapsuleLightClip[] = "GachaOpen";

struct CapsuleStage {
  /// Inactive at first.
  engine::Node& node;
  /// The lower half, which carries the clips, and its child.
  engine::Node &ball, &lid;
  engine::Animation& light;
};

/// `at` is the middle of the pedestal's top.
CapsuleStage AddCapsuleStage(engine::Node& parent, engine::Vec2 at, int panelDepth);

/// Sizes the ball, and returns the place at which it then rests on the pedestal.
engine::Vec3 SeatCapsule(engine::Node& ball, float modelScale);

}  // namespace table
