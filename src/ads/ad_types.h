#pragma once

#include <string>
#include <variant>
#include <vector>

/// The ids and records that all parts of the advert library share. The ids' numbers are stored in
/// the outcome log.
namespace ads {

enum class BannerId { None, AdMobMediation, Nend, Corvane, AdMob, iAd, iMobile };
enum class InterstitialId { None, Nend, AdMob, AppLovin, NendVideo, NendFullBoard };
enum class MovieId { None, EngineAds, AdColony, AppLovin, Maio, Nend };

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

/// The enumerator's name, or its number when it has none.
std::string NameOf(BannerId id);
std::string NameOf(InterstitialId id);
std::string NameOf(MovieId id);
std::string NameOf(BannerPosition position);

/// A truth value as the library writes it in replies and messages.
inline const char* NameOf(bool value) { return value ? "True" : "False"; }

struct HouseAdInfo {
  /// The address of its picture pack.
  std::string bannerUrl;
  /// The scheme that opens the advertised app.
  std::string urlScheme;
  std::string clickUrl;
  int priority = 0;

  bool operator==(const HouseAdInfo&) const = default;
};

/// A text that is kept out of the log.
struct ApiKey {
  static constexpr char kMask[] = "***";

  std::string text;

  bool operator==(const ApiKey&) const = default;
};

/// What the server says about one network; each adapter knows what its entries are.
using ParameterList = std::vector<std::variant<std::string, int, ApiKey, HouseAdInfo>>;

/// The entries between commas, for the log.
std::string Describe(const ParameterList& parameter);

/// One network of the server's lists.
template <class Id>
struct NetworkInfo {
  Id id = Id::None;
  ParameterList parameter;
  int priority = 0;
};

}  // namespace ads
