#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// The version text of this build.
std::string_view VersionText();
/// True in the `dev` preset.
bool IsDevelopmentBuild();

/// Everything that an installation can configure. settings.cpp maps the file's keys to the fields.
struct Settings {
  /// 1 development, 2 staging, 3 production: chooses addresses, the save tag and the data folder.
  int environment = IsDevelopmentBuild() ? 1 : 3;
  /// The engine's debug switch: debug logging and the debug-only paths.
  bool debugBuild = IsDevelopmentBuild();
  /// The game's own debug switch.
  bool appDebug = IsDevelopmentBuild();

  /// Where every service is unless its own address is set; empty for the embedded backend.
  std::string serverUrl;
  /// The embedded backend's content file; empty for the built-in one.
  std::string contentFile;
  /// The single services; each is empty to follow `serverUrl`.
  std::string gameServerUrl;
  std::string packsUrl;
  std::string clockUrl;
  std::string inheritUrl;
  std::string advertDevelopmentUrl;
  std::string advertStagingUrl;
  std::string advertProductionUrl;
  /// Empty for the page that comes with the game.
  std::string helpUrl;
  /// The page that a shared streak links to; empty for the environment's own.
  std::string downloadPageUrl;
  /// Outside production, each of these that is set replaces the addresses above: the first for the
  /// game server, the second for every service and page (the game server too, without the first).
  std::string developmentGameServerUrl;
  std::string developmentServerUrl;
  /// The two services on which a streak is shared.
  std::string lineUrl = "https://line.me";
  std::string twitterUrl = "https://twitter.com";

  /// Device ids that many devices share, between commas: the digests of common placeholders.
  std::string refusedDeviceIds =
      "d41d8cd98f00b204e9800998ecf8427e,cfcd208495d565ef66e7dff9f98764da,"
      "ad921d60486366258809553a3db49a4a,5284047f4ffb4e04824a2fd1d1f0cd62,"
      "528c8e6cd4a3c6598999a0e9df15ad32,0f607264fc6318a92b9e13c65db7cd3c";
  std::string bugReportAddress = "bugs@example.com";
  std::string supportAddress = "support@example.com";
  std::string storeId = "com.example.koikoi";

  /// The leaderboards: the collection's value, the points won and the longest streak.
  std::string scoreBoardIdGetTotalRyo = "Rm4T_wQzKeLuVsXB";
  std::string scoreBoardIdGetTotalMon = "Rm4T_wQzKeLuVsXC";
  std::string scoreBoardIdVictoryChainNum = "Rm4T_wQzKeLuVsXD";
  /// The sibling app behind the title's online button.
  std::string onlineAppId = "com.example.koikoi.online";
  /// Followed by an app's id, the address of its store page.
  std::string storeUrl = "https://store.example.com/details?id=";
  /// The code that the options scene's debug row takes over with.
  std::string debugInheritCode = "5E2AD0B8";
  std::string mediationId = "ca-app-pub-1029384756102938/5647382910";
  std::string appLovinSdkKey =
      "Qw7Rt2Yp9Zk4L-Hn_b3Vx8Jc1Mq6Ws0Gd5Nf2Kh9Pa4Te7Uy3Bi8Ro1Lz6Xe0Cv5Qm_Ja2Sd4Fg6H_k8Lm3Np5";
  /// Registered by the advert library's test screen.
  std::string adMobTestDevice = "0123456789ABCDEF0123456789ABCDEF";
  /// Plain buttons take the place of the networks' adverts.
  bool advertPlaceholders = false;

  /// `own` when it is set, else the shared server's address followed by `path`.
  std::string ServiceUrl(const std::string& own, std::string_view path) const;
  std::string_view EnvironmentName() const;
};

/// One line that names the file and the setting at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The defaults, overridden by a TOML text. Throws `SettingsError`.
Settings ParseSettings(std::string_view toml, const std::string& fileName);
/// Reads the given file; with an empty path the user's own, which need not exist.
Settings LoadSettings(const std::string& path);
/// Where the game keeps its data unless told otherwise.
std::string DefaultDataFolder(const Settings& settings);

}  // namespace base
