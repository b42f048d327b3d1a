/*
 * Pins down the bytes exchanged with the advert server and the way outcomes are kept until they
 * are delivered. The protocol tests feed raw MessagePack to a connector and compare requests byte
 * by byte. The outcome tests follow a record from a call on AdResult into its file, then to the
 * server and out of the file again. What the server's settings allow, and whether it answers,
 * decides how long a record stays there.
 */
#include "ads/connector.h"
#include "base/files.h"
#include "device/plugin_utility.h"
#include "support/advert_test.h"

namespace ads {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Health = support::FakeAdvertServer::Health;

/// A raw string of up to 31 bytes.
std::string Raw(std::string_view text) {
  // The tag holds the length in its low five bits: the 8 bytes of "app_code" give 0xa8. From 32
  // bytes on, a longer header is needed.
  return static_cast<char>(0xa0 + text.size()) + std::string(text);
}

class AdProtocol : public support::AdvertTest {
 protected:
  ConnectorGetAdNetwork& Fetch(const std::string& reply, const std::string& adType = "") {
    server->reply = reply;
    auto& connector = App().GetNode().Add<ConnectorGetAdNetwork>();
    Run(connector.Connect(adType));
    return connector;
  }

  // These five pairs open both kinds of request checked below, in this order.
  static std::string CommonKeys() {
    return Raw("app_code") + Raw("koikard") + Raw("ver_lib") + Raw("2.0.2") + Raw("os_code") +
           "\x01" + Raw("ver_app") + Raw(device::PluginUtility::BundleVersion()) +
           Raw("ver_engine") + Raw(base::VersionText());
  }
};

TEST_F(AdProtocol, RequestsAreOldRawStringsInTheirFixedOrder) {
  options.settings.advertProductionUrl = "https://ads.example.com";
  options.settings.environment = 3;
  Start({});
  // One byte more than the short form can hold. It must go out as 0xda with a two-byte length,
  // since the old format has no one-byte length for strings.
  const std::string longType(32, 't');
  Fetch("\x80", longType);
  const base::HttpRequest list = server->requests.back();
  EXPECT_EQ(list.url, "https://ads.example.com/index.php/get_adnetwork");
  EXPECT_EQ(list.method, base::HttpRequest::Method::Post);
  // 0x8a announces ten pairs: the five common ones, os_detail, device_model, ad_type and the two
  // screen sizes.
  EXPECT_THAT(list.body, testing::StartsWith("\x8a" + CommonKeys() + Raw("os_detail")));
  EXPECT_THAT(list.body, HasSubstr(Raw("device_model")));
  // The first literal needs its s suffix, because its zero byte would end a plain one. The sizes
  // are 16-bit numbers: 0x0280 is 640 and 0x0470 is 1136.
  EXPECT_THAT(list.body,
              testing::EndsWith(Raw("ad_type") + "\xda\x00\x20"s + longType + Raw("screen_width") +
                                "\xcd\x02\x80" + Raw("screen_height") + "\xcd\x04\x70"));

  AdResult::instance().OnFinishMovie(MovieId::AdColony, false);
  EXPECT_EQ(server->requests.back().url, "https://ads.example.com/index.php/exec_ad_result_movie");
  EXPECT_EQ(server->requests.back().body, "\x86" + CommonKeys() + Raw("result") + "\x91\x82" +
                                              Raw("result_type") + "\x02" + Raw("ad_code") +
                                              Raw("AdColony"));
}

TEST_F(AdProtocol, ReadsKnownNetworksAndSkipsTheRest) {
  Launch();
  // Codes are matched by case, so "Nend" is skipped and two of the three entries remain. Numbers
  // arrive as text and are converted, a nil turns into the text "null", and a reload time that is
  // no number becomes 0.
  const auto& reply =
      Fetch("\x82" + Raw("adnetwork") + "\x93" +     //
            "\x81" + Raw("ad_code") + Raw("Nend") +  //
            "\x84" + Raw("ad_code") + Raw("nend") + Raw("priority") + Raw("3") + Raw("api_key") +
            Raw("k") + Raw("spot_id") + Raw("12") +  //
            "\x83" + Raw("ad_code") + Raw("admob_mediation") + Raw("priority") + Raw("0") +
            Raw("mediation_id") + "\xc0" + Raw("reload_time") + Raw("abc"));
  ASSERT_TRUE(reply.success);
  ASSERT_EQ(reply.adInfos.size(), 2u);
  EXPECT_EQ(reply.adInfos[0].id, BannerId::Nend);
  EXPECT_EQ(reply.adInfos[0].priority, 3);
  EXPECT_EQ(reply.adInfos[0].parameter, (ParameterList{ApiKey{"k"}, 12}));
  EXPECT_EQ(reply.adInfos[1].parameter, ParameterList{"null"});
  EXPECT_EQ(reply.reloadTime, 0);
}

TEST_F(AdProtocol, AnUnsoundReplyFailsAsAWholeAlsoInADebugBuild) {
  // A debug build also writes the reply to the log as a tree, so an unsound reply has to get past
  // that code as well.
  options.settings.debugBuild = true;
  Launch();
  const std::string banners = "\x81" + Raw("adnetwork") + "\x91";
  // A wrong type fails the reply even under an unknown key. The vast list claims 4294967295
  // entries and holds none, so its count must not decide how much memory is taken. The deep one
  // nests 500,000 lists, too many for a reader that recurses without a limit.
  const std::pair<const char*, std::string> kReplies[] = {
      {"empty", ""},
      {"a page", "<html>"},
      {"a list", "\x90"},
      {"cut short", "\x81" + Raw("movie")},
      {"an integer", "\x81" + Raw("other") + "\x03"},
      {"a flag", "\x81" + Raw("other") + "\xc3"},
      {"a nil key", "\x81\xc0\xc0"},
      {"a missing key", banners + "\x81" + Raw("ad_code") + Raw("admob")},
      {"a bad mode", "\x81" + Raw("result_send_mode") + Raw("x")},
      {"a bad spot", banners + PackMsgPackData(Network("nend", 1, "x"))},
      {"a vast list", "\x81" + Raw("movie") + "\xdd\xff\xff\xff\xff"},
      {"too deep", "\x81" + Raw("other") + std::string(500'000, '\x91') + "\xc0"},
  };
  for (const auto& [name, reply] : kReplies) EXPECT_FALSE(Fetch(reply).success) << name;
}

TEST_F(AdProtocol, KeepsApiKeysOutOfTheLog) {
  std::string log;
  const base::LogListener listener([&](base::LogLevel, std::string_view line) { log += line; });
  options.settings.debugBuild = options.settings.advertPlaceholders = true;
  Start({{"adnetwork", {List{Network("nend")}}}});
  App().CreateBunner(true);
  EXPECT_THAT(log, HasSubstr("dic[1]{\n adnetwork=list[1]{\n  dic[9]{\n   ad_code=nend,\n"));
  // The key is masked while the spot id beside it stays readable.
  EXPECT_THAT(log, HasSubstr("SetParameter(***,12)"));
  EXPECT_THAT(log, Not(HasSubstr("secret-key")));
}

using OutcomeLog = support::AdvertTest;

TEST_F(OutcomeLog, HoldsRecordsInItsFileUntilTheNextLaunchWhenToldTo) {
  Start({{"result_send_mode", {"1"}}, {"engine_analytics", {"1"}}});
  game->TakeEvents();
  AdResult::instance().OnClickBanner(BannerId::Nend);
  // The file holds banners, movies, two single bytes and interstitials. Each list starts with a
  // four-byte count, low byte first, and a record is a result byte and a network byte. Here one
  // banner has result 3 and network 2, and the other two counts are 0.
  EXPECT_EQ(base::ReadFile(options.dataFolder + "/Zc604vCYd5"),
            "\1\0\0\0\3\2\0\0\0\0\1\1\0\0\0\0"s);
  EXPECT_THAT(game->TakeEvents(),
              ElementsAre(driver::Event{"analytics", "banner_click,{ad_network=nend,}"}));
  AdResult::instance().OnShowMovie(MovieId::Nend);
  AdResult::instance().OnFinishShowInterstitial(InterstitialId::NendVideo, false);
  EXPECT_EQ(base::ReadFile(AdResult::path()), "\1\0\0\0\3\2\1\0\0\0\3\5\1\1\1\0\0\0\2\4"s);
  game->Wait(1);
  EXPECT_THAT(server->Outcomes(), IsEmpty());

  // The first launch delivers the three held records. The second must add nothing, which shows
  // that delivered records have left the file.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    Run(App().Init());
    game->Wait(1);
    EXPECT_THAT(server->Outcomes(),
                ElementsAre("banner 3 nend", "interstitial 2 nend_video", "movie 3 nend"));
  }

  // Held records go out once there are a hundred: 99 leave the server at 3, and the next brings it
  // to 103.
  for (int i = 0; i < 99; ++i) AdResult::instance().OnClickBanner(BannerId::AdMob);
  EXPECT_EQ(server->Outcomes().size(), 3u);
  AdResult::instance().OnClickBanner(BannerId::AdMob);
  EXPECT_EQ(server->Outcomes().size(), 103u);
}

TEST_F(OutcomeLog, SendsEachOutcomeOnceThroughFailuresAndRelaunches) {
  Start({});
  // The server takes requests but does not answer, so three outcomes stay unconfirmed and have to
  // be kept.
  server->health = Health::Stalled;
  AdResult::instance().OnClickBanner(BannerId::AdMob);
  AdResult::instance().OnShowMovie(MovieId::Nend);
  AdResult::instance().OnClickInterstitial(InterstitialId::AdMob);
  game->Wait(11);

  server->health = Health::Up;
  // Refusing the movie also holds back the interstitial, so only the first banner arrives. The
  // banner clicked meanwhile must not be lost when the batch ends.
  server->refused = {"exec_ad_result_movie"};
  AdResult::instance().SendResult();
  AdResult::instance().OnClickBanner(BannerId::Nend);  // while the first batch is on its way
  game->Wait(1);
  EXPECT_THAT(server->Outcomes(), ElementsAre("banner 3 admob"));

  server->refused.clear();
  Relaunch();
  EXPECT_THAT(Outcomes(), ElementsAre("banner 3 admob", "banner 3 nend", "interstitial 3 admob",
                                      "movie 3 nend"));
  // An empty log is three four-byte counts and the two single bytes, 14 zeros in all.
  EXPECT_EQ(base::ReadFile(AdResult::path()), std::string(14, '\0'));
}

TEST_F(OutcomeLog, DropsOutcomesWhileStopped) {
  Start({{"result_send_mode", {"2"}}});
  AdResult::instance().OnClickBanner(BannerId::AdMob);
  EXPECT_THAT(Outcomes(), IsEmpty());
}

TEST_F(OutcomeLog, StartsAnewFromADamagedFile) {
  options.settings.debugBuild = true;
  // The files are empty, cut off inside the second count, and claiming 2147483647 records with two
  // bytes to follow. Each must be deleted and yield no outcome.
  for (const std::string& bytes : {""s, "\1\0\0\0\3\2\0"s, "\xff\xff\xff\x7f\1\1"s}) {
    Launch();
    base::WriteFile(AdResult::path(), bytes);
    EXPECT_THAT(Outcomes(), IsEmpty());
    EXPECT_FALSE(base::FileExists(AdResult::path()));
  }
}

}  // namespace
}  // namespace ads
