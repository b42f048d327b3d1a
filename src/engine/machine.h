#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/http.h"

/// What the engine needs of the machine. src/desktop implements these; the game reaches one with
/// `engine::Provided<Preferences>()`.
namespace engine {

/// The wall clock. The game's own time is `engine::Now()`.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual base::DateTime UtcNow() const = 0;
  virtual base::DateTime LocalNow() const = 0;
};

/// Texts by key. Changes are seen at once and reach the disk with the next `Flush`.
class Preferences {
 public:
  virtual ~Preferences() = default;
  /// The empty text when absent.
  virtual std::string Get(const std::string& key) const = 0;
  virtual bool Has(const std::string& key) const = 0;
  virtual void Set(const std::string& key, std::string value) = 0;
  virtual void Delete(const std::string& key) = 0;
  /// All or nothing. A failure is logged and the changes stay pending.
  virtual void Flush() = 0;
};

/// One request under way. Dropping the last pointer to it abandons the request.
struct Transfer {
  bool done = false;
  /// From 0 to 1. It grows as bytes arrive, also when the peer has announced no length.
  float progress = 0;
  /// Empty on success; set for a network error and for an HTTP status of 400 or more.
  std::string error;
  base::HttpReply reply;
};

class Http {
 public:
  virtual ~Http() = default;
  /// The transfer ends in a later step, never inside this call.
  virtual std::shared_ptr<const Transfer> Start(base::HttpRequest request) = 0;
  /// Called by the runtime at the start of each step.
  virtual void Poll() = 0;
};

/// The mixer behind `AudioSource`.
class Audio {
 public:
  /// Names one playing sound. 0 names none.
  using Voice = int;

  virtual ~Audio() = default;
  virtual Voice Play(const std::string& file, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  /// Scales everything that sounds.
  virtual float ListenerVolume() const = 0;
  virtual void SetListenerVolume(float volume) = 0;
};

struct DeviceInfo {
  /// Random, made once for each data folder.
  std::string uniqueId;
  std::string operatingSystem;
  std::string model;
  std::string graphicsDevice;
};

/// The window and the desktop around it.
class Host {
 public:
  virtual ~Host() = default;
  virtual DeviceInfo Device() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Opens the keyboard for a field whose top left corner is at that pixel of the screen.
  virtual void StartTextInput(float x, float y) = 0;
  virtual void StopTextInput() = 0;
  /// Writes the present frame as a PNG. False on failure, which is logged.
  virtual bool CaptureScreen(const std::string& path) = 0;
  /// Whether the bytes are a whole PNG of that size.
  virtual bool IsPicture(std::string_view png, int width, int height) const = 0;
};

}  // namespace engine
