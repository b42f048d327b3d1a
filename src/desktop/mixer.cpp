#include "desktop/mixer.h"

#include <algorithm>
#include <cstring>

#include "base/files.h"
#include "desktop/background.h"
#include "desktop/speaker.h"
#include "engine/runtime.h"

namespace desktop {
namespace {

/// Leaves room for effects on top of the music.
constexpr float kMasterGain = 0.8f;

/// The little-endian number that lies `offset` bytes after the mark; 0 when there is none.
template <class Number>
double NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
  Number number = 0;
  if (mark != bytes.npos && mark + offset + sizeof number <= bytes.size()) {
    std::memcpy(&number, bytes.data() + mark + offset, sizeof number);
  }
  return static_cast<double>(number);
}

/// Read from the headers, because the library measures a sound only for an open device.
double MeasureSeconds(std::string_view bytes) {
  const bool ogg = bytes.starts_with("OggS");
  // Ogg counts samples, in the position of its last page; WAV counts the bytes of its data.
  const double length = ogg ? NumberAfter<uint64_t>(bytes, bytes.rfind("OggS"), 6)
                            : NumberAfter<uint32_t>(bytes, bytes.find("data"), 4);
  const double perSecond = ogg ? NumberAfter<uint32_t>(bytes, bytes.find("vorbis"), 11)
                               : NumberAfter<uint32_t>(bytes, bytes.find("fmt "), 16);
  return perSecond > 0 ? length / perSecond : 0;
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenSpeaker() { opening = InBackground(Speaker::Open); }

void Mixer::Poll() {
  if (!IsReady(opening)) return;
  speaker = opening.get();
  for (const auto& [voice, sound] : sounds) {
    if (speaker && sound.loop) speaker->Play(voice, sound.file, GainOf(sound), true);
  }
}

void Mixer::SetPaused(bool paused) {
  if (speaker) speaker->SetPaused(paused);
}

Mixer::Voice Mixer::Play(const std::string& file, float volume, bool loop) {
  std::erase_if(sounds, [](const auto& entry) { return entry.second.IsOver(); });
  const Voice voice = ++lastVoice;
  sounds[voice] = {file, volume, loop, loop ? 0 : engine::Now() + SecondsOf(file)};
  if (speaker) speaker->Play(voice, file, GainOf(sounds[voice]), loop);
  return voice;
}

void Mixer::Stop(Voice voice) {
  if (sounds.erase(voice) > 0 && speaker) speaker->Stop(voice);
}

bool Mixer::IsPlaying(Voice voice) const {
  const auto found = sounds.find(voice);
  return found != sounds.end() && !found->second.IsOver();
}

void Mixer::SetVolume(Voice voice, float volume) {
  const auto found = sounds.find(voice);
  if (found == sounds.end()) return;
  found->second.volume = volume;
  if (speaker) speaker->SetGain(voice, GainOf(found->second));
}

void Mixer::SetListenerVolume(float volume) {
  listenerVolume = std::clamp(volume, 0.f, 1.f);
  for (const auto& [voice, sound] : sounds) SetVolume(voice, sound.volume);
}

bool Mixer::Sound::IsOver() const { return !loop && engine::Now() >= endsAt; }

double Mixer::SecondsOf(const std::string& file) {
  const auto [entry, isNew] = lengths.try_emplace(file);
  if (isNew) entry->second = MeasureSeconds(base::ReadFile(file).value_or(""));
  return entry->second;
}

float Mixer::GainOf(const Sound& sound) const {
  return std::clamp(sound.volume, 0.f, 1.f) * listenerVolume * kMasterGain;
}

}  // namespace desktop
