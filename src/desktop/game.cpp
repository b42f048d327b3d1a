/*
 * Assembles the game and takes it to its first step. The constructor makes the parts in the order
 * the header declares them, then registers each service with the runtime under its interface, and
 * last installs the toolkit and the scenes. `Start` comes after that, since its hook and the first
 * scene may use any of these.
 */
#include "desktop/game.h"

#include "desktop/adverts/networks.h"
#include "desktop/font_library.h"
#include "desktop/local_games_service.h"
#include "desktop/phone_helpers.h"
#include "desktop/preference_store.h"
#include "engine/scenes.h"
#include "scenes/all_scenes.h"
#include "toolkit/stage.h"

namespace desktop {

// The folder is locked before anything else receives its path, so a second copy of the game throws
// before it can touch the first one's data.
Game::Game(const LaunchOptions& options, Mode mode, const std::shared_ptr<engine::Clock>& clock)
    : options(options),
      folder(options.dataFolder),
      preferences(std::make_shared<PreferenceStore>(folder.path)),
      network(std::make_shared<Network>(backend::Router::Options{
          folder.path, options.settings.contentFile, [clock] { return clock->UtcNow(); }})),
      window(mode == Mode::Windowed ? Window::Open() : nullptr),
      host(std::make_shared<DesktopHost>(folder.DeviceId(), window)),
      mixer(std::make_shared<Mixer>()),
      runtime(options.settings, folder.path, options.seed) {
  runtime.Provide<engine::Clock>(clock);
  runtime.Provide<engine::Preferences>(preferences);
  runtime.Provide<engine::Http>(network);
  runtime.Provide<engine::Host>(host);
  runtime.Provide<engine::Audio>(mixer);
  runtime.Provide<engine::Fonts>(std::make_shared<FontLibrary>());
  runtime.Provide<device::GamesService>(std::make_shared<LocalGamesService>());
  // Without a window nobody is playing, so the user's own pictures are left alone.
  const std::string gallery = window ? UserPicturesFolder() : folder.path + "/Pictures";
  ProvidePhoneHelpers(runtime, std::make_shared<PhoneHelpers>(gallery));
  ProvideAdvertNetworks(runtime);

  toolkit::Install();
  scenes::RegisterAll();
}

void Game::Start(const engine::Screen& screen) {
  engine::Screen::Current() = screen;
  // Runs ahead of the request below, so a scene that it adds can itself be the first one.
  if (options.beforeFirstScene) options.beforeFirstScene();
  if (!options.firstScene.empty()) engine::LoadScene(options.firstScene);
  runtime.Step();
}

}  // namespace desktop
