/*
 * Turns a TOML text into `Settings` and works out the user's configuration and data folders.
 * `ParseSettings` starts from the defaults and hands each top-level pair to `Apply`, which finds
 * the key in a table of member pointers and lets the field's type pick the `Assign` overload. A
 * fault comes back as a short phrase, empty for success, and the first one ends the parsing as a
 * `SettingsError`. `LoadSettings` chooses and reads the file beforehand.
 */
#include "base/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "base/files.h"
#include "base/http.h"

namespace base {
namespace {

// The order is fixed by the numbers in `Settings::environment`: the index plus one, so "staging"
// at index 1 is 2.
constexpr std::string_view kEnvironments[] = {"development", "staging", "production"};

// Ties a key of the file to a field. Each type in the variant needs an `Assign` overload, or the
// visit in `Apply` does not compile.
struct Key {
  std::string_view name;
  std::variant<bool Settings::*, int Settings::*, std::string Settings::*> field;
};

// A key that ends in "_url" must hold an http or https address.
constexpr Key kKeys[] = {
    {"refused_device_ids", &Settings::refusedDeviceIds},
    {"bug_report_address", &Settings::bugReportAddress},
    {"debug_build", &Settings::debugBuild},
    {"app_debug", &Settings::appDebug},
    {"debug_inherit_code", &Settings::debugInheritCode},
    {"server_url", &Settings::serverUrl},
    {"content_file", &Settings::contentFile},
    {"game_server_url", &Settings::gameServerUrl},
    {"packs_url", &Settings::packsUrl},
    {"clock_url", &Settings::clockUrl},
    {"inherit_url", &Settings::inheritUrl},
    {"help_url", &Settings::helpUrl},
    {"download_page_url", &Settings::downloadPageUrl},
    {"development_game_server_url", &Settings::developmentGameServerUrl},
    {"development_server_url", &Settings::developmentServerUrl},
    {"line_url", &Settings::lineUrl},
    {"twitter_url", &Settings::twitterUrl},
    {"online_app_id", &Settings::onlineAppId},
    {"store_url", &Settings::storeUrl},
    {"mediation_id", &Settings::mediationId},
    {"advert_development_url", &Settings::advertDevelopmentUrl},
    {"advert_staging_url", &Settings::advertStagingUrl},
    {"advert_production_url", &Settings::advertProductionUrl},
    {"applovin_sdk_key", &Settings::appLovinSdkKey},
    {"admob_test_device", &Settings::adMobTestDevice},
    {"advert_placeholders", &Settings::advertPlaceholders},
    {"support_address", &Settings::supportAddress},
    {"store_id", &Settings::storeId},
    {"score_board_id_get_total_ryo", &Settings::scoreBoardIdGetTotalRyo},
    {"score_board_id_get_total_mon", &Settings::scoreBoardIdGetTotalMon},
    {"score_board_id_victory_chain_num", &Settings::scoreBoardIdVictoryChainNum},
};

/// Each `Assign` returns what is wrong with the value, or nothing.
std::string_view Assign(bool& field, std::string_view, const toml::node& value) {
  if (!value.is_boolean()) return "must be true or false";
  field = *value.value<bool>();
  return {};
}

std::string_view Assign(int& field, std::string_view, const toml::node& value) {
  // The type is tested first because `value<int>` would also convert a float such as 2.0. It is
  // empty for an integer outside the range of `int`, such as 3000000000.
  if (!value.is_integer() || !value.value<int>()) return "must be an integer";
  field = *value.value<int>();
  return {};
}

std::string_view Assign(std::string& field, std::string_view name, const toml::node& value) {
  if (!value.is_string()) return "must be a text";
  // Stored before the address is checked; a refused one does no harm, as `ParseSettings` then
  // throws and its settings are dropped. An empty text passes, since it is how an address is left
  // unset.
  field = *value.value<std::string>();
  const bool address = field.starts_with("http://") || field.starts_with("https://");
  return name.ends_with("_url") && !field.empty() && !address ? "must be an http(s) address" : "";
}

std::string_view Apply(Settings& settings, std::string_view name, const toml::node& value) {
  if (name == "environment") {
    // A value that is not a text reads as an empty one, matches no name and gets the same fault as
    // a misspelt name.
    const auto* found = std::ranges::find(kEnvironments, value.value_or(std::string_view{}));
    if (found == std::end(kEnvironments)) return "must be development, staging or production";
    settings.environment = static_cast<int>(found - kEnvironments) + 1;
    return {};
  }
  const Key* key = std::ranges::find(kKeys, name, &Key::name);
  if (key == std::end(kKeys)) return "is not a setting";
  // The lambda is compiled once for each member pointer type, which selects the overload for the
  // field at compile time.
  return std::visit([&](auto field) { return Assign(settings.*field, name, value); }, key->field);
}

// An unset, empty or relative variable is passed over in favour of the home folder: with HOME as
// /home/me and ".config" the result is /home/me/.config/koikoi. Without HOME the path is relative
// to the working directory.
std::string UserFolder(const char* variable, std::string_view belowHome) {
  const char* set = std::getenv(variable);
  if (set && *set == '/') return fmt::format("{}/koikoi", set);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/{}/koikoi", home ? home : ".", belowHome);
}

}  // namespace

std::string_view VersionText() { return KOIKOI_VERSION; }
bool IsDevelopmentBuild() { return KOIKOI_DEVELOPMENT; }

std::string Settings::ServiceUrl(const std::string& own, std::string_view path) const {
  if (!own.empty()) return own;
  std::string origin = serverUrl.empty() ? kEmbeddedOrigin : serverUrl;
  // Lets the configured origin end in a slash although `path` brings its own; only one is dropped.
  if (origin.ends_with('/')) origin.pop_back();
  return origin.append(path);
}

std::string_view Settings::EnvironmentName() const {
  // The clamp keeps the index inside the table whatever number the field was given: 0 reads as
  // development and 9 as production.
  return kEnvironments[std::clamp(environment, 1, 3) - 1];
}

Settings ParseSettings(std::string_view toml, const std::string& fileName) {
  Settings settings;
  try {
    // Only top-level keys are visited. A nested table arrives as the value of its own key and is
    // refused, either as an unknown setting or for its type.
    for (const auto& [key, value] : toml::parse(toml)) {
      if (const std::string_view fault = Apply(settings, key, value); !fault.empty()) {
        throw SettingsError(fmt::format("{}: {} {}", fileName, key.str(), fault));
      }
    }
  } catch (const toml::parse_error& error) {
    throw SettingsError(
        fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
  }
  return settings;
}

Settings LoadSettings(const std::string& path) {
  const std::string file =
      path.empty() ? UserFolder("XDG_CONFIG_HOME", ".config") + "/config.toml" : path;
  // Only the user's own file may be missing. A path that was passed in goes on to the read and its
  // error, so a mistyped name does not quietly yield the defaults.
  if (path.empty() && !FileExists(file)) return {};
  const auto text = ReadFile(file);
  if (!text) throw SettingsError(fmt::format("{}: cannot be read", file));
  return ParseSettings(*text, file);
}

std::string DefaultDataFolder(const Settings& settings) {
  // The environment's name ends the path, which keeps the data of the three environments apart.
  return fmt::format("{}/{}", UserFolder("XDG_DATA_HOME", ".local/share"),
                     settings.EnvironmentName());
}

}  // namespace base
