#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"

namespace base {
struct Settings;
}

namespace engine {

inline constexpr int kStepsPerSecond = 60;
/// The time that one step stands for, in seconds.
inline constexpr float kFrameTime = 1.f / kStepsPerSecond;

/// One launch of the game: it owns everything that would otherwise be global. Only one exists at a
/// time; destroying it and making another on the same data folder is a relaunch.
class Runtime {
 public:
  Runtime(const base::Settings& settings, std::string dataFolder, uint32_t seed);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();

  /// Input, start hooks, updates, routines, after-updates, then destruction and scene loads.
  void Step();
  void SetPaused(bool paused);

  /// Installs the implementation that `Provided<Interface>()` returns.
  template <class Interface>
  void Provide(std::shared_ptr<Interface> implementation) {
    Keep(KeyOf<Interface>(), std::move(implementation));
  }

  template <class T>
  T* Find() const {
    const size_t key = KeyOf<T>();
    return key < slots.size() ? static_cast<T*>(slots[key]) : nullptr;
  }

  const std::unique_ptr<const base::Settings> settings;
  const std::string dataFolder;
  base::Random random;
  int64_t frame = 0;
  bool quitRequested = false;
  /// Hears what leaves the game; see `ReportOutput`.
  std::function<void(std::string_view kind, std::string_view name)> onOutput;

 private:
  friend class World;

  template <class T>
  static size_t KeyOf() {
    static const size_t key = NewKey();
    return key;
  }
  static size_t NewKey();
  void Keep(size_t key, std::shared_ptr<void> object);

  std::vector<void*> slots;
  std::vector<std::shared_ptr<void>> kept;  // in order of creation
  std::unique_ptr<class World> world;
};

/// The launch's one `T`, default-constructed on first use. Its constructor must not ask for itself.
template <class T>
T& Singleton() {
  Runtime& runtime = Runtime::Current();
  if (!runtime.Find<T>()) runtime.Provide(std::make_shared<T>());
  return *runtime.Find<T>();
}

[[noreturn]] void ThrowNotProvided();

/// The implementation of an interface to the machine.
template <class Interface>
Interface& Provided() {
  auto* implementation = Runtime::Current().Find<Interface>();
  if (!implementation) ThrowNotProvided();
  return *implementation;
}

inline const base::Settings& Settings() { return *Runtime::Current().settings; }
bool IsDebugBuild();
/// The app's private folder, without a closing slash.
inline const std::string& DataFolder() { return Runtime::Current().dataFolder; }

inline int64_t FrameCount() { return Runtime::Current().frame; }
/// Seconds of play since the launch.
inline double Now() { return static_cast<double>(FrameCount()) / kStepsPerSecond; }

/// The shared generator.
inline base::Random& Random() { return Runtime::Current().random; }
/// A seed for a generator of one's own: new each time, and repeatable under the driver.
inline uint32_t NewSeed() { return Random().Next(); }

/// Tells the driver that something has left the game: "sound", "music", "url", "request",
/// "vibrate", "score", "analytics" or "quit".
void ReportOutput(std::string_view kind, std::string_view name);
/// Closes the game after this step. Nothing is saved.
void Quit();
void OpenUrl(std::string_view url);
void Vibrate();

}  // namespace engine
