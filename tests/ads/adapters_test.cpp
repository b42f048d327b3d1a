/*
 * Checks that the adapters turn what a network does, such as loading, failing, stalling, being
 * tapped or cut short, into the right callbacks, outcomes and readiness. `ForEachScript` serves
 * one network at a time and replays the scripts, and the test body works out what to expect from
 * the script and from the ways in which the networks differ. Where the calls themselves matter, a
 * recorder is provided to the runtime in place of the device's side and keeps them in order.
 * `HouseAdverts` covers the app's own adverts: turns, links, failed loads, places and weights.
 */
#include "ads/ad_view.h"
#include "ads/adapters/admob.h"
#include "ads/adapters/corvane.h"
#include "ads/adapters/native.h"
#include "ads/adapters/nend_banner.h"
#include "device/applovin.h"
#include "device/native_adverts.h"
#include "support/advert_test.h"

namespace ads {
namespace {

using support::Script;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

constexpr Script kScripts[] = {Script::None,       Script::FailToLoad, Script::Stall,
                               Script::FailToPlay, Script::Click,      Script::Skip};

// FailToPlay counts as loaded: that failure shows only when the advert is played.
bool Loads(Script script) { return script != Script::FailToLoad && script != Script::Stall; }

/// A phone on which only the app of the scheme "1" is installed. It notes what its banners are
/// told.
struct NativeSide final : device::NativeAdverts {
  // Writes into the list of the NativeSide that made it, which must therefore outlive it; one
  // shared list keeps the order across all calls.
  struct Banner final : device::NativeBanner {
    explicit Banner(Lines& calls) : calls(calls) {}
    void createBanner(int position) override { calls.push_back(fmt::format("at {}", position)); }
    void destroyBanner() override { calls.push_back("destroy"); }
    void setVisibleBanner(bool visible) override { calls.push_back(visible ? "show" : "hide"); }
    void reloadBanner() override { calls.push_back("reload"); }
    void onPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void onDestroy() override { calls.push_back("end"); }

    Lines& calls;
  };

  bool isInstalledApp(const std::string& address) override { return address == "1://"; }
  std::unique_ptr<device::NativeBanner> CreateObject(const std::string&,
                                                     const std::string& nodeName, bool) override {
    calls.push_back(nodeName);
    return std::make_unique<Banner>(calls);
  }

  Lines calls;
};

/// Notes how it is set up, and holds an interstitial as soon as it is asked for one.
struct AppLovinRecorder final : device::applovin::Sdk {
  void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
  void SetVerboseLogging(std::string_view on) override {
    calls.push_back(fmt::format("log {}", on));
  }
  void SetMuted(std::string_view on) override { calls.push_back(fmt::format("mute {}", on)); }
  void SetReceiver(const std::string& nodeName) override { calls.push_back(nodeName); }
  void Initialize() override { calls.push_back("start"); }
  void PreloadInterstitial() override { preloaded = true; }
  bool IsInterstitialPreloaded() const override { return preloaded; }
  void ShowInterstitial() override { calls.push_back("show"); }
  void LoadRewardedVideo() override {}
  bool IsRewardedVideoReady() const override { return false; }
  void ShowRewardedVideo() override {}

