#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/settings.h"
#include "desktop/data_folder.h"
#include "desktop/desktop_host.h"
#include "desktop/mixer.h"
#include "desktop/network.h"
#include "engine/runtime.h"

namespace desktop {

/// What one launch is to be like.
struct LaunchOptions {
  std::string dataFolder;
  base::Settings settings;
  uint32_t seed = 1;
  /// Empty for none.
  std::string firstScene = "Boot";
  /// Runs when every service is there and no scene is yet: to add a scene, say, or fill records.
  std::function<void()> beforeFirstScene;
};

/// The whole game, assembled: a runtime with every service of this machine and every scene.
class Game {
 public:
  enum class Mode { Windowed, Headless };

  /// Throws `base::SettingsError` for a bad setting and `std::runtime_error` for other trouble.
  Game(const LaunchOptions& options, Mode mode, const std::shared_ptr<engine::Clock>& clock);

  /// Takes the first step, at whose end the first scene loads.
  void Start(const engine::Screen& screen);

  // In this order, so that each outlives what uses it.
  const LaunchOptions options;
  const DataFolder folder;
  const std::shared_ptr<engine::Preferences> preferences;
  const std::shared_ptr<Network> network;
  /// Null when headless.
  const std::shared_ptr<Window> window;
  const std::shared_ptr<DesktopHost> host;
  const std::shared_ptr<Mixer> mixer;
  engine::Runtime runtime;
};

}  // namespace desktop
