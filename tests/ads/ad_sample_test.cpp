/*
 * Walks through the advert sample scene by its buttons, as a user would, with networks served by
 * the fixture before launch. One test follows the chosen environment through relaunches, the other
 * works the banner, interstitial and movie pages in turn and compares the logged outcomes at the
 * end.
 */
#include "ads/ad_config.h"
#include "scenes/ad_sample/corvane_ad_sample.h"
#include "support/advert_test.h"

namespace scenes {
namespace {

using ads::AdConfig;

class AdSample : public support::AdvertTest {
 protected:
  AdSample() {
    options.settings.debugBuild = true;
    options.firstScene = "CorvaneAdSample";
    Serve(
        {{"adnetwork", {List{Network("admob"), Network("nend", 0), Network("admob_mediation", 0)}}},
         {"interstitial",
          {List{Network("applovin"), Network("admob"), Network("nend"), Network("nend_video"),
                Network("nend_full")}}},
         {"movie", {List{Network("nend")}}}});
    Launch();
  }
};

TEST_F(AdSample, KeepsTheChosenEnvironmentUnlessItIsOutOfRange) {
  game->Press("Development");
  game->Press("Field");
  game->Type("2");
  game->PressKey(driver::Key::Back);
  EXPECT_EQ(AdConfig::instance().appCode, "sample2");
  EXPECT_FALSE(game->HasQuit());
  Shot("sample_top");
  Relaunch();
  EXPECT_EQ(AdConfig::instance().env, AdConfig::Env::Development);

  // Written past the scene's own buttons and flushed, so that the relaunch reads an out-of-range
  // value; it falls back to Staging.
  engine::Provided<engine::Preferences>().Set(CorvaneAdSample::KEY_ENV, "3");
  engine::Provided<engine::Preferences>().Flush();
  Relaunch();
  EXPECT_EQ(AdConfig::instance().env, AdConfig::Env::Staging);
  game->PressKey(driver::Key::Back);
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(AdSample, DrivesEachKindOfAdvert) {
  game->Press("上部の広告");
  game->WaitAndPress("AdMobMediation");
  game->Press("バナー作成");
  game->Wait(1);
  Shot("sample_banner");
  game->Press("バナー破棄");
  game->PressKey(driver::Key::Back);

  game->Press("インタースティシャル広告");
  game->WaitAndPress("抽選してDL");
  game->WaitForText("DL成功");
  Shot("sample_interstitial");
  game->Press("破棄");
  // Five interstitial networks are served and one has been discarded.
  EXPECT_EQ(Manager().interstitials.size(), 4u);
  game->Press("戻る");

  game->Press("動画広告");
  game->WaitAndPress("準備");
  game->WaitAndPress("再生");
  game->WaitForText("IsComplete()=True, IsError()=False");
  game->WaitAndPress("優先順位で再生");
  game->WaitAndPress("SkipAdvert");
  game->WaitForText("再生失敗");
  Shot("sample_movie");
  // The movie played first completes but leaves no entry; the one played by priority leaves a 3
  // and, after the skip, a 2.
  EXPECT_THAT(Outcomes(),
              testing::ElementsAre("banner 1 admob_mediation", "movie 3 nend", "movie 2 nend"));
}

}  // namespace
}  // namespace scenes
