#include "support/journey.h"

#include <cstdlib>
#include <utility>

#include "support/start_up.h"

namespace support {

Journey::Journey()
    : listener([this](base::LogLevel level, std::string_view text) {
        if (level >= base::LogLevel::Error) errors.emplace_back(text);
      }) {
  base::SetConsoleLogLevel(base::LogLevel::Error);
  options.dataFolder = folder.Path() / "data";
}

Journey::~Journey() {
  game.reset();
  if (!errors.empty()) ADD_FAILURE() << errors.size() << " errors, the first: " << errors.front();
}

void Journey::Launch() { game.emplace(options); }

void Journey::Relaunch() {
  if (game) options.startTime = game->UtcNow();
  ++options.seed;
  Launch();
}

void Journey::ReachTitle() { PassStartUp(*game); }

void Journey::LaunchToTitle() {
  Launch();
  ReachTitle();
}

void Journey::RelaunchToTitle() {
  Relaunch();
  ReachTitle();
}

void Journey::Shot(const std::string& name) {
  const char* shots = std::getenv("KOIKOI_SHOTS");
  if (!shots || !*shots) return;
  std::filesystem::create_directories(shots);
  game->Shot(std::filesystem::path(shots) / (name + ".png"));
}

std::vector<std::string> Journey::TakeErrors() { return std::exchange(errors, {}); }

}  // namespace support
