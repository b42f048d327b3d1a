#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/machine.h"

struct Mix_Chunk;

namespace desktop {

struct MixerLibrary;

/// The sound device. Music is streamed from its file; effects are decoded once and kept.
class Speaker {
 public:
  using Voice = engine::Audio::Voice;

  /// Null when the machine has no sound device.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();

  void Play(Voice voice, const std::string& file, float gain, bool loop);
  void Stop(Voice voice);
  void SetGain(Voice voice, float gain);
  void SetPaused(bool paused);

 private:
  static constexpr int kChannels = 32;
  struct Stream;

  explicit Speaker(std::unique_ptr<const MixerLibrary> library);
  Mix_Chunk* Decoded(const std::string& file);
  /// -1 when the voice has none.
  int ChannelOf(Voice voice) const;

  std::unique_ptr<const MixerLibrary> mix;
  std::array<Voice, kChannels> channels{};
  std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded;
  std::unique_ptr<Stream> stream;
};

}  // namespace desktop
