/*
 * Runs the advert manager in a game whose clock, server replies and plug-in behaviour the tests
 * control. A reply lists networks by kind, and Start or Refetch turns it into banner, interstitial
 * and movie slots. The tests then drive the slots through the app or the manager and compare the
 * recorded outcomes. An outcome reads as kind, result number and network, so a banner that loaded
 * is "banner 1 admob" and one that failed is "banner 2 admob".
 */
#include <thread>

#include "engine/scenes.h"
#include "support/advert_test.h"

namespace ads {
namespace {

using namespace std::chrono_literals;
using support::Script;
using testing::ElementsAre;
using testing::IsEmpty;
using Health = support::FakeAdvertServer::Health;

class Managers : public support::AdvertTest {
 protected:
  // Adapters are components on the manager's own node, so counting them there shows whether slots
  // share one and whether it went away with them.
  static size_t BannerAdapters() { return Manager().GetNode().GetAll<AdPlugin>().size(); }
  bool ShowsBanner() const { return game->Find("AdvertBanner").has_value(); }

  static std::vector<InterstitialId> InterstitialIds() {
    std::vector<InterstitialId> ids;
    for (const auto& slot : Manager().interstitials) ids.push_back(slot->id);
    return ids;
  }

  void StartWithOneOfEach() {
    Start({{"adnetwork", {List{Network("admob")}}},
           {"interstitial", {List{Network("admob")}}},
           {"movie", {List{Network("nend")}}}});
    // The banner is asked for and given five steps to load, so tests that start here find "banner
    // 1 admob" as the first outcome.
    App().CreateBunner(true);
    game->Step(5);
  }
};

TEST_F(Managers, PickInProportionToTheWeights) {
  // Weights of zero or less get no share, unless no weight is positive, when the shares are even.
  // Three times INT_MAX does not fit in an int, so the last case fails if the sum is kept in one.
  const std::pair<std::vector<int>, std::vector<double>> kCases[] = {
      {{3, 1}, {0.75, 0.25}},
      {{0, 0}, {0.5, 0.5}},
      {{0, 5, -9}, {0, 1, 0}},
      {{INT_MAX, INT_MAX, 0, INT_MAX}, {1 / 3., 1 / 3., 0, 1 / 3.}},
  };
  constexpr int kDraws = 4000;
  Launch();
  EXPECT_EQ(Manager().ChoiceRandomIndex({}), -1);
  for (const auto& [weights, shares] : kCases) {
    std::vector<double> counts(weights.size());
    for (int i = 0; i < kDraws; ++i) ++counts.at(Manager().ChoiceRandomIndex(weights));
    for (size_t i = 0; i < shares.size(); ++i) {
      // With 4000 draws the standard deviation of a share is at most about 0.008, so 0.03 leaves
      // room for chance. A share of zero gets no tolerance: one such pick is an error.
      EXPECT_NEAR(counts[i] / kDraws, shares[i], shares[i] == 0 ? 0 : 0.03);
    }
  }
}

TEST_F(Managers, ReuseListedSlotsAndDestroyASharedAdapterWithItsLast) {
  Start({{"adnetwork", {List{Network("admob"), Network("admob", 0)}}}});
  // These references do not keep their slots alive, which is why second can turn false after the
  // fetch below.
  const auto first = Manager().adNetworks[0], second = Manager().adNetworks[1];
  App().CreateBunner(true);
  Manager().SetAdNetworkCurrent(second);
  App().SetVisibleBunner(true);
  Manager().SetAdNetworkCurrent(first);
  App().SetVisibleBunner(true);
  game->Step(3);
  EXPECT_EQ(BannerAdapters(), 1u);
  EXPECT_TRUE(ShowsBanner());

  // The new list holds one admob, so the first slot is reused although its place and neighbours
  // changed, and the second is destroyed. The adapter they shared must stay, because the first
  // slot still shows its banner.
  Refetch({{"adnetwork", {List{Network("nend", 0), Network("admob")}}}});
  EXPECT_EQ(Manager().adNetworkCurrent, first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(ShowsBanner());

  Refetch({});
  EXPECT_EQ(BannerAdapters(), 0u);
  EXPECT_FALSE(ShowsBanner());
  const std::vector<std::string> before = Outcomes();
  // A plug-in's answer can arrive after its adapter is gone, and must then record nothing.
  Manager().OnFinishReloadBanner("false");
  EXPECT_EQ(Outcomes(), before);
}

TEST_F(Managers, ReloadByTheClockAndHandAFailedBannersPlaceToTheNext) {
  Start({{"adnetwork", {List{Network("admob"), Network("admob_mediation", 0)}}},
         {"reload_time", {"30"}}});
  Manager().CreateBanner(BannerPosition::Bottom);
  game->Wait(29);
  // Weight 0 kept this slot from being picked at the start. Raising it now lets it take over once
  // the first network fails.
  Manager().adNetworks[1]->priority = 1;
  SetScript(Script::FailToLoad);
  // This runs from 29 to 31 seconds, across the reload due at 30, so exactly that reload fails.
  game->Wait(2);
  SetScript(Script::None);
  game->Wait(30);
  EXPECT_EQ(game->Find("AdvertBanner").value().centre.y, -518);
  EXPECT_EQ(BannerAdapters(), 2u);
  Manager().SetVisible(false);
  // Ninety seconds cover three reload periods, yet a hidden banner adds no outcome to the list.
  game->Wait(90);
  EXPECT_THAT(Outcomes(),
              ElementsAre("banner 1 admob", "banner 2 admob", "banner 1 admob_mediation"));
}

TEST_F(Managers, FallBackOnTheLastMediationIdAndFetchAgainAfterThreeHours) {
  Start({{"adnetwork", {List{Network("admob_mediation", 7)}}}});
  // The launch cannot fetch a list, so the manager has to make a slot from the mediation id kept
  // from the launch before. That slot has priority 0, which tells it from the fetched one with 7.
  server->health = Health::Down;
  Relaunch();
  Run(App().Init());
  ASSERT_EQ(Manager().GetAdNetworkIdCurrent(), BannerId::AdMobMediation);
  EXPECT_EQ(Manager().adNetworkCurrent->parameter, ParameterList{"mediation_id"});

  server->health = Health::Up;
  // The absences add up from the last fetch: after 179 minutes the old slot stays, and one more
  // minute makes 180 and brings the list with priority 7.
  for (const auto& [absence, priority] : {std::pair{179min, 0}, {1min, 7}}) {
    game->Pause();
    game->MoveClock(absence);
    game->Resume();
    game->Step(3);
    EXPECT_EQ(Manager().adNetworkCurrent->priority, priority);
  }
}

TEST_F(Managers, OverlappingReadinessRunsSetSlotsAsideWithoutDoublingThem) {
  // A full board without a spot never answers.
  Start({{"interstitial", {List{Network("nend_full", 1, ""), Network("admob", 0)}}}});
  std::vector<bool> results;
  // The runs begin at 0 and 14 seconds. Neither has reported at 28, and both have by 45.
  for (int run = 0; run < 2; ++run) {
    Manager().ReadyInterstitial([&](bool ready) { results.push_back(ready); });
    game->Wait(14);
  }
  EXPECT_THAT(results, IsEmpty());
  game->Wait(17);
  EXPECT_THAT(results, ElementsAre(true, true));
  // Both runs set the silent network aside behind the other, but it must appear once in the list.
  EXPECT_THAT(InterstitialIds(), ElementsAre(InterstitialId::AdMob, InterstitialId::NendFullBoard));
}

TEST_F(Managers, ReadyMoviesByRankAndStopAtTheFirstThatLoads) {
  Start({{"movie", {List{Network("nend", 1), Network("engine_ads", 3), Network("applovin", 2)}}}});
  game->Wait(30);
  EXPECT_TRUE(Manager().movies[0]->IsReady());
  EXPECT_EQ(Manager().movies[0]->id, MovieId::EngineAds);
  // The highest priority loads first, so the next slot never gets a plug-in.
  EXPECT_FALSE(Manager().movies[1]->plugin);
}

TEST_F(Managers, AShowHidesMutesAndShieldsAndASecondOneTouchesNothing) {
  StartWithOneOfEach();
  Run(App().ReadyInterstitial(1));
  Audio().SetListenerVolume(0.6f);
  std::vector<bool> results;
  const auto note = [&](bool watched) { results.push_back(watched); };
  App().ShowMovie(note);
  game->Wait(1);
  // A second movie during a show reports false at once. The interstitial on the next line is
  // refused too and leaves no outcome.
  App().ShowMovie(note);
  Run(App().ShowInterstitial());
  game->PressKey(driver::Key::Back);
  EXPECT_FALSE(engine::Input::Current().WasBackReleased(engine::ActiveScene()));
  game->Wait(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(Audio().ListenerVolume(), 0);
  EXPECT_FALSE(ShowsBanner());

  game->Wait(4);
  EXPECT_THAT(results, ElementsAre(false, true));
  // The volume goes back to what it was before the show, 0.6, and not to full.
  EXPECT_EQ(Audio().ListenerVolume(), 0.6f);
  EXPECT_TRUE(ShowsBanner());
  EXPECT_THAT(Outcomes(), ElementsAre("banner 1 admob", "movie 3 nend", "movie 1 nend"));
}

TEST_F(Managers, AMovieWatchedToTheEndCountsEvenIfItsNetworkAlsoReportsAnError) {
  StartWithOneOfEach();
  // The error is raised one second into the movie. The watch still counts, but the slot leaves the
  // list.
  App().After(1, [] { Manager().movies[0]->plugin->isError = true; });
  EXPECT_TRUE(WatchMovie());
  EXPECT_THAT(Manager().movies, IsEmpty());
}

TEST_F(Managers, AShowOutlivesItsCallerAndItsSlot) {
  StartWithOneOfEach();
  auto& caller = engine::ActiveScene().AddChild("Caller").Add<engine::Component>();
  caller.StartRoutine(App().ShowInterstitial());
  game->Wait(1);
  // The caller's end takes its routine with it, and the fetch below drops the interstitial slot.
  // The sound must stay off until the advert closes and come back afterwards.
  caller.Destroy();
  Refetch({{"adnetwork", {List{Network("admob")}}}});
  EXPECT_EQ(Audio().ListenerVolume(), 0);
  game->Press("CloseAdvert");
  game->Step(3);
  EXPECT_EQ(Audio().ListenerVolume(), 1);
  EXPECT_THAT(Outcomes(), ElementsAre("banner 1 admob", "interstitial 1 admob"));
}

TEST_F(Managers, ReadinessRunsSurviveAFetchThatDestroysTheirSlots) {
  Start({});
  // Stalled networks keep both readiness runs waiting, so the next fetch destroys the slots they
  // are working on. The interstitial run must then go on with the new slot and still report.
  SetScript(Script::Stall);
  Refetch({{"interstitial", {List{Network("admob")}}}, {"movie", {List{Network("nend")}}}});
  std::optional<bool> ready;
  Manager().ReadyInterstitial([&](bool result) { ready = result; });
  Manager().ReadyMovie();
  SetScript(Script::None);
  Refetch({{"interstitial", {List{Network("applovin")}}}});
  game->Wait(31);
  EXPECT_EQ(ready, true);
  EXPECT_THAT(InterstitialIds(), ElementsAre(InterstitialId::AppLovin));
}

TEST_F(Managers, RunEventsFromOtherThreadsOnTheMainOne) {
  Launch();
  AdManager& manager = Manager();
  int count = 0;
  std::thread sdk([&] {
    // The count is a plain int, so the total is reliable only if the events run inside Step on
    // this thread. The join comes before the last Step so that every event is queued when it runs.
    for (int i = 0; i < 1000; ++i) manager.EnqueueEvent([&] { ++count; });
  });
  game->Step(20);
  sdk.join();
  game->Step();
  EXPECT_EQ(count, 1000);
}

}  // namespace
}  // namespace ads
