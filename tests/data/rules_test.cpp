/*
 * Checks the rules for the game's records and the server's replies: the picture catalogue and its
 * draws, lives that grow back with time, and replies merged into what is already held. Serve sends
 * a generated catalogue through the reader for server replies, and Own sets how many copies the
 * player has of a picture. Tests of storage then relaunch, so that their expectations rest on
 * stored data and not on memory. A relaunch replaces the runtime, so records are fetched again
 * after it and references from before are not used.
 */
#include <set>

#include "base/log.h"
#include "data/records_fixture.h"
#include "data/server_data.h"
#include "data/server_messages.h"
#include "data/server_switches.h"
#include "data/user_life_data.h"

namespace data {
namespace {

using namespace std::chrono_literals;
using enum ArtRank;
using Json = base::MyJsonObject;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr CollectionType kNormal = CollectionType::NORMAL, kChain = CollectionType::CHAIN;

struct Group {
  std::string name;
  // Plain integers, so that a test can also serve values which the catalogue refuses, such as rank
  // 5 or type 2.
  int size, rank, type, viewOrder;
  /// How many of its pictures, from the last, the catalogue lacks.
  int missing = 0;
};

/// Every picture costs 100.
void Serve(const std::vector<Group>& groups, int version = 1) {
  Json groupRows, artRows, block;
  for (const Group& group : groups) {
    // The id is the number of rows added so far, so groups count from 0 in the order given.
    groupRows.Add(Json{fmt::format(
        R"({{"id":{0},"group_name":"{1}","group_key":"{1}","group_max":{2},"art_rank":{3},"collection_type":{4},"view_order":{5}}})",
        groupRows.GetSize(), group.name, group.size, group.rank, group.type, group.viewOrder)});
    // A group can claim a huge size and still cost nothing here: (1 << 30) - (1 << 30) leaves no
    // rows to build.
    for (int i = 1; i <= group.size - group.missing; ++i) {
      // The raw string keeps \n as a JSON escape, which the reader must turn into a line break.
      // The view order is -i, so the last picture of a group sorts first.
      artRows.Add(Json{
          fmt::format(R"({{"art_id":"{}_{:02}","art_title":"a\nb","price":100,"view_order":{}}})",
                      group.name, i, -i)});
    }
  }
  block.AddField("ver_mst", version);
  block.AddField("mst_art_group", groupRows);
  block.AddField("mst_art", artRows);
  ServerMstData::instance().ReadResponse(block);
}

void Own(const std::string& artId, int copies) {
  Records().collectionData().SetHasData(Catalogue().GetArtData(artId), copies);
}

using Arts = DataTest;

TEST_F(Arts, TheCatalogueIsIndexedSavedAndRidOfUnusableGroups) {
  Serve({{"late", 2, RANK_A, kNormal, 2, 1},
         {"early", 2, RANK_A, kNormal, 1},
         {"rank", 1, 5, kNormal, 1},
         {"type", 1, RANK_A, 2, 1},
         {"../up", 1, RANK_A, kNormal, 1},
         {"huge", 1 << 30, RANK_A, kNormal, 1, 1 << 30}},
        12);
  // From here on the catalogue comes from storage, so the checks cover the index as it is rebuilt
  // on loading.
  Relaunch();
  EXPECT_EQ(ServerMstData::instance().verMst(), 12);
  // Only "late" and "early" remain. The others fall to rank 5, type 2, a name that climbs out of a
  // directory and a size of 1 << 30.
  EXPECT_EQ(Catalogue().Tables().m_artGroupData.size(), 2u);
  EXPECT_EQ(Catalogue().GetArtGroupDataList(kNormal, RANK_A).at(0)->groupName, "early");
  // The ids follow the order of the rows, not the view order, and are spelt from name and size:
  // "late_02" is listed although no such picture was served.
  EXPECT_THAT(Catalogue().GetArtIdList(kNormal, RANK_A),
              ElementsAre("late_01", "late_02", "early_01", "early_02"));
  // The lookup by picture needs the picture itself, so the id listed above finds no group.
  EXPECT_FALSE(Catalogue().GetArtGroupData("late_02"));
  // With view orders -1 and -2 the second picture comes first.
  EXPECT_EQ(Catalogue().GetArtDataList("early").at(0)->artId, "early_02");
  EXPECT_EQ(Catalogue().GetArtData("late_01")->artTitle, "a\nb");
  EXPECT_TRUE(Catalogue().IsActiveArtData("early"));
  EXPECT_FALSE(Catalogue().IsActiveArtData("late"));
}

TEST_F(Arts, OnlyAWholeCatalogueReplacesTheOldOne) {
  Serve({{"old", 1, RANK_S, kNormal, 1}}, 3);
  ServerMstData& master = ServerMstData::instance();
  const std::string start = R"({"ver_mst":4,"mst_art_group":[{"group_name":"new"}],"mst_art":)";
  // The bad price sits in the second row, behind a readable one, so the reader has to finish
  // parsing before it changes anything.
  EXPECT_THROW(master.ReadResponse(Json{start + R"([{"art_id":"x"},{"price":"dear"}]})"}),
               base::FormatError);
  // An empty picture list is ignored without an exception, and version 4 is not taken over either.
  master.ReadResponse(Json{start + "[]}"});
  EXPECT_EQ(master.verMst(), 3);
  EXPECT_TRUE(Catalogue().GetArtGroupData("old_01"));

  // A complete catalogue replaces the old one instead of being merged into it.
  Serve({{"new", 1, RANK_S, kNormal, 1}}, 4);
  EXPECT_FALSE(Catalogue().GetArtGroupData("old_01"));
}

TEST_F(Arts, TheCollectionBooksCopiesValueAndNewMarks) {
  Serve({{"n", 2, RANK_S, kNormal, 1}, {"c", 2, RANK_S, kChain, 1}});
  KkCollectionData& owned = Records().collectionData();
  // Neither a null picture nor one that the catalogue lacks may be booked, and neither may raise
  // the update flag.
  owned.AddHasData(nullptr);
  owned.SetHasData(std::make_shared<ArtData>(ArtData{.artId = "unknown", .price = 5}), 2);
  EXPECT_FALSE(owned.UpdateFlg());

  for (const char* id : {"n_01", "n_01", "n_01", "c_02"})
    owned.AddHasData(Catalogue().GetArtData(id));
  // Three copies of n_01 and one of c_02 at 100 each make 400: the value counts copies, not
  // different pictures.
  EXPECT_EQ(owned.GetTotalPrice(), 400);
  EXPECT_EQ(owned.GetHasRankNum(RANK_S, kNormal), 3);
  EXPECT_EQ(owned.GetHasRankTypeNum(RANK_S, kChain), 1);
  EXPECT_EQ(Catalogue().GetHasArtDataList("c").size(), 1u);
  // Sets the number of copies instead of adding to it, so the value falls to 100 + 100 = 200.
  Own("n_01", 1);
  EXPECT_EQ(owned.GetTotalPrice(), 200);
  owned.RemoveNewList("n_01");

  Relaunch();
  EXPECT_FALSE(Records().collectionData().IsNew("n_01"));
  EXPECT_TRUE(Records().collectionData().IsNew("c_02"));
  Records().collectionData().OnZeroClear();
  // The clear keeps the entry for c_02 with a count of 0, so code that counts owned pictures must
  // look at the number and not at the presence of a key.
  EXPECT_THAT(Records().collectionData().GetHasNums(kChain).Values(), ElementsAre(0));
  EXPECT_EQ(Records().collectionData().GetHasRankTypeNum(RANK_S, kChain), 0);
}

TEST_F(Arts, TheDrawPrefersWhatThePlayerLacksWithinTheWindow) {
  Serve({{"a", 3, RANK_S, kNormal, 1},
         {"b", 2, RANK_S, kNormal, 2, 1},
         {"c", 1, RANK_C, kNormal, 1},
         {"gone", 1, RANK_B, kNormal, 1, 1}});
  const auto prizes = [] {
    std::set<std::string> seen;
    // If the draw is even, a hundred tries miss a given one of four candidates with a chance of
    // 0.75^100, about 3 in 10^13, so the set can be compared exactly.
    for (int i = 0; i < 100; ++i) seen.insert(Catalogue().DrawLotsArtData(kNormal, RANK_S)->artId);
    return seen;
  };
  Own("a_01", 2);
  Own("a_02", 1);
  // Only the first group is in the window so far, and a_03 is the one picture in it that the
  // player lacks.
  EXPECT_THAT(prizes(), ElementsAre("a_03"));
  Own("a_03", 1);
  // Nothing in the window is lacking any more, so every picture in it can be drawn.
  EXPECT_THAT(prizes(), ElementsAre("a_01", "a_02", "a_03"));
  Records().assetbundleData().SetWindow(kNormal, RANK_S, 2);
  // The second group joins the window and brings b_01, the only new picture, since b_02 was never
  // served.
  EXPECT_THAT(prizes(), ElementsAre("b_01"));
  Own("a_01", 3);  // the fifth copy
  // The group now has 3 + 1 + 1 = 5 copies, and b_01 is no longer the only prize although it is
  // still lacking.
  EXPECT_THAT(prizes(), ElementsAre("a_01", "a_02", "a_03", "b_01"));
  Own("a_01", 9);
  // Nine copies take a_01 out of the draw, while three did not.
  EXPECT_THAT(prizes(), ElementsAre("a_02", "a_03", "b_01"));
  // Rank C gives no prize although c_01 was served. Rank B gives none because its only picture is
  // missing. Callers must expect null.
  EXPECT_FALSE(Catalogue().DrawLotsArtData(kNormal, RANK_C));
  EXPECT_FALSE(Catalogue().DrawLotsArtData(kNormal, RANK_B));
  // Sums the declared sizes, 3 + 2 + 1 + 1 = 7, and so includes the two pictures that were not
  // served.
  EXPECT_EQ(Catalogue().GetActiveArtDataTotalNum(), 7);
}

TEST_F(Arts, FourFifthsOfTheUnlockedPicturesProposeTheNextGroup) {
  Serve({{"a", 10, RANK_A, kChain, 1}, {"b", 5, RANK_A, kChain, 2}, {"c", 5, RANK_A, kChain, 3}});
  // Eight of the first 10 pictures open the second group, and 12 of the first 15 open the third.
  // With 20 the answer stays at 3, as there is no fourth group.
  for (const auto& [owned, window] : {std::pair{7, 1}, {8, 2}, {11, 2}, {12, 3}, {20, 3}}) {
    EXPECT_EQ(KkAssetBundleData::ClacCollectionIndex(kChain, RANK_A, 3, 1, owned), window) << owned;
  }
  for (int i = 1; i <= 8; ++i) {
    // Each picture is owned three times to show that different pictures count: before the last
    // pass there are 21 copies but only 7 pictures, still short of 8.
    EXPECT_FALSE(Records().assetbundleData().CheckCollectionDownload());
    Own(fmt::format("a_{:02}", i), 3);
  }
  EXPECT_TRUE(Records().assetbundleData().CheckCollectionDownload());
  KkFlashData& flash = KkFlashData::instance();
  // Asking for the wrong type gives nothing and leaves the value in place for the Take below.
  EXPECT_EQ(flash.GetKeyValue<int>("REDOWNLOAD_INDEX_LIST"), std::nullopt);
  // One window per type and rank, the normal ones first. Only the fifth, rank A of the chain type,
  // has moved to 2.
  EXPECT_EQ(flash.Take<std::vector<int>>("REDOWNLOAD_INDEX_LIST"), (std::vector{1, 1, 1, 1, 2, 1}));
  EXPECT_TRUE(flash.kvs.empty());
  // The check merely proposes the new window through the flash data. The stored one stays at 1.
  EXPECT_EQ(Records().assetbundleData().Window(kChain, RANK_A), 1);
}

TEST(Ranks, FollowThePoints) {
  // Ranks are probed at both ends of their ranges: 24 lacks 1 point to rank S at 25, and 15 lacks
  // 10.
  const std::tuple<int, ArtRank, int> kCases[] = {
      {25, RANK_S, 0}, {24, RANK_A, 1}, {15, RANK_A, 10}, {14, RANK_B, 1}, {5, RANK_B, 10},
      {4, RANK_C, 1},  {1, RANK_C, 4},  {0, RANK_D, 1},   {-2, RANK_D, 2}};
  for (const auto& [points, rank, missing] : kCases) {
    EXPECT_EQ(ServerArtData::GetArtRank(points), rank) << points;
    EXPECT_EQ(ServerArtData::GetNextRankPoint(points), missing) << points;
  }
}

using Lives = DataTest;

TEST_F(Lives, RegenerateByTheClockAndAreJournalled) {
  KkHeartData& hearts = Records().heartData();
  for (int i = 0; i < 3; ++i) hearts.UseHeart();
  // One second short of the pitch of 30 minutes, to pin the exact moment at which a life comes
  // back.
  Wait(30min - 1s);
  EXPECT_FALSE(hearts.UpdateTime());
  Wait(1s);
  EXPECT_TRUE(hearts.UpdateTime());
  EXPECT_EQ(hearts.getRestTime().SinceYearOne(), 30min);
  // Five hours are worth ten lives, but only two fit below the maximum of 5, and the journal names
  // the two that were added.
  Wait(5h);
  EXPECT_TRUE(hearts.UpdateTime());
  EXPECT_FALSE(hearts.UpdateTime());
  hearts.AddAdMovieLife(1);
  // Takes 9 from 6 lives and stops at 0. The countdown then starts afresh with a full 30 minutes.
  hearts.AddReviewLife(-9);
  EXPECT_EQ(hearts.getRestTime().SinceYearOne(), 30min);
  // The case stops at 26 instead of reaching 5 + 50.
  hearts.AddGiftCase(50);
  hearts.SetVariableHeartCase(7, 2, {});
  // The same event replaces its earlier value, so the total is 26 + 3 = 29 and not 31. The journal
  // gets no second line for it.
  hearts.SetVariableHeartCase(7, 3, {});
  EXPECT_EQ(hearts.GetTotalHeartCase(), 29);

  Relaunch();
  EXPECT_EQ(Records().heartData().heartValue, 2);
  std::string journal;
  for (const auto& entry : Records().lifeHistoryData().GetHistoryRecords()) {
    journal += fmt::format("{} {}/{}, ", entry.lifeType, entry.lifeValue, entry.lifeCase);
  }
  EXPECT_EQ(journal,
            "INIT 5/5, PLAY_USE 4/5, PLAY_USE 3/5, PLAY_USE 2/5, ADD_TIME1 3/5, ADD_TIME2 5/5, "
            "ADD_AD_MOVIE_LIFE1 6/5, ADD_REVIEW-9 0/5, ADD_GIFT_CASE50 0/26, ADD_GIFT_LIFE2 2/26, "
            "SET_VARIABLE_CASE_7 2/28, ");
}

TEST_F(Lives, TakeAnEventsPitchOnlyWhileItsWindowIsOpen) {
  KkHeartData& hearts = Records().heartData();
  const base::DateTime now = game->clock->utc + base::kJapanOffset;
  // Both ends of the window count as open, so one that opens and closes at this very moment is
  // accepted. The next two calls, with a window that has closed and with none at all, change
  // nothing.
  hearts.SetRecoveryTimeMinute(10, TimeLimitChecker{.open = now, .close = now});
  hearts.SetRecoveryTimeMinute(1, TimeLimitChecker{.close = now - 1s});
  hearts.SetRecoveryTimeMinute(2, std::nullopt);
  hearts.DebugSubHeartValue(9);
  EXPECT_TRUE(hearts.IsEmpty());
  // Tells the pitches apart: 10 minutes give two lives, 30 would give none, and 1 or 2 would fill
  // up all five.
  Wait(29min);
  hearts.UpdateTime();
  EXPECT_EQ(hearts.heartValue, 2);
}

TEST_F(Lives, OfTheServerAdvanceByItsClock) {
  ServerData::instance().ReadResponceSystem(Json{R"({"date":"2030-01-01 12:00:00"})"});
  // Start, lives and seconds already spent on the next life, with 1800 seconds per life. From
  // 10:59:00 to 12:00:00 are 3660 seconds, so two lives and 60 seconds are added to the 2 lives
  // sent. A full case keeps no seconds, and text that is no date adds nothing.
  const std::tuple<const char*, int, int> kCases[] = {{"2030-01-01 11:43:20", 2, 1000},
                                                      {"2030-01-01 11:30:00", 3, 0},
                                                      {"2030-01-01 10:59:00", 4, 60},
                                                      {"2029-01-01 00:00:00", 5, 0},
                                                      {"0", 2, 0},
                                                      {"soon", 2, 0}};
  UserLifeData& life = UserLifeData::instance();
  for (const auto& [start, lives, seconds] : kCases) {
    life.ReadResponse(
        Json{fmt::format(R"({{"life_current":2,"life_max":5,"life_time":"{}"}})", start)});
    EXPECT_EQ(std::pair(life.m_current, life.m_healSec), std::pair(lives, seconds)) << start;
  }
  life.ReadResponse(Json{R"({"life_current":0,"life_max":5,"life_time":"2030-01-01 12:00:00"})"});
  Wait(31min);
  // The getter itself accounts for the time that has passed: 31 minutes are one life and 60
  // seconds.
  EXPECT_EQ(life.GetLifeRecorverSeconds(), 60);
  EXPECT_EQ(life.GetHasLifeNum(), 1);

  ServerData::instance().ReadResponseDefine(Json{R"({"ver_def":6})"});
  // A definition without these fields sets a healing time of 0 and a limit of 99. The update must
  // cope with a pitch of zero, which fills the lives at once.
  EXPECT_EQ(ServerData::instance().life_healtime, 0);
  EXPECT_EQ(ServerData::instance().life_limit, 99);
  life.UpdateLife();
  EXPECT_EQ(life.GetHasLifeNum(), 5);
}

TEST_F(Lives, OfTheServerStayWithinWhatTheTitleCanShow) {
  UserLifeData& life = UserLifeData::instance();
  life.ReadResponse(Json{R"({"life_current":-2147483648,"life_max":2147483647})"});
  EXPECT_EQ(std::pair(life.m_current, life.m_max), std::pair(0, 999));

  ServerData::instance().ReadResponseDefine(Json{R"({"life_healtime":2147483647})"});
  // A start far in the future makes the elapsed time negative, the case in which the subtraction
  // below could leave the range of int.
  life.ReadResponse(Json{R"({"life_max":5,"life_time":"9999-01-01"})"});
  // Widened to 64 bits first, so that the test's own subtraction cannot overflow.
  const int64_t countdown = int64_t{ServerData::instance().life_healtime} - life.m_healSec;
  EXPECT_TRUE(std::in_range<int>(countdown));
}

using Replies = DataTest;

TEST_F(Replies, KeepTheAccountAndNeverLogItsCode) {
  std::string log;
  base::SetDebugLog(true);
  // Declared after the string it appends to, so the listener is gone before the string is
  // destroyed.
  const base::LogListener listener{[&](base::LogLevel, std::string_view line) { log += line; }};
  UserSaveData::instance().ReadResponse(Json{R"({"id":42,"name":"太郎"})"});
  UserSaveData::instance().ReadResponseTransCode(Json{R"({"code":"SECRET12","count":3})"});
  // Carries no id, so the account keeps 42 and only the name changes.
  UserSaveData::instance().ReadResponse(Json{R"({"name":"花子"})"});
  // A restored id counts for this run only: it reads 7 below, but after the relaunch 42 is back.
  UserSaveData::instance().ReadResponseRestore(Json{R"({"user_id":7,"tc":1})"});
  base::SetDebugLog(false);
  EXPECT_EQ(UserSaveData::instance().m_transCode, "SECRET12");
  EXPECT_EQ(UserSaveData::instance().m_id, 7);
  // The count must show up in the log, otherwise the absence of the code would prove nothing.
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr(" count:3"),
                                  testing::Not(testing::HasSubstr("SECRET"))));

