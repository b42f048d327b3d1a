/*
 * Plays through the title, finished rounds and their results while watching what adverts do to the
 * game: which banners show, whether a full-screen advert covers the scene, and the listener
 * volume. A finished round is written to storage and then entered, so the result screen is reached
 * without playing cards. Volume and the top banner are checked together because a full-screen
 * advert must take both away and give both back.
 */
#include "ads/ad_result.h"
#include "base/files.h"
#include "support/advert_server.h"
#include "support/match_journey.h"

namespace {

using Health = support::FakeAdvertServer::Health;
using enum game::KkCard::Name;

class Adverts : public support::MatchJourney {
 protected:
  static float Volume() { return engine::Provided<engine::Audio>().ListenerVolume(); }

  Adverts() { ServeContent(kNoMessages); }

  bool ShowsTopBanner() const { return game->Find("AdvertBanner").has_value(); }
  bool ShowsHouseBanner() const { return game->Find("HouseBanner/Picture").has_value(); }
  bool ShowsFullScreen() const { return game->Find("FullScreenAdvert/Backdrop").has_value(); }

  // A failed ASSERT leaves only this helper; the calling test runs on.
  void WaitFor(std::string_view button) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanPress(button); })) << button;
    game->Wait(1);
  }

  /// Enters a round that has ended with five points for the winner.
  void EndRound(data::PlayerType winner) {
    // The winner's pile has to match the stated winner: these three cards make 猪鹿蝶, worth five
    // points, and go to whichever side won.
    support::Table table{.state = data::GAME_STATE_FINISH, .winner = winner};
    (winner == data::PLAYER_TYPE_SELF ? table.taken : table.enemyTaken) = {
        HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU};
    table.Store();
    EnterMatch();
  }
};

TEST_F(Adverts, TheTopBannerStaysAndTheHouseBannerJoinsThePresent) {
  LaunchToTitle();
  WaitFor("OnButtonGameStart");
  EXPECT_EQ(game->Find("AdvertBanner").value().centre.y, 518);
  EXPECT_FALSE(ShowsHouseBanner());
  Shot("adverts_title");

  EndRound(data::PLAYER_TYPE_SELF);
  game->WaitAndPress("OnButtonGacha");
  game->WaitAndPress("OnButtonPresentTouch");
  WaitFor("OnButtonTitle");
  EXPECT_TRUE(ShowsTopBanner());
  EXPECT_EQ(game->Find("HouseBanner/Picture").value().centre.y, -518);
  Shot("adverts_present");
  game->Press("OnButtonTitle");
  game->WaitForScene("Title");
  EXPECT_FALSE(ShowsHouseBanner());
}

TEST_F(Adverts, EveryThirdLossBringsAnInterstitial) {
  LaunchToTitle();
  // The fourth loss shows that the advert does not simply come with each loss from the third on.
  for (int loss = 1; loss <= 4; ++loss) {
    WaitFor("OnButtonGameStart");
    EndRound(data::PLAYER_TYPE_ENEMY);
    WaitFor("OnButtonLoseTitle");
    EXPECT_TRUE(ShowsHouseBanner());
    Shot("adverts_result");
    game->Press("OnButtonLoseTitle");
    ASSERT_TRUE(game->WaitUntil([&] { return ShowsFullScreen() || game->Scene() == "Title"; }));
    ASSERT_EQ(ShowsFullScreen(), loss == 3) << loss;
    if (loss != 3) continue;
    game->Wait(2);
    // The scene change is held in Transition until the advert is closed, and the title follows
    // only then.
    EXPECT_EQ(game->Scene(), "Transition");
    EXPECT_EQ(Volume(), 0);
    EXPECT_FALSE(ShowsTopBanner());
    game->Press("CloseAdvert");
    game->WaitForScene("Title", 1);
    WaitFor("OnButtonGameStart");
    EXPECT_EQ(Volume(), 1);
    EXPECT_TRUE(ShowsTopBanner());
  }
}

TEST_F(Adverts, OnlyAMovieWatchedToTheEndEarnsALife) {
  LaunchToTitle();
  const int lives = Lives();
  // The skipped movie comes first and must leave the count alone, so both passes compare with the
  // same start: from 3 lives, 3 after skipping and 4 after watching.
  for (const bool skip : {true, false}) {
    game->WaitAndPress("OnInputPresentButton");
    game->WaitAndPress("OnConfirm");
    WaitFor("SkipAdvert");
    EXPECT_EQ(Volume(), 0);
    EXPECT_FALSE(ShowsTopBanner());
    if (skip) game->Press("SkipAdvert");
    game->WaitAndPress("AdMovieDialog/ButtonConfirm");
    WaitFor("OnButtonGameStart");
    EXPECT_EQ(Lives(), lives + !skip);
    EXPECT_EQ(Volume(), 1);
    EXPECT_TRUE(ShowsTopBanner());
  }
}

TEST_F(Adverts, TheGamePlaysWhateverAilsTheAdvertServerOrTheOutcomeLog) {
  const auto server = std::make_shared<support::FakeAdvertServer>();
  // The hook runs before the first scene, so the game starts with the damaged log already in
  // place. Sharing the server lets the loop change its health and reply between launches.
  options.beforeFirstScene = [server] {
    server->Install();
    base::WriteFile(ads::AdResult::path(), "damaged");
  };
  const std::pair<Health, const char*> kAilments[] = {
      {Health::Down, ""}, {Health::Stalled, ""}, {Health::Up, "<html>"}, {Health::Up, "\x80"}};
  for (const auto& [health, reply] : kAilments) {
    server->health = health;
    server->reply = reply;
    RelaunchToTitle();
    WaitFor("OnButtonGameStart");
    EndRound(data::PLAYER_TYPE_ENEMY);
    game->WaitAndPress("OnButtonLoseTitle");
    game->WaitForScene("Title");
    EXPECT_FALSE(ShowsTopBanner());
    EXPECT_EQ(Volume(), 1);
  }
}

}  // namespace
