#pragma once

#include <functional>
#include <string>

#include "tween/sprite_animations.h"

namespace table {

/// Frame-by-frame pop-ups for the start and end of a match and for koi-koi.
class GamePopup final : public engine::Component {
 public:
  using Action = std::function<void()>;

  void StartTaisenKaishiAnime(Action onFinish);
  void StartTaisenSyuuryouAnime(Action onFinish);
  /// Plays the atlas of that name, unless one is playing.
  void StartTaisenAnime(const std::string& taisenType, Action onFinish);
  /// False, and nothing starts, while the frame or the koi-koi pop-up is playing.
  bool StartWinningAnime(Action onFinish);

  engine::Ref<tween::MySpriteAnimetion> taisenSpAnime, frameSpAnime, winningSpAnime;
};

GamePopup& AddGamePopup(engine::Node& parent);

}  // namespace table
