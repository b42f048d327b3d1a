#include "desktop/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "desktop/owned.h"

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

int ToVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

struct Speaker::Stream {
  Voice voice;
  Owned<Mix_Music, Mix_FreeMusic> music;
};

std::unique_ptr<Speaker> Speaker::Open() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::unique_ptr<Speaker>(new Speaker);
  }
  base::LogInfo("playing without sound: {}", Mix_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // or its thread would go on watching for devices
  return nullptr;
}

Speaker::Speaker() { Mix_AllocateChannels(kChannels); }

Speaker::~Speaker() {
  stream.reset();
  decoded.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(Voice voice, const std::string& file, float gain, bool loop) {
  // There is one stream: a second piece that overlaps the first is played like an effect.
  if (file.ends_with(".ogg") && !Mix_PlayingMusic()) {
    stream = std::make_unique<Stream>(voice);
    stream->music.reset(Mix_LoadMUS(file.c_str()));
    if (!stream->music) return base::LogError("cannot play {}: {}", file, Mix_GetError());
    SetGain(voice, gain);
    Mix_PlayMusic(stream->music.get(), loop ? -1 : 0);
    return;
  }
  Mix_Chunk* chunk = Decoded(file);
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  channels[channel] = voice;
  SetGain(voice, gain);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Speaker::Stop(Voice voice) {
  if (stream && stream->voice == voice) stream.reset();
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void Speaker::SetGain(Voice voice, float gain) {
  if (stream && stream->voice == voice) Mix_VolumeMusic(ToVolume(gain));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToVolume(gain));
}

void Speaker::SetPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

Mix_Chunk* Speaker::Decoded(const std::string& file) {
  const auto [entry, isNew] = decoded.try_emplace(file);
  if (isNew) {
    entry->second.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!entry->second) base::LogError("cannot play {}: {}", file, Mix_GetError());
  }
  return entry->second.get();
}

int Speaker::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels, voice);
  return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

}  // namespace desktop
