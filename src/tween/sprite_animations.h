#pragma once

#include <functional>
#include <map>
#include <string>

#include "toolkit/sprite.h"

namespace tween {

/// Plays the numbered sprites of an atlas ("koikoi_000", "koikoi_001", ...) in the sprite on its
/// node, which is hidden at all other times.
class MySpriteAnimetion final : public engine::Component {
 public:
  static constexpr float DEFAULT_INTERVAL_TIME = 0.03f;

  /// Every sprite of the atlas is taken for a frame.
  void SetSprite(engine::AtlasPtr atlas, std::string prefix);
  void SetSprite(std::string prefix);
  /// `hiSpeed` skips every other frame.
  void StartAnimetion(bool reverse = false, bool hiSpeed = false, float scale = 1);
  bool IsPlaying() const { return playing; }

  int frame = 30;
  int offset = 0;
  int seqFigureMax = 3;
  std::string prefixSpName;
  /// Stays set after it has run.
  std::function<void()> onFinish;
  /// The seconds of the frames that differ from the default.
  std::map<int, float> dicIntervalTime;

 private:
  void WhenCreated() override;
  engine::Routine Play(int first, int step, float scale);
  void ShowFrame(int index, float scale);

  engine::Ref<toolkit::Sprite> sprite;
  bool playing = false;
};

/// Makes the sprite on its node blink once a second.
class NewAnimetion final : public engine::Component {
  void WhenStarted() override;
};

}  // namespace tween
