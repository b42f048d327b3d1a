#pragma once

#include "engine/audio.h"
#include "toolkit/sprite.h"

namespace table {

/// The rank badge: a plate and a letter. Its entrances return the seconds that they take.
class GameRank final : public engine::Component {
 public:
  /// The plate slides in from the left and the letter is stamped on it.
  float PlayLeftInAnimetion(int rankValue);
  float PlayUpMoveAnimation(int rankValue, engine::Vec3 targetPos);

  engine::Ref<toolkit::Sprite> rankSp, rankValueSp;
  engine::AudioClip normalSe, strongSe;

 private:
  void Show(int rankValue);
  engine::Routine LeftIn(bool strong);
};

/// Adds a hidden badge, which takes three depths.
GameRank& AddGameRank(engine::Node& parent, engine::Vec2 at, int depth);

}  // namespace table
