/*
 * Plays the game in a window, with a random seed and with options from the command line that are
 * completed inside the body of programs::Run.
 */
#include <random>

#include "command_line.h"
#include "desktop/window_loop.h"

int main(int argc, char** argv) {
  desktop::LaunchOptions options{.seed = std::random_device()()};
  std::string config;
  CLI::App app("Koi-koi, the flower card game, against the computer.", "koikoi");
  app.add_option("--data-dir", options.dataFolder, "Where the game is saved")->type_name("DIR");
  app.add_option("--config", config, "The settings file")->type_name("FILE");

  return programs::Run(app, argc, argv, [&] {
    options.settings = base::LoadSettings(config);
    // Comes after the settings are loaded, because the default folder is derived from them.
    if (options.dataFolder.empty()) options.dataFolder = base::DefaultDataFolder(options.settings);
    desktop::PlayInWindow(options);
  });
}
