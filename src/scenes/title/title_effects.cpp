// The flare that sweeps across the title, and the dimming under its dialogs.

#include "scenes/title/title_controller.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using tween::MyTween;

constexpr float kSweepPause = 1, kSweepTime = 2;
// In units of half the screen's height: -0.2 of 568 is about 114 to the left of the flare's
// anchor.
constexpr engine::Vec2 kSweepFrom{-0.2f, 0.06f}, kSweepTo{0.2f, 0.09f};
constexpr float kFirstBrightness = 0.2f, kPeakBrightness = 0.5f;
// Rise, peak and fall add up to 1.8 seconds, so the light is out before the 2 second sweep ends.
constexpr float kRiseTime = 0.5f, kPeakTime = 0.1f, kFallTime = 1.2f;

}  // namespace

// A routine that is still running is kept and picks up the flag after its next pause; a second one
// would move the same flare twice.
void TitleController::LensFlareOn() {
  lensFlareFlg = true;
  if (!sweep.IsRunning()) sweep = StartRoutine(FlashAnimation());
}

// Leaves the routine running in the dark. Dropping the handlers keeps an interrupted rise from
// starting its fall.
void TitleController::LensFlareOff() {
  lensFlare->Clear();
  lensFlare->onFinish.Clear();
  lensFlareFlg = false;
}

void TitleController::StopFlashAnimation() {
  sweep.Stop();
  LensFlareOff();
}

engine::Routine TitleController::FlashAnimation() {
  while (true) {
    co_await engine::Seconds{kSweepPause};
    // The flare may have gone during the pause.
    if (!lensFlare) co_return;
    if (lensFlareFlg) {
      lensFlare->LightOn(kFirstBrightness, kPeakBrightness, kRiseTime, 0);
      lensFlare->onFinish +=
          [light = lensFlare] { light->LightOff(kPeakBrightness, 0, kFallTime, kPeakTime); };
    }
    // Moved by hand: a tween would stand still while the flare is hidden.
    for (float time = 0; time < kSweepTime; time += engine::kFrameTime) {
      const float progress = tween::EaseExpoOut(0, 1, time / kSweepTime);
      engine::Vec3& position = lensFlare->GetNode().position;
      position = {kSweepFrom + (kSweepTo - kSweepFrom) * progress, position.z};
      co_await engine::NextFrame{};
    }
    lensFlare->Clear();
  }
}

// Must come before FadeTo, which does not activate the node. Clearing the tweens first stops an
// earlier Undim from hiding the fade again.
void TitleController::ShowFade() {
  MyTween::ClearOn(fade->GetNode());
  fade->color.a = 0;
  fade->GetNode().SetActive(true);
}

void TitleController::FadeTo(float alpha, float time, Action then) {
  // An unfinished fade would pass its handler on to this one.
  MyTween::ClearOn(fade->GetNode());
  MyTween::Add(fade->GetNode(), time).Fade(alpha).OnFinish += std::move(then);
}

// Hides the fade before calling then, so that then may show it anew; then may be empty.
void TitleController::Undim(float time, Action then) {
  FadeTo(0, time, [this, then] {
    fade->GetNode().SetActive(false);
    if (then) then();
  });
}

void TitleController::DimThen(Action show) {
  LensFlareOff();
  ShowFade();
  FadeTo(ui::kDimAlpha, kDialogFadeTime, std::move(show));
}

void TitleController::CloseAndUndim(engine::Node& dialog) {
  dialog.SetActive(false);
  fade->GetNode().SetActive(false);
  LensFlareOn();
}

}  // namespace scenes