  Lines calls;
  bool preloaded = false;
};

class Adapters : public support::AdvertTest {
 protected:
  /// Runs the test once for each script, with one network in the list.
  void ForEachScript(const char* list, const char* code, const std::function<void(Script)>& test) {
    for (const Script script : kScripts) {
      SCOPED_TRACE(fmt::format("{}, script {}", code, static_cast<int>(script)));
      Start({});
      // Set before the lists are fetched, so that the very first load already follows the script.
      SetScript(script);
      Refetch({{list, {List{Network(code)}}}});
      test(script);
      // Whatever the script, the sound must be back at full volume and no shield may go on
      // blocking input; the shield gets time to go, the volume does not.
      EXPECT_EQ(Audio().ListenerVolume(), 1);
      EXPECT_TRUE(game->WaitUntil([] { return engine::InputShield::All().empty(); }));
    }
  }
};

TEST_F(Adapters, EveryBannerFollowsEveryScript) {
  for (const std::string code : {"admob", "admob_mediation", "nend"}) {
    ForEachScript("adnetwork", code.c_str(), [&](Script script) {
      App().CreateBunner(true);
      game->Wait(1);
      Lines expected;
      // A load ends as 1 or 2, a stalled one leaves no entry, and a click adds a 3. For nend the
      // list stays empty under each script.
      if (script != Script::Stall) expected = {(Loads(script) ? "banner 1 " : "banner 2 ") + code};
      if (script == Script::Click) expected.push_back("banner 3 " + code);
      EXPECT_EQ(Outcomes(), code == "nend" ? Lines{} : expected);

      App().ReloadBunner();
      game->Step(3);
      const auto banner = game->Find("AdvertBanner");
      ASSERT_EQ(banner.has_value(), Loads(script));
      if (banner) EXPECT_EQ(banner->centre.y, 518);
      App().SetVisibleBunner(false);
      EXPECT_THAT(game->Widgets(), IsEmpty());
    });
  }
}

TEST_F(Adapters, EveryInterstitialFollowsEveryScript) {
  const struct {
    std::string code;
    // Whether the adapter reports a click, and whether it reports a failure to play. Where it does
    // not, the show ends like a good one.
    bool tellsClick, tellsFailure;
  } kNetworks[] = {{"nend", false, true},
                   {"admob", false, false},
                   {"applovin", true, false},
                   {"nend_video", true, true},
                   {"nend_full", true, false}};
  for (const auto& network : kNetworks) {
    ForEachScript("interstitial", network.code.c_str(), [&](Script script) {
      const double start = engine::Now();
      int finishes = 0;
      Run(App().ShowInterstitial([&] { ++finishes; }));
      EXPECT_EQ(finishes, 1);
      // A refused load holds the show up for about 1 on the engine's clock, a stalled one for
      // about 11, and the finish callback still comes once.
      if (!Loads(script)) EXPECT_NEAR(engine::Now() - start, script == Script::Stall ? 11 : 1, 0.1);

      const bool failed = script == Script::FailToPlay && network.tellsFailure;
      Lines expected;
      if (script == Script::Click && network.tellsClick) {
        expected.push_back("interstitial 3 " + network.code);
      }
      if (Loads(script)) {
        // For nend_video a click gives 3 and then 1, and a failure to play gives 2; admob gives a
        // lone 1 in both cases.
        expected.push_back(fmt::format("interstitial {} {}", failed ? 2 : 1, network.code));
      }
      EXPECT_EQ(Outcomes(), expected);
      // A reported failure drops the network from the manager, and it was the only one served. A
      // failed load leaves it in place.
      EXPECT_EQ(Manager().interstitials.empty(), failed);
      EXPECT_FALSE(App().IsReadyInterstitial());
      if (script != Script::Skip) return;
      Run(App().ReadyInterstitial(1));
      EXPECT_TRUE(App().IsReadyInterstitial()) << "for a second show";
    });
  }
}

TEST_F(Adapters, EveryMovieFollowsEveryScript) {
  for (const std::string code : {"engine_ads", "applovin", "nend"}) {
    ForEachScript("movie", code.c_str(), [&](Script script) {
      Manager().ReadyMovie();
      game->Step(5);
      const bool cutShort = script == Script::Skip || script == Script::FailToPlay;
      // applovin pays out even when the movie was cut short; the other two do not. So a skipped
      // nend movie gives 3 and then 2, a skipped applovin one 3 and then 1.
      const bool rewarded = Loads(script) && (!cutShort || code == "applovin");
      EXPECT_EQ(WatchMovie(), rewarded);
      const Lines shown{"movie 3 " + code, (rewarded ? "movie 1 " : "movie 2 ") + code};
      EXPECT_EQ(Outcomes(), Loads(script) ? shown : Lines{});
      const bool discarded = script == Script::FailToPlay && code == "nend";
      EXPECT_EQ(Manager().IsReadyMovie(), Loads(script) && !discarded) << "for a second show";
    });
  }
}

TEST_F(Adapters, ASpotIdThatIsNoNumberFailsTheLoadAtOnce) {
  // No number at all, a number with a letter behind it, and one too large for a 32-bit integer.
  Start({{"interstitial",
          {List{Network("nend", 1, "x"), Network("nend_full", 1, "1x"),
                Network("nend_video", 1, "99999999999")}}},
         {"movie", {List{Network("nend", 2, "x"), Network("applovin")}}}});
  std::optional<bool> ready;
  Manager().ReadyInterstitial([&](bool result) { ready = result; });
  // Read without a step in between: the answer has to come within the call. The optional tells a
  // false apart from no answer.
  EXPECT_EQ(ready, false);
  game->Step(3);
  EXPECT_TRUE(Manager().IsReadyMovie());
}

TEST_F(Adapters, NendReadsItsBannersLayoutFromOneText) {
  Launch();
  auto& params = App().GetNode().AddChild("B").Add<NendAdBannerParams>();
  params.apiKey = "k";
  params.spotID = 12;
  params.position = BannerPosition::Bottom;
  // Node name, key and spot id lead the text. Apart from the position nothing else was set, so the
  // rest pins the defaults too.
  EXPECT_EQ(params.MakeParams(), "B:k:12:true:0:40:0:0:0:0:0:0:0:0");
  EXPECT_THROW(NendAdBannerParams::PositionToGravity(BannerPosition{6}), std::invalid_argument);
}

TEST_F(Adapters, AppLovinStartsOnceWithTheKeyOfTheSettingsAndIsMutedBeforeAShow) {
  options.settings.appLovinSdkKey = "ours";
  Start({{"interstitial", {List{Network("applovin")}}}});
  const auto sdk = std::make_shared<AppLovinRecorder>();
  engine::Runtime::Current().Provide<device::applovin::Sdk>(sdk);
  Refetch({{"interstitial", {List{Network("applovin")}}}, {"movie", {List{Network("applovin")}}}});
  Manager().isMute = true;
  Manager().ReadyMovie();
  Manager().ReadyInterstitial({});
  Manager().ShowInterstitial({});
  // Two lists use the SDK, yet key, log and start come once; the receiver's name comes twice. The
  // mute goes out right before the show.
  EXPECT_THAT(sdk->calls, ElementsAre("key ours", "log false", "CorvaneAdManager", "start",
                                      "CorvaneAdManager", "mute true", "show"));
}

TEST_F(Adapters, AdMobTakesTestDevicesOnceAndOnlyInADebugBuild) {
  for (const bool debug : {false, true}) {
    options.settings.debugBuild = debug;
    Launch();
    for (const char* id : {"a", "b", "a"}) AdConfig::AddAdMobTestDevice(id);
    AdPluginAdMob::GetRequest();
    AdConfig::AddAdMobTestDevice("late");
    // The repeated "a" is dropped, and "late" comes after the first request, which settles the
    // list. The relaunch in each round clears it.
    EXPECT_EQ(AdPluginAdMob::GetRequest().testDevices, (debug ? Lines{"a", "b"} : Lines{}));
  }
}

TEST_F(Adapters, ANativeBannerHearsEverythingFromItsCreationToItsEnd) {
  Launch();
  const auto phone = std::make_shared<NativeSide>();
  engine::Runtime::Current().Provide<device::NativeAdverts>(phone);
  auto& adapter = Manager().GetNode().Add<AdPluginNative>();
  adapter.CreateBanner(BannerPosition::BottomLeft);
  adapter.SetVisible(false);
  adapter.Reload();
  game->Pause();
  game->Resume();
  adapter.DestroyBanner();
  adapter.Destroy();
  game->Step();
  EXPECT_THAT(phone->calls, ElementsAre("CorvaneAdManager", "at 4", "hide", "reload", "pause",
                                        "resume", "destroy", "end"));
}

TEST_F(Adapters, BannersSpanTheShortSideOfEveryScreen) {
  using Aspect = AdPluginNative::AspectType;
  // The width is the shorter side, also on the 2048 by 1536 screen. The height is 100/640 of it,
  // 1080 giving 168.75 and 1000 giving 156.25, except on the iPad, where 1536 gives 180 instead of
  // 240.
  const std::tuple<int, int, Aspect, float> kScreens[] = {{1080, 1920, Aspect::iPhone6p, 168.75f},
                                                          {2048, 1536, Aspect::iPad, 180},
                                                          {1080, 2340, Aspect::Unknown, 168.75f},
                                                          {1000, 1200, Aspect::iPhone4, 156.25f},
                                                          {640, 1136, Aspect::iPhone5, 100}};
  Launch();
  for (const auto& [width, height, aspect, bannerHeight] : kScreens) {
    engine::Screen::Current() = engine::Screen::OfSize(width, height);
    EXPECT_EQ(AdPluginNative::GetAspectType(), aspect);
    EXPECT_EQ(AdPluginNative::GetBannerSize(), engine::Vec2(std::min(width, height), bannerHeight));
  }
}

TEST_F(Adapters, PlaceholdersStandInForEveryNetworkButTheEnginesOwn) {
  options.settings.advertPlaceholders = true;
  Start({{"adnetwork", {List{Network("nend")}}},
         {"interstitial", {List{Network("applovin")}}},
         {"movie", {List{Network("nend", 2), Network("engine_ads")}}}});
  App().CreateBunner(true);
  EXPECT_THAT(game->Texts(), ElementsAre("Nend\n reload count=1"));
  Shot("placeholder_banner");
  game->Tap({0, 518});
  // Started and left running, since it waits for the presses that follow.
  App().StartRoutine(App().ShowInterstitial());
  game->WaitAndPress("Interstitial");
  Shot("placeholder_interstitial");
  game->Press("Close");
  game->Step(3);
  EXPECT_TRUE(WatchMovie());
  EXPECT_THAT(Outcomes(),
              ElementsAre("banner 1 nend", "banner 3 nend", "interstitial 3 applovin",
                          "interstitial 1 applovin", "movie 3 engine_ads", "movie 1 engine_ads"));
}

class HouseAdverts : public support::AdvertTest {
 protected:
  // The one name makes the picture's address, the app's scheme and the link, so a link tells which
  // advert was tapped.
  static HouseAdInfo Advert(const std::string& name, int priority = 1) {
    return {fmt::format("{}/adverts/{}.pack", base::kEmbeddedOrigin, name), name,
            "https://example.com/" + name, priority};
  }

