/*
 * Plays music through one looping source and effects through another, both on child nodes. Music
 * changes by tweens on the volume of its source, and the finish action of a fade starts the next
 * clip or stops the source. `CancelBgmFade` therefore comes before each new wish, or an outdated
 * finish action would still run.
 */
#include "app/sound_manager.h"

#include "engine/scenes.h"
#include "tween/my_tween.h"

namespace app {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using tween::MyTween;

/// By `SeType`.
constexpr const char* kClips[] = {"", "Sounds/Se/se_decide02", "Sounds/Se/se_cancel01"};
constexpr float kSwitchOnFade = 0.75f;

void Unload(AudioSource& source) {
  source.Stop();
  // Without its clip the source no longer matches a later request for the same music, which can
  // then start afresh.
  source.clip = {};
}

}  // namespace

SoundManager& SoundManager::instance() { return engine::Service<SoundManager>("SoundManager"); }

void SoundManager::WhenCreated() {
  if (engine::BecomeInstance(*this)) Init();
}

void SoundManager::Init() {
  sourceBgm = GetNode().AddChild("bgm audio source").Add<AudioSource>();
  sourceBgm->loop = true;
  sourceSe = GetNode().AddChild("se audio source").Add<AudioSource>();
}

void SoundManager::PlayBGM(const AudioClip& clip, float fadeTime) {
  if (!playBgmFlg) return;
  const bool same = sourceBgm->clip == clip;
  if (!IsBgmPlaying() || bgmFade) {
    if (same) return;
    // The finish action of a stop fade would unload the new clip, and the fade may have left the
    // volume low.
    CancelBgmFade();
    sourceBgm->SetVolume(1);
    return StartBgm(clip);
  }
  // The latest wish holds: a change that still waits for its fade is dropped.
  CancelBgmFade();
  if (!same) {
    // The old music fades out and the new one in, each over the full time: 0.75 makes a change of
    // 1.5 seconds.
    FadeBgm(fadeTime, 0, [this, clip, fadeTime] {
      StartBgm(clip);
      FadeBgm(fadeTime, 1);
    });
  } else if (sourceBgm->Volume() < 1) {
    FadeBgm(fadeTime, 1);
  }
}

void SoundManager::StopBGM(float fadeTime) {
  CancelBgmFade();
  if (fadeTime == 0) return Unload(*sourceBgm);
  // Set only after `CancelBgmFade`, which resets it.
  bgmFade = true;
  FadeBgm(fadeTime, 0, [this] { StopBGM(0); });
}

void SoundManager::FadeBgm(float fadeTime, float volumeTo, std::function<void()> onFinish) {
  // Without a live source `onFinish` is dropped too.
  if (!sourceBgm->IsLive()) return;
  MyTween::Add(sourceBgm->GetNode(), fadeTime).Tween(*sourceBgm, "volume", volumeTo).OnFinish +=
      std::move(onFinish);
}

void SoundManager::StartBgm(const AudioClip& clip) {
  sourceBgm->clip = clip;
  sourceBgm->Play();
}

void SoundManager::CancelBgmFade() {
  MyTween::ClearOn(sourceBgm->GetNode());
  bgmFade = false;
}

void SoundManager::PlaySE(const AudioClip& clip, float volume, float delay, bool oneShotFlg) {
  if (!playSeFlg || !clip) return;
  if (delay == 0) return StartSe(clip, volume, oneShotFlg);
  After(delay, [=, this] { StartSe(clip, volume, oneShotFlg); });
}

void SoundManager::PlaySE(SeType seType, float volume, float delay, bool oneShotFlg) {
  // The three clips allow the types 0 to 2; others would read outside the table.
  if (seType < 0 || seType >= std::ssize(kClips)) return;
  PlaySE(AudioClip{kClips[seType]}, volume, delay, oneShotFlg);
}

void SoundManager::StartSe(const AudioClip& clip, float volume, bool oneShotFlg) {
  if (oneShotFlg) return sourceSe->PlayOneShot(clip, volume);
  sourceSe->Stop();
  sourceSe->clip = clip;
  sourceSe->SetVolume(volume);
  sourceSe->Play();
}

void SoundManager::SetPlayFlgBgm(bool on, const AudioClip& clip) {
  // Set first, because `PlayBGM` does nothing while the flag is off.
  playBgmFlg = on;
  on ? PlayBGM(clip, kSwitchOnFade) : StopBGM(0);
}

void SoundManager::SetPlayFlgSe(bool on) {
  playSeFlg = on;
  if (!on) Unload(*sourceSe);
}

}  // namespace app
