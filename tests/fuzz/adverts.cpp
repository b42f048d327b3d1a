// What the advert server answers, and the file in which outcomes wait for it.

#include "ads/ad_manager.h"
#include "ads/ad_manager_app.h"
#include "ads/ad_result.h"
#include "ads/msgpack_data.h"
#include "base/files.h"
#include "desktop/adverts/networks.h"
#include "desktop/adverts/presenter.h"
#include "desktop/mixer.h"
#include "engine/graphics.h"
#include "fuzz/launch.h"
#include "fuzz/target.h"
#include "support/temp_folder.h"

namespace fuzz {
namespace {

using namespace std::string_literals;
using Script = desktop::AdvertPresenter::Script;
using List = ads::MsgPackData::List;
using Map = ads::MsgPackData::Map;

/// The scripts under which an advert does not take its full time.
constexpr Script kScripts[] = {Script::Skip, Script::FailToLoad, Script::FailToPlay, Script::Stall};

/// The real ones take longer to open than an input takes to run.
class BlankFonts final : public engine::Fonts {
  float Advance(engine::Font, char32_t) override { return 1; }
  engine::Glyph Rasterise(engine::Font, char32_t, int, int) override { return {}; }
  void BeginFrame() override {}
};

engine::Routine ShowEveryKind() {
  ads::AdManagerApp& app = ads::AdManagerApp::instance();
  app.CreateBunner(true);
  app.CreateBunnerCorvane(true);
  co_await engine::Seconds{0.1f};
  app.ReloadBunner();
  app.ReloadBunnerCorvane();
  if (!app.adManager->interstitials.empty()) co_await app.ShowInterstitial();
  const auto ended = std::make_shared<bool>();
  app.ShowMovie([ended](bool) { *ended = true; });
  while (!*ended) co_await engine::NextFrame{};
}

/// Has what any network of any list asks for. Its numbers are as wide as the largest, so that one
/// can take their place without breaking the lengths around it.
Map Network(const std::string& code) {
  Map entry{{"ad_code", {code}}, {"movie_code", {code}}};
  for (const char* key : {"priority", "spot_id"}) entry.push_back({key, {"0000000002"}});
  for (const char* key :
       {"api_key", "mediation_id", "banner_ad_unit_id", "ad_unit_id", "game_id"}) {
    entry.push_back({key, {"k"}});
  }
  return entry;
}

std::string Reply(const std::string& key, const List& networks) {
  return ads::PackMsgPackData({Map{{"result_send_mode", {"0"}},
                                   {"engine_analytics", {"1"}},
                                   {"reload_time", {"0000000001"}},
                                   {key, {networks}}}});
}

}  // namespace

// A byte that picks how the networks behave, then a reply for each fetch of the lists.
void RunAdvertReplies(std::string_view input) {
  if (input.empty()) return;
  const support::TempFolder folder;
  Launch launch({}, folder.Path());
  launch.runtime.Provide<engine::Audio>(std::make_shared<desktop::Mixer>());
  launch.runtime.Provide<engine::Fonts>(std::make_shared<BlankFonts>());
  desktop::ProvideAdvertNetworks(launch.runtime);
  desktop::AdvertPresenter::instance().script =
      kScripts[static_cast<uint8_t>(input[0]) % std::size(kScripts)];
  for (const std::string_view reply : Pieces(input.substr(1))) {
    launch.http->reply = reply;
    launch.Await(ads::AdManagerApp::instance().Init());
    launch.Await(ShowEveryKind());
  }
}

Inputs AdvertSeeds() {
  const Map advert{{"image_url", {"https://a.test/a.pack"}},
                   {"url_scheme", {"a"}},
                   {"click_url", {"https://a.test/"}},
                   {"priority", {"0000000001"}}};
  Map house = Network("corvane");
  house.push_back({"corvane_ads", {List{{advert}, {advert}}}});
  const auto list = [](const std::string& key, const std::string& one, const std::string& other) {
    return Reply(key, {{Network(one)}, {Network(other)}});
  };
  return {
      '\0' + list("adnetwork", "admob", "nend") + kBreak +
          list("adnetwork", "admob_mediation", "x"),
      '\0' + Reply("adnetwork", {{house}}),
      '\0' + list("interstitial", "admob", "nend"),
      '\1' + list("interstitial", "nend_video", "nend_full"),
      '\2' + list("interstitial", "applovin", "nend_video") + kBreak +
          list("movie", "applovin", "x"),
      '\2' + list("movie", "engine_ads", "nend"),
  };
}

void RunOutcomeLog(std::string_view input) {
  const support::TempFolder folder;
  {
    Launch launch({}, folder.Path());
    base::WriteFile(ads::AdResult::path(), input);
    ads::AdResult& log = ads::AdResult::instance();
    // The server accepts the first batch, and then fails.
    launch.http->reply = "\x80";
    log.OnClickBanner(ads::BannerId::AdMob);
    log.OnShowMovie(ads::MovieId::Nend);
    log.SendResult();
    launch.Step();
    launch.http->reply.clear();
    log.OnClickInterstitial(ads::InterstitialId::Nend);
    launch.Step(3);
  }
  Launch next({}, folder.Path());
  const bool saved = base::FileExists(ads::AdResult::path());
  next.http->reply = "\x80";
  ads::AdResult::instance().SendResult();
  Require(base::FileExists(ads::AdResult::path()) == saved, "the log that was saved can be read");
  next.Step(5);
}

Inputs OutcomeLogSeeds() {
  return {"\2\0\0\0\1\4\3\2"s + "\1\0\0\0\3\5"s + "\0\1"s + "\1\0\0\0\2\1"s,
          "\0\0\0\0\0\0\0\0"s + "\1\0"s + "\0\0\0\0"s};
}

}  // namespace fuzz