  void ShowBanner(ParameterList adverts) {
    Launch();
    App().adManagerCorvane->UpdateAdNetworks({{BannerId::Corvane, std::move(adverts), 1}});
    App().CreateBunnerCorvane(true);
    game->Step(5);
  }

  /// Taps the foot of the screen.
  Lines LinksOfATap() {
    // Throws away events from before, so that the result holds just this tap's links.
    game->TakeEvents();
    game->Tap({300, -480});
    game->Wait(0.2f);
    Lines links;
    for (const driver::Event& event : game->TakeEvents()) {
      if (event.kind == "url") links.push_back(event.name);
    }
    return links;
  }
};

TEST_F(HouseAdverts, TakeTurnsAndOpenTheirLinks) {
  ShowBanner({Advert("house_yaku", 1000), Advert("house_months", 0)});
  // A priority of 0 does not keep an advert out of the turns: each reload moves on to the other
  // one.
  for (const std::string name : {"house_yaku", "house_months", "house_yaku"}) {
    EXPECT_THAT(LinksOfATap(), ElementsAre("https://example.com/" + name));
    App().ReloadBunnerCorvane();
    game->Step(5);
  }
  EXPECT_EQ(std::ranges::count(Outcomes(), "banner 3 corvane"), 3);
  App().SetVisibleBunnerCorvane(false);
  EXPECT_THAT(LinksOfATap(), IsEmpty());
}

TEST_F(HouseAdverts, TakeNoTapAfterAFailedLoad) {
  options.settings.debugBuild = true;
  ShowBanner({Advert("house_yaku"), Advert("missing", 0)});
  App().ReloadBunnerCorvane();
  game->Step(5);
  // The load of the second advert has failed by now. Until the next reload, a tap must open
  // neither its link nor that of the advert before it.
  EXPECT_THAT(LinksOfATap(), IsEmpty());
  EXPECT_THAT(Outcomes(), ElementsAre("banner 1 corvane", "banner 2 corvane"));
  App().ReloadBunnerCorvane();
  game->Step(5);
  EXPECT_THAT(LinksOfATap(), ElementsAre("https://example.com/house_yaku"));
}

TEST_F(HouseAdverts, KeepClearOfCutOuts) {
  Launch();
  engine::Screen::Current().cutTop = 132;
  engine::Screen::Current().cutBottom = 102;
  AdView& view = AdView::Create(App().GetNode());
  // The top banner moves from 518 down to 299, the bottom one from -518 up to -503; neither shift
  // equals its cut-out.
  for (const auto& [position, y] :
       {std::pair{BannerPosition::Top, 518 - 219}, {BannerPosition::Bottom, -518 + 15}}) {
    view.SetPosition(position, 0);
    Run(view.TestAd(Advert("house_collection").bannerUrl));
    EXPECT_EQ(game->Find("Picture").value().centre.y, y);
  }
}

TEST_F(HouseAdverts, WeighInstalledAppsLow) {
  // The second app of each list is the installed one.
  const std::pair<std::vector<int>, std::vector<int>> kCases[] = {
      {{10, 4, 6}, {10, 2, 6}},
      {{5, 1}, {10, 1}},
      {{0, 3}, {0, 1}},
      {{-3, 9, INT_MAX}, {0, 1, INT_MAX - 1}},
  };
  Launch();
  engine::Runtime::Current().Provide<device::NativeAdverts>(std::make_shared<NativeSide>());
  auto& adapter = Manager().GetNode().Add<AdPluginCorvane>();
  for (const auto& [priorities, expected] : kCases) {
    ParameterList list;
    // The names count up from "0", so the second advert has the scheme "1", the one that
    // NativeSide reports as installed.
    for (const int each : priorities) list.emplace_back(Advert(std::to_string(list.size()), each));
    adapter.SetParameter(list);
    std::vector<int> weights;
    for (const auto& info : adapter.adInfos) weights.push_back(info->priority);
    // The installed app ends at 1 or 2 here: 4 falls to 2, 3 and 9 fall to 1. A negative priority
    // counts as 0, and INT_MAX gives up 1 so that the sum still fits an int.
    EXPECT_EQ(weights, expected);
  }
}

}  // namespace
}  // namespace ads