  Relaunch();
  EXPECT_EQ(UserSaveData::instance().m_id, 42);
  EXPECT_EQ(UserSaveData::instance().m_transCount(), 3);
  EXPECT_EQ(Records().generalData().userName(), "花子");
}

TEST_F(Replies, ReplaceMessagesInPlace) {
  ServerNewsData& news = ServerNewsData::instanse();
  news.ReadResponseUser(Json{
      R"([{"id":2,"date":"2026-01-01"},{"id":3,"date":"2026-01-01"},{"id":1,"date":"2026-01-01"}])"});
  news.RemoveNewsUser(2);
  // Message 3 is replaced where it stands, ahead of 1, and takes over the new date and text.
  news.ReadResponseUser(Json{R"([{"id":3,"date":"2026-01-02","title":"t","body":"a\r\nb"}])"});
  EXPECT_TRUE(news.HasNews());
  EXPECT_THAT(news.GetNewsUser(), ElementsAre(FieldsAre(3, *base::DateTime::Parse("2026-01-02"),
                                                        "t", "a\r\nb", ServerNewsData::Data::NEWS),
                                              testing::Field(&ServerNewsData::Data::m_id, 1)));
  news.ReadResponseWarnig(Json{R"([{"id":5,"body":"w"}])"});
  // A warning without date and title gets the current local time and a standard title. The times
  // can be compared exactly because the clock moves only through Wait.
  EXPECT_THAT(news.GetWarning(), ElementsAre(FieldsAre(5, game->clock->LocalNow(), "警告", "w",
                                                       ServerNewsData::Data::WARNING)));
  EXPECT_THROW(ServerGiftData::instanse().ReadResponse(Json{R"([{"id":1}])"}), base::FormatError);
}

