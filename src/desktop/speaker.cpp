/*
 * Plays the game's sounds through SDL_mixer, which is loaded at run time. A voice names a sound:
 * `Play` ties it to the single music stream or to one mixer channel, and `Stop` and `SetGain` look
 * it up in both places. The functions that free music and effects live in the loaded library, so
 * everything decoded has to go before the device is closed and the library is released.
 */
#include "desktop/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "desktop/shared_library.h"

namespace desktop {

/// The sound library's functions, loaded on the speaker's own thread so that the first frame does
/// not wait for it and for its many codecs.
struct MixerLibrary {
  // Declared first, so it is initialised before the members below and destroyed after them.
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  KOIKOI_LIBRARY_FUNCTION(Mix_, OpenAudio);
  KOIKOI_LIBRARY_FUNCTION(Mix_, CloseAudio);
  KOIKOI_LIBRARY_FUNCTION(Mix_, Quit);
  KOIKOI_LIBRARY_FUNCTION(Mix_, AllocateChannels);
  KOIKOI_LIBRARY_FUNCTION(Mix_, LoadMUS);
  KOIKOI_LIBRARY_FUNCTION(Mix_, FreeMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, PlayMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, PlayingMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, VolumeMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, PauseMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, ResumeMusic);
  KOIKOI_LIBRARY_FUNCTION(Mix_, LoadWAV);
  KOIKOI_LIBRARY_FUNCTION(Mix_, FreeChunk);
  KOIKOI_LIBRARY_FUNCTION(Mix_, GroupAvailable);
  KOIKOI_LIBRARY_FUNCTION(Mix_, PlayChannel);
  KOIKOI_LIBRARY_FUNCTION(Mix_, HaltChannel);
  KOIKOI_LIBRARY_FUNCTION(Mix_, Volume);
  KOIKOI_LIBRARY_FUNCTION(Mix_, Pause);
  KOIKOI_LIBRARY_FUNCTION(Mix_, Resume);
};

namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 ms, which bounds how promptly a new sound
// is heard.
constexpr int kBufferSamples = 1024;

// A gain of 0.5 becomes 64, since the mixer's full volume is 128.
int ToVolume(float gain) { return static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)); }

}  // namespace

struct Speaker::Stream {
  Voice voice;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

std::unique_ptr<Speaker> Speaker::Open() {
  std::unique_ptr<const MixerLibrary> mixer = TryToLoad<MixerLibrary>("playing without sound");
  if (!mixer) return nullptr;
  if (mixer->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::unique_ptr<Speaker>(new Speaker(std::move(mixer)));
  }
  base::LogInfo("playing without sound: {}", Mix_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // or its thread would go on watching for devices
  return nullptr;
}

Speaker::Speaker(std::unique_ptr<const MixerLibrary> library) : mix(std::move(library)) {
  // As many channels as `channels` has entries, so a channel number from the mixer is a valid
  // index.
  mix->AllocateChannels(kChannels);
}

Speaker::~Speaker() {
  // Music and effects are freed while the device is open; left to the members' own destruction,
  // they would go after `CloseAudio`.
  stream.reset();
  decoded.clear();
  mix->CloseAudio();
  mix->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(Voice voice, const std::string& file, float gain, bool loop) {
  // There is one stream: a second piece that overlaps the first is played like an effect.
  if (file.ends_with(".ogg") && !mix->PlayingMusic()) {
    // Replacing the stream also frees the previous piece, which has finished by now.
    stream = std::make_unique<Stream>(
        voice, decltype(Stream::music)(mix->LoadMUS(file.c_str()), mix->FreeMusic));
    if (!stream->music) return base::LogError("cannot play {}: {}", file, Mix_GetError());
    SetGain(voice, gain);
    mix->PlayMusic(stream->music.get(), loop ? -1 : 0);
    return;
  }
  Mix_Chunk* chunk = Decoded(file);
  // The first idle channel of all, or -1 when all 32 are busy; the effect is then dropped.
  const int channel = mix->GroupAvailable(-1);
  if (!chunk || channel < 0) return;
  // Recorded before `SetGain`, which finds the channel through this entry.
  channels[channel] = voice;
  SetGain(voice, gain);
  mix->PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Speaker::Stop(Voice voice) {
  if (stream && stream->voice == voice) stream.reset();
  if (const int channel = ChannelOf(voice); channel >= 0) mix->HaltChannel(channel);
}

void Speaker::SetGain(Voice voice, float gain) {
  if (stream && stream->voice == voice) mix->VolumeMusic(ToVolume(gain));
  if (const int channel = ChannelOf(voice); channel >= 0) mix->Volume(channel, ToVolume(gain));
}

void Speaker::SetPaused(bool paused) {
  if (paused) {
    mix->Pause(-1);
    mix->PauseMusic();
  } else {
    mix->Resume(-1);
    mix->ResumeMusic();
  }
}

Mix_Chunk* Speaker::Decoded(const std::string& file) {
  // A failed load keeps its null entry, so the file is reported once and not tried again.
  const auto [entry, isNew] = decoded.try_emplace(file);
  if (isNew) {
    entry->second.reset(mix->LoadWAV(file.c_str()), mix->FreeChunk);
    if (!entry->second) base::LogError("cannot play {}: {}", file, Mix_GetError());
  }
  return entry->second.get();
}

int Speaker::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(channels, voice);
  return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
}

}  // namespace desktop
