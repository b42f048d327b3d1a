/*
 * Plays clips and one-shots through the host's Audio and keeps their voices, so that an
 * AudioSource can stop or query them later.
 */
#include "engine/audio.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace engine {
namespace {

Audio::Voice Sound(const AudioClip& clip, float volume, bool loop) {
  // Voice 0 stands for no sound; a clip that is not found gives it too.
  if (!clip) return 0;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::string file = base::AssetFolder() + "/" + clip.path + extension;
    if (!base::FileExists(file)) continue;
    // Reports "se_decide02" for "Sounds/Se/se_decide02". Without a slash, npos + 1 wraps to 0 and
    // the whole path is used.
    ReportOutput(loop ? "music" : "sound", clip.path.substr(clip.path.rfind('/') + 1));
    return Provided<Audio>().Play(file, volume, loop);
  }
  base::LogError("there is no sound '{}'", clip.path);
  return 0;
}

bool IsSounding(Audio::Voice voice) { return Provided<Audio>().IsPlaying(voice); }

}  // namespace

void AudioSource::Play() {
  Provided<Audio>().Stop(voice);
  voice = Sound(clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  // Finished shots are dropped here, so the list does not grow with every sound played.
  std::erase_if(shots, std::not_fn(IsSounding));
  shots.push_back(Sound(shot, volume * volumeScale, false));
}

void AudioSource::Stop() {
  Provided<Audio>().Stop(std::exchange(voice, 0));
  for (const Audio::Voice shot : std::exchange(shots, {})) Provided<Audio>().Stop(shot);
}

bool AudioSource::IsPlaying() const {
  return IsSounding(voice) || std::ranges::any_of(shots, IsSounding);
}

void AudioSource::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.f, 1.f);
  // One-shots that are already sounding keep the volume they started with.
  Provided<Audio>().SetVolume(voice, volume);
}

}  // namespace engine
