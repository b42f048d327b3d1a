#pragma once

#include <functional>

#include "engine/audio.h"

namespace app {

/// Plays all music and effects. Music loops and changes by a fade out and in.
class SoundManager final : public engine::Component {
 public:
  enum SeType : int { NONE, DECODE, CANCEL };

  static SoundManager& instance();

  /// Fades over from other music; from silence, or from a stop fade, it starts at once.
  void PlayBGM(const engine::AudioClip& clip, float fadeTime);
  void StopBGM(float fadeTime);
  void MuteBGM(float fadeTime) { FadeBgm(fadeTime, 0); }
  /// Replaces a running fade, whose finish actions then run with this one's.
  void FadeBgm(float fadeTime, float volumeTo, std::function<void()> onFinish = {});

  /// A one-shot sounds over the other effects; any other effect cuts them off.
  void PlaySE(const engine::AudioClip& clip, float volume = 1, float delay = 0,
              bool oneShotFlg = true);
  void PlaySE(SeType seType, float volume = 1, float delay = 0, bool oneShotFlg = true);

  /// Switching the music on plays `clip`.
  void SetPlayFlgBgm(bool on, const engine::AudioClip& clip);
  void SetPlayFlgSe(bool on);
  bool IsBgmPlaying() const { return sourceBgm->IsPlaying(); }
  bool IsSePlaying() const { return sourceSe->IsPlaying(); }

 private:
  void WhenCreated() override;
  void Init();
  void StartBgm(const engine::AudioClip& clip);
  void CancelBgmFade();
  void StartSe(const engine::AudioClip& clip, float volume, bool oneShotFlg);

  engine::Ref<engine::AudioSource> sourceBgm, sourceSe;
  bool bgmFade = false;  // the music is fading towards a stop
  bool playBgmFlg = true, playSeFlg = true;
};

}  // namespace app
