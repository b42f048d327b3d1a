#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

/// Names a sound by its resource path, such as "Sounds/Se/se_decide02". Empty is none.
struct AudioClip {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  bool operator==(const AudioClip&) const = default;
};

/// Plays one clip at a time, and any number of one-shots over it. A clip that the assets lack is
/// logged as an error.
class AudioSource final : public Component {
 public:
  void Play();
  void PlayOneShot(const AudioClip& shot, float volumeScale);
  /// Silences the one-shots too.
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  AudioClip clip;
  bool loop = false;

 private:
  void WhenDisabled() override { Stop(); }

  float volume = 1;
  int voice = 0;
  std::vector<int> shots;
};

}  // namespace engine
