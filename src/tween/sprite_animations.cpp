/*
 * Steps a sprite through the numbered frames of its atlas, and sets up a looping fade on another.
 * `StartAnimetion` picks direction and stride and hands them to the `Play` routine, which shows a
 * frame, waits and moves on. `SetSprite` must come first, since it sets the prefix and frame count
 * that `Play` reads.
 */
#include "tween/sprite_animations.h"

#include <fmt/core.h>

#include "tween/my_tween.h"

namespace tween {

void MySpriteAnimetion::WhenCreated() {
  sprite = GetNode().Get<toolkit::Sprite>();
  sprite->SetEnabled(false);
}

void MySpriteAnimetion::SetSprite(engine::AtlasPtr atlas, std::string prefix) {
  sprite->SetAtlas(std::move(atlas));
  SetSprite(std::move(prefix));
}

void MySpriteAnimetion::SetSprite(std::string prefix) {
  prefixSpName = std::move(prefix);
  // Without an atlas the count is 0, so `Play` shows nothing and goes straight to `onFinish`.
  frame = sprite->Atlas() ? static_cast<int>(sprite->Atlas()->sprites.size()) : 0;
}

void MySpriteAnimetion::StartAnimetion(bool reverse, bool hiSpeed, float scale) {
  const int stride = hiSpeed ? 2 : 1;
  playing = true;
  StartRoutine(reverse ? Play(frame - 1, -stride, scale) : Play(offset, stride, scale));
}

engine::Routine MySpriteAnimetion::Play(int first, int step, float scale) {
  // With 30 frames and offset 0, a fast run shows 0, 2, ... 28, and a fast reverse run 29, 27, ...
  // 1.
  for (int index = first; index >= offset && index < frame; index += step) {
    ShowFrame(index, scale);
    co_await engine::Seconds{dicIntervalTime.contains(index) ? dicIntervalTime.at(index)
                                                             : DEFAULT_INTERVAL_TIME};
  }
  // The copy lets the handler assign `onFinish` without destroying the function that is running.
  if (const auto handler = onFinish) handler();
  sprite->SetEnabled(false);
  playing = false;
}

void MySpriteAnimetion::ShowFrame(int index, float scale) {
  // The width comes from `seqFigureMax`: prefix "koikoi", index 7 and width 3 give "koikoi_007".
  const std::string name = fmt::format("{}_{:0{}}", prefixSpName, index, seqFigureMax);
  sprite->SetEnabled(sprite->Atlas() && sprite->Atlas()->Find(name));
  if (!sprite->IsEnabled()) return;
  sprite->SetSpriteName(name);
  sprite->MakePixelPerfect();
  GetNode().scale *= scale;
}

void NewAnimetion::WhenStarted() {
  if (auto* sprite = GetNode().Get<toolkit::Sprite>()) {
    sprite->color.a = 0;
    MyTween::Add(GetNode(), 1, 0, MyTween::LOOP).FadeIn(EaseExpoOut);
  }
}

}  // namespace tween