TEST_F(Replies, ChangeOnlyTheServerValuesThatTheyCarry) {
  ServerData& server = ServerData::instance();
  server.ReadResponceSystem(Json{R"({"date":"2030-01-01 23:30:00","token":"t","update_app":1})"});
  EXPECT_TRUE(server.forceVerUp);
  // When both fields are present, vup_app decides over update_app. The token is absent here and
  // therefore stays as it was.
  server.ReadResponceSystem(Json{R"({"date":"2030-01-01 23:30:00","vup_app":0,"update_app":1})"});
  EXPECT_FALSE(server.forceVerUp);
  EXPECT_EQ(server.token, "t");
  // Moves 23:30 past midnight to show that the day follows the running server clock and not the
  // date last received.
  Wait(1h);
  EXPECT_EQ(server.Today().ToString(), "2030-01-02 00:00:00");

  server.ReadResponceMaintenance(Json{R"({"type":2,"body":"a\nb"})"});
  // Only the end is sent, so type and body from the reply before must survive.
  server.ReadResponceMaintenance(Json{R"({"end":"2030-01-03"})"});
  EXPECT_EQ(server.maintenanceType, ServerData::EMERGENCY);
  EXPECT_EQ(server.maintenanceBody, "a\nb");
  EXPECT_EQ(server.maintenanceEnd, base::DateTime::Parse("2030-01-03"));
}

