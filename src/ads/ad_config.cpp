/*
 * Translates between the server's text codes for advert networks and the library's ids, and holds
 * the app's identity and the choice of advert server. Each kind of advert has its own table,
 * searched in both directions by two shared templates, because one code can stand for a different
 * id in each kind. The static functions work on the single shared instance, while addresses and
 * the placeholder switch are read from the engine's settings on each call.
 */
#include "ads/ad_config.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/settings.h"
#include "engine/runtime.h"

namespace ads {
namespace {

// One row of a table. The text is a view, so it has to point at characters that outlive the table,
// as the static constants of AdConfig do.
template <class Id>
struct Code {
  std::string_view text;
  Id id;
};

constexpr Code<BannerId> kBannerCodes[] = {
    {AdConfig::AD_CODE_ADMOB_MEDIATION, BannerId::AdMobMediation},
    {AdConfig::AD_CODE_NEND, BannerId::Nend},
    {AdConfig::AD_CODE_CORVANE, BannerId::Corvane},
    {AdConfig::AD_CODE_ADMOB, BannerId::AdMob},
};
constexpr Code<InterstitialId> kInterstitialCodes[] = {
    {AdConfig::AD_CODE_NEND, InterstitialId::Nend},
    {AdConfig::AD_CODE_ADMOB, InterstitialId::AdMob},
    {AdConfig::AD_CODE_APPLOVIN, InterstitialId::AppLovin},
    {AdConfig::AD_CODE_NEND_VIDEO, InterstitialId::NendVideo},
    {AdConfig::AD_CODE_NEND_FULLBOARD, InterstitialId::NendFullBoard},
};
constexpr Code<MovieId> kMovieCodes[] = {
    {AdConfig::AD_CODE_ENGINE_ADS, MovieId::EngineAds},
    {AdConfig::AD_CODE_APPLOVIN, MovieId::AppLovin},
    {AdConfig::AD_CODE_NEND, MovieId::Nend},
};

// Compares the whole text, case included. AD_CODE_NEND_VIDEO is found among the interstitials but
// gives None among the banners and movies.
template <class Id, size_t N>
Id IdIn(const Code<Id> (&codes)[N], std::string_view text) {
  const auto* found = std::ranges::find(codes, text, &Code<Id>::text);
  return found != std::end(codes) ? found->id : Id::None;
}

// None is in none of the tables, so it comes out as the text of NameOf and not as a code.
template <class Id, size_t N>
std::string CodeIn(const Code<Id> (&codes)[N], Id id) {
  const auto* found = std::ranges::find(codes, id, &Code<Id>::id);
  return found != std::end(codes) ? std::string(found->text) : NameOf(id);
}

}  // namespace

// The debug switch is read once, at construction; a later change to it leaves `env` as it is.
AdConfig::AdConfig() : env(engine::IsDebugBuild() ? Env::Staging : Env::Production) {}

AdConfig& AdConfig::instance() { return engine::Singleton<AdConfig>(); }

void AdConfig::Init(std::string appCode, std::string appVersion) {
  instance().appCode = std::move(appCode);
  instance().appVersion = std::move(appVersion);
}

void AdConfig::AddAdMobTestDevice(const std::string& deviceId) {
  std::vector<std::string>& devices = instance().adMobTestDevices;
  // Adding a device again changes nothing, so callers may repeat the call.
  if (std::ranges::count(devices, deviceId) == 0) devices.push_back(deviceId);
}

std::string AdConfig::AD_SERVER_URL() {
  const base::Settings& settings = engine::Settings();
  switch (instance().env) {
    case Env::Development:
      return settings.ServiceUrl(settings.advertDevelopmentUrl, "");
    case Env::Staging:
      return settings.ServiceUrl(settings.advertStagingUrl, "");
    case Env::Production:
      return settings.ServiceUrl(settings.advertProductionUrl, "");
  }
  // Reached when `env` holds a number outside the enumeration, for example after a cast.
  throw std::invalid_argument(fmt::format("env={}", static_cast<int>(instance().env)));
}

bool AdConfig::InEditor() { return engine::Settings().advertPlaceholders; }

BannerId AdConfig::Code2Id(std::string_view code) { return IdIn(kBannerCodes, code); }
InterstitialId AdConfig::Code2IdInterstitial(std::string_view code) {
  return IdIn(kInterstitialCodes, code);
}
MovieId AdConfig::Code2IdMovie(std::string_view code) { return IdIn(kMovieCodes, code); }

std::string AdConfig::Id2Code(BannerId id) { return CodeIn(kBannerCodes, id); }
std::string AdConfig::Id2Code(InterstitialId id) { return CodeIn(kInterstitialCodes, id); }
std::string AdConfig::Id2Code(MovieId id) { return CodeIn(kMovieCodes, id); }

AdSetting& AdSetting::instance() { return engine::Singleton<AdSetting>(); }

}  // namespace ads
