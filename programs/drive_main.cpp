/*
 * Lets a driver serve commands from standard input, set up from the command line. Parsing fills
 * local variables, and the body that programs::Run calls afterwards turns them into settings, a
 * screen size and the driver, so that a failure in any of these becomes an exit status.
 */
#include <iostream>
#include <random>

#include "command_line.h"
#include "driver/protocol.h"

namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

}  // namespace

int main(int argc, char** argv) {
  driver::Options options;
  // The default for a run without --seed; parsing overwrites it.
  options.seed = std::random_device()();
  // Starts from the default size, which stays when --size is absent. "640x960" is split at the x
  // into 640 and 960, and each side is checked against the limits by itself.
  std::vector<int> size{options.width, options.height};
  std::string config;
  bool debug = false;
  CLI::App app("Runs the game without a window: commands on stdin, JSON on stdout.",
               "koikoi-drive");
  app.add_option("--data-dir", options.dataFolder, "Where the game is saved")
      ->type_name("DIR")
      ->required();
  app.add_option("--config", config, "The settings file")->type_name("FILE");
  app.add_option("--seed", options.seed, "Makes the game repeatable")->type_name("N");
  app.add_option("--size", size, "The screen in pixels")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(kSmallestSide, kLargestSide))
      ->option_text("WxH");
  app.add_option("--scene", options.firstScene, "The scene to start in")->type_name("NAME");
  app.add_flag("--debug", debug, "Turns both debug switches on");

  return programs::Run(app, argc, argv, [&] {
    options.settings = base::LoadSettings(config);
    if (debug) options.settings.debugBuild = options.settings.appDebug = true;
    options.width = size[0];
    options.height = size[1];
    driver::Driver driver(options);
    driver::Serve(driver, std::cin, std::cout);
  });
}
