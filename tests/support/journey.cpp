/*
 * Owns the life of the game under test: launching, relaunching and reaching the title, with
 * helpers for screenshots, served content and saved records. The log listener gathers errors
 * throughout, and the destructor turns those that no test has taken into a failure.
 */
#include "support/journey.h"

#include <cstdlib>
#include <utility>

#include "base/files.h"
#include "data/collection_data.h"
#include "data/server_art_data.h"
#include "data/user_life_data.h"
#include "support/start_up.h"

namespace support {

Journey::Journey()
    : listener([this](base::LogLevel level, std::string_view text) {
        if (level >= base::LogLevel::Error) errors.emplace_back(text);
      }) {
  base::SetConsoleLogLevel(base::LogLevel::Error);
  // A subfolder, so that a fixture can delete the game's data and still keep content.toml, which
  // lies beside it.
  options.dataFolder = folder.Path() / "data";
}

Journey::~Journey() {
  // Closed here and not with the members, so that errors logged while closing are still counted
  // below.
  game.reset();
  if (!errors.empty()) ADD_FAILURE() << errors.size() << " errors, the first: " << errors.front();
}

void Journey::Launch() { game.emplace(options); }

void Journey::Relaunch() {
  // Read while the old game still exists, since Launch destroys it before building the next.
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

void Journey::ServeContent(std::string_view toml) {
  options.settings.contentFile = folder.Path() / "content.toml";
  base::WriteFile(options.settings.contentFile, toml);
}

int Journey::Lives() { return data::UserLifeData::instance().GetHasLifeNum(); }

void Journey::Win(const std::string& artId) {
  Records().collectionData().AddHasData(data::ServerArtData::instance().GetArtData(artId));
  Records().collectionData().OnSave();
}

}  // namespace support