TEST_F(Replies, SetSwitchesAndSteerTheReviewRequest) {
  ServerSwitchData::instance().ReadResponse(Json{R"({"YELL":"1","PN_ONLINE":"on"})"});
  EXPECT_TRUE(ServerSwitchData::instance().IsSwitchOn(ServerSwitchData::YELL));
  // "on" does not switch anything on, whereas "1" does.
  EXPECT_FALSE(ServerSwitchData::instance().IsSwitchOn(ServerSwitchData::PN_ONLINE));

  KkCommonData& common = Records().commonData();
  common.SetReviewAfterDate();
  EXPECT_TRUE(common.CheckReview());
  // Trigger 4 is enabled with an unreadable date, which must neither throw nor hold back the
  // request.
  ServerTriggerData::instance().ReadResponseData(
      Json{R"([{"id":1,"enable":1},{"id":4,"enable":1,"lastdate":"?"}])"});
  EXPECT_TRUE(common.CheckReview());
  // With trigger 4 disabled the waiting time applies: one hour, counted from SetReviewAfterDate,
  // as the clock has not moved since.
  ServerTriggerData::instance().ReadResponseData(Json{R"([{"id":4,"enable":0}])"});
  Wait(1h - 1s);
  EXPECT_FALSE(common.CheckReview());
  Wait(1s);
  EXPECT_TRUE(common.CheckReview());
}

