/*
 * Turns ids and network parameters into text for the log and for analytics events. Names are found
 * by the enumerator's number, so each list must keep the order of its enum.
 */
#include "ads/ad_types.h"

#include <initializer_list>

namespace ads {
namespace {

// BannerId 3 gives Corvane, while 7 lies past the last name and gives the text 7. A negative
// number becomes a huge index and so is also written as a number.
template <class Enum>
std::string NameAmong(Enum value, std::initializer_list<const char*> names) {
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

struct Describer {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(int number) const { return std::to_string(number); }
  // The key's own text is left out, so only the mask gets into the description.
  std::string operator()(const ApiKey&) const { return ApiKey::kMask; }
  std::string operator()(const HouseAdInfo& advert) const { return advert.bannerUrl; }
};

}  // namespace

std::string NameOf(BannerId id) {
  return NameAmong(id, {"None", "AdMobMediation", "Nend", "Corvane", "AdMob", "iAd", "iMobile"});
}

std::string NameOf(InterstitialId id) {
  return NameAmong(id, {"None", "Nend", "AdMob", "AppLovin", "NendVideo", "NendFullBoard"});
}

std::string NameOf(MovieId id) {
  return NameAmong(id, {"None", "EngineAds", "AdColony", "AppLovin", "Maio", "Nend"});
}

std::string NameOf(BannerPosition position) {
  return NameAmong(position, {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"});
}

std::string Describe(const ParameterList& parameter) {
  std::string text;
  for (const auto& entry : parameter) {
    // Compares addresses, not values, so an entry equal to the first still gets its comma. The
    // entries a, 5 and a key give a,5,*** and an empty list gives an empty text.
    if (&entry != &parameter.front()) text += ',';
    text += std::visit(Describer{}, entry);
  }
  return text;
}

}  // namespace ads
