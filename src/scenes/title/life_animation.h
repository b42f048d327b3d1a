#pragma once

#include "toolkit/sprite.h"

namespace scenes {

/// One heart of the title's row. It fills through its first four frames, and goes out by flashing
/// up to the last and running back down.
class LifeAnimation final : public engine::Component {
 public:
  enum AnimeState : int { OFF, ON_START, ON, OFF_START };

  static constexpr float MINI_SCALE_RATE = 0.65f;
  /// A frame changes once it has stood for more steps than this: filling, fading and flashing.
  static constexpr int ANIME_CHANGE_TIMING = 6, ANIME_CHANGE_TIMING_SHORT = 3,
                       ANIME_CHANGE_TIMING_MINE = 1;

  /// Off, and not waiting for its turn to light either.
  bool CanLight() const { return state == OFF && !waiting; }
  /// Lights the heart as the `index`th of a row. Does nothing unless it `CanLight`.
  engine::Routine SetOnStartAnime(int index);
  engine::Routine SetOffStartAnime(float delay);

  void EachStep() override;

  engine::Ref<toolkit::Sprite> lifeSp;
  AnimeState state = OFF;
  bool miniScale = false;

 private:
  void Begin(AnimeState newState);
  /// True when the frame has changed.
  bool Advance(int timing);
  void ShowFrame();

  int animeCnt = 0;
  int animeIndex = 0;
  int animeDirection = 1;
  bool waiting = false;
};

/// The template of a heart, which is off.
void BuildHeart(engine::Node& node);

}  // namespace scenes