using GiftList = DataTest;

TEST_F(GiftList, IsStoredUntilItIsTaken) {
  Records().cillectionGiftData().AddList("g1");
  Relaunch();
  EXPECT_THAT(Records().cillectionGiftData().GetList(), ElementsAre("g1"));
  // Taking the gift also stores the emptied list, so it cannot be taken again after a relaunch.
  Records().cillectionGiftData().GetGift();
  Relaunch();
  EXPECT_TRUE(Records().cillectionGiftData().GetList().empty());
}

using PlayJournal = DataTest;

TEST_F(PlayJournal, IsStoredAsDueForUploadFromItsFirstEntry) {
  // 15:07:03 UTC is 00:07:03 of the next day in Japan. The journal writes that local time without
  // leading zeros.
  game->clock->utc = *base::DateTime::Parse("2021-03-04 15:07:03");
  Records().playHistoryData().AddHistory(KkPlayHistoryData::TYPE_WIN, 7, 2);
  Relaunch();
  KkPlayHistoryData& journal = Records().playHistoryData();
  EXPECT_TRUE(journal.updateFlg());
  EXPECT_THAT(journal.GetHistoryRecords(), ElementsAre(FieldsAre("3/5/2021 0:7:3", "WIN", 7, 2)));
  // Asking to remove more entries than there are simply empties the journal.
  journal.RemoveHistory(10);
  journal.UpdateFlgOff();
  Relaunch();
  EXPECT_FALSE(Records().playHistoryData().updateFlg());
  EXPECT_TRUE(Records().playHistoryData().GetHistoryRecords().empty());
}

}  // namespace
}  // namespace data
