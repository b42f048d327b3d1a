/*
 * Steps a heart sprite through numbered frames to light it or put it out. The two routines wait
 * and then set a state through Begin; EachStep does the rest, counting steps in Advance until the
 * state settles at ON or OFF. Both directions share animeIndex, so going out starts from whatever
 * frame is showing.
 */
#include "scenes/title/life_animation.h"

#include "base/log.h"

namespace scenes {
namespace {

constexpr int kLitFrame = 3, kFlashFrame = 7;
constexpr float kLightingInterval = 0.1f;

}  // namespace

engine::Routine LifeAnimation::SetOnStartAnime(int index) {
  if (!CanLight()) co_return;
  // Makes CanLight false during the wait, while state is still OFF, so a second call cannot queue
  // another start.
  waiting = true;
  co_await engine::Seconds{kLightingInterval * index};
  waiting = false;
  base::LogDebug("[LifeAnimation]SetOnStartAnime");
  animeIndex = 0;
  Begin(ON_START);
  ShowFrame();
}

engine::Routine LifeAnimation::SetOffStartAnime(float delay) {
  co_await engine::Seconds{delay};
  base::LogDebug("[LifeAnimation]SetOffStartAnime");
  Begin(OFF_START);
}

void LifeAnimation::Begin(AnimeState newState) {
  state = newState;
  animeDirection = 1;
  animeCnt = 0;
}

void LifeAnimation::EachStep() {
  if (state == ON_START) {
    if (!Advance(ANIME_CHANGE_TIMING) || animeIndex < kLitFrame) return;
    state = ON;
    base::LogDebug("[LifeAnimation]State ON");
  } else if (state == OFF_START) {
    // Turning before the timing is chosen gives the peak frame the slower pace. From frame 3, four
    // changes of 2 steps reach 7, then seven changes of 4 steps reach 0: 36 steps in all.
    if (animeIndex == kFlashFrame) animeDirection = -1;
    const int timing = animeDirection > 0 ? ANIME_CHANGE_TIMING_MINE : ANIME_CHANGE_TIMING_SHORT;
    if (!Advance(timing) || animeIndex > 0) return;
    state = OFF;
    base::LogDebug("[LifeAnimation]State OFF");
  }
}

bool LifeAnimation::Advance(int timing) {
  if (++animeCnt <= timing) return false;
  animeCnt = 0;
  animeIndex += animeDirection;
  ShowFrame();
  return true;
}

void LifeAnimation::ShowFrame() {
  lifeSp->SetSpriteName("life_" + std::to_string(animeIndex));
  lifeSp->MakePixelPerfect();
  if (miniScale) lifeSp->GetNode().scale *= MINI_SCALE_RATE;
}

void BuildHeart(engine::Node& node) {
  auto& sprite = node.Add<toolkit::Sprite>();
  sprite.SetAtlas(toolkit::AtlasNamed("Title"));
  sprite.SetSpriteName("life_0");
  sprite.MakePixelPerfect();
  node.Add<LifeAnimation>().lifeSp = sprite;
}

}  // namespace scenes
