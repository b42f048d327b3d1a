#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/machine.h"

namespace desktop {

class Speaker;

/// Keeps the time of every sound by the game's own steps, so that the game runs the same with a
/// speaker and without one. It is silent until `OpenSpeaker` has found a device.
class Mixer final : public engine::Audio {
 public:
  Mixer();
  ~Mixer() override;

  /// Returns at once: a sound server can take seconds to answer.
  void OpenSpeaker();
  /// Takes over the speaker once it is open, and starts the loops that began without it.
  void Poll();
  void SetPaused(bool paused);

  Voice Play(const std::string& file, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  float ListenerVolume() const override { return listenerVolume; }
  void SetListenerVolume(float volume) override;

 private:
  struct Sound {
    std::string file;
    float volume;
    bool loop;
    double endsAt;

    bool IsOver() const;
  };

  double SecondsOf(const std::string& file);
  float GainOf(const Sound& sound) const;

  std::map<Voice, Sound> sounds;
  std::map<std::string, double> lengths;
  Voice lastVoice = 0;
  float listenerVolume = 1;
  std::future<std::unique_ptr<Speaker>> opening;
  std::unique_ptr<Speaker> speaker;
};

}  // namespace desktop
