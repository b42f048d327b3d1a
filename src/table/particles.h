#pragma once

#include <vector>

#include "toolkit/sprite.h"

namespace table {

/// Small sprites that fill the air. Their places follow from the time alone, so a clip can pose
/// them and they never touch the game's random numbers.
class Particles {
 public:
  enum class Kind { Sparks, GoldLeaf, Petals, Rain, Fireflies };

  Particles(engine::Node& parent, Kind kind, int count, int depth);

  /// Nothing shows before `t` = 0.
  void Pose(float t) const;

 private:
  Kind kind;
  std::vector<engine::Ref<toolkit::Sprite>> sprites;
};

}  // namespace table
