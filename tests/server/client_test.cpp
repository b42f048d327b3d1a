/*
 * Checks the code that talks to the server, without real scenes or a real connection: request
 * forms and replies, progress exchange, clock check, take-over lines, art packs and scores.
 * ScriptedHttp hands out prepared answers and keeps the requests it was given; a request without
 * an answer stays open until its caller gives up. Game time moves by steps, so helpers that step
 * return the seconds spent and timeouts can be measured. Relaunch starts from the stored values,
 * which shows what was saved and not merely held in memory.
 */
#include <climits>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "data/build_const.h"
#include "data/records_fixture.h"
#include "data/server_data.h"
#include "device/games_service.h"
#include "engine/scenes.h"
#include "server/connect_web_request_object.h"
#include "server/inherit_connector.h"
#include "server/kk_asset_bundle_manager.h"
#include "server/kk_ranking_manager.h"
#include "server/server_exchange_data_manager.h"
#include "server/server_time.h"
#include "support/scripted_http.h"
#include "support/temp_folder.h"

namespace server {
namespace {

namespace exchange = ServerExchangeDataManager;
using data::KkFlashData;
using data::KkRecordData;
using data::Records;
using support::ReplyWith;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using Request = ConnectWebRequestObject;

// Expected in the appid and rc fields of each form; the log test also checks that it is not
// written out.
constexpr char kDevice[] = "0123456789abcdef0123456789abcdef";

// Builds one group of the catalogue with two arts at most. The pack is addressed by the name, so
// groups with the same name share one.
std::string Group(int id, std::string_view name, int rank, int type = 0, int order = 1,
                  bool inApp = false) {
  return fmt::format(R"({{"id":{},"group_name":"{}","group_key":"g{}","group_max":2,"art_rank":{},)"
                     R"("collection_type":{},"view_order":{},"in_app":{},"res_ver":1}})",
                     id, name, id, rank, type, order, inApp ? 1 : 0);
}

/// Group 1 is of the normal collection and group 2 of the streak collection.
std::string Catalogue(const std::string& moreGroups = "") {
  return R"("mst_data":{"ver_mst":12,"mst_art_group":[)" + Group(1, "Spring01", 0) + "," +
         Group(2, "Chain", 0, 1) + moreGroups +
         R"(],"mst_art":[{"id":1,"art_id":"g1_01","price":100},{"id":2,"art_id":"g1_02","price":7},)"
         R"({"id":3,"art_id":"g2_01","price":30}]})";
}

// Holds a bare runtime and the request object that lives in it. The http object is kept across
// launches, so its list of requests goes on growing until a test clears it.
class ClientTest : public testing::Test {
 protected:
  ClientTest() {
    base::SetConsoleLogLevel(base::LogLevel::Error);
    settings.environment = 3;
    settings.serverUrl = "https://game.test";
    Launch({});
  }

  // The map is taken by value for a reason: Relaunch passes a map that belongs to the current
  // game, and emplace destroys that game before it builds the new one. The request object has to
  // be created again as well, since it hangs on the old runtime.
  void Launch(std::map<std::string, std::string> stored) {
    game.emplace(settings, stored, 1, folder.Path());
    game->runtime.Provide<engine::Http>(http);
    request = Request::CreateObject(engine::PersistentRoot());
  }
  void Relaunch() { Launch(game->preferences->flushed); }

  /// Returns the seconds that it took.
  double StepUntil(const std::function<bool()>& done) {
    // Gives up after 60 seconds of game time without failing by itself; callers see it in the
    // returned time or in their next check.
    const double start = engine::Now();
    while (!done() && engine::Now() < start + 60) game->Step();
    return engine::Now() - start;
  }
  double Send(Request::ConnectType type = Request::BOOT, Form fields = {}) {
    request->StartRoutine(request->Send(type, std::move(fields)));
    return StepUntil([this] { return request->isDone; });
  }
  void Receive(const std::string& blocks, int code = 200) {
    http->Answer(ReplyWith(blocks, code));
    Send();
  }

  // Declared first so that it is destroyed last: the game uses the folder's path and must go
  // before the folder does.
  const support::TempFolder folder;
  base::Settings settings;
  const std::shared_ptr<support::ScriptedHttp> http = std::make_shared<support::ScriptedHttp>();
  std::optional<support::BareRuntime> game;
  engine::Ref<Request> request;
};

TEST_F(ClientTest, FormHoldsTheCommonFieldsAndThenTheCallersOwn) {
  const auto common = [](std::string_view user, std::string_view versions) {
    return fmt::format("userid={}&appid={}&appver={}&os=1&osver=TestOS%201&device=Model&{}&rc={}",
                       user, kDevice, data::BuildConst::APP_VERSION(), versions, kDevice);
  };
  request->Init(Request::TRANSITION);
  EXPECT_TRUE(request->isDone);
  request->SetTypeFormData("name", "first");
  // The second value for "name" replaces the first, so the field is sent once. Its bytes are
  // escaped as UTF-8, and a space becomes %20.
  request->SetTypeFormData({{"num", -3}, {"name", "花 &=+"}});
  request->Connect();
  EXPECT_FALSE(request->isDone);
  const base::HttpRequest sent = http->requests.at(0);
  EXPECT_EQ(sent.method, base::HttpRequest::Method::Post);
  EXPECT_EQ(sent.body,
            common("0", "cver=5&mstver=0&resver=0&tc=0") + "&name=%E8%8A%B1%20%26%3D%2B&num=-3");
  EXPECT_THAT(sent.headers, ElementsAre(Pair("Content-Type", "application/x-www-form-urlencoded"),
                                        Pair("user-agent", "TestOS 1; Model; 1.2.3")));

  // The order of reading is fixed, whatever the order of the reply.
  http->Answer(ReplyWith(R"("user_data":{"id":42},"restore":{"user_id":7},"define":{"ver_def":9},)"
                         R"("transcode":{"count":3},)" +
                         Catalogue()));
  game->Step();
  Receive("");
  // The user id is 42 although the reply also holds a restore block with 7, so user_data is read
  // after restore. The versions and the count from the reply appear in the next form.
  EXPECT_EQ(http->requests.at(1).body, common("42", "cver=9&mstver=12&resver=0&tc=3"));
}

// The types are cast from plain numbers, so the test pins the values of the enum together with the
// paths. Two types share log/error.
TEST_F(ClientTest, EachTypeHasItsNumberAndPath) {
  const std::pair<int, std::string> kPaths[] = {
      {1, "restore"},          {2, "boot/top"},          {3, "create/top"},
      {4, "user/cname"},       {5, "log/error"},         {11, "trans/top"},
      {12, "room/uselife"},    {13, "gift/receive"},     {14, "trigger/rnews"},
      {15, "trigger/rnotice"}, {16, "trigger/rwarning"}, {17, "trigger/enquete"},
      {18, "trigger/extr"},    {19, "ad/start"},         {20, "ad/end"},
      {21, "resume/top"},      {22, "log/error"},        {23, "system/save"},
      {24, "system/load"},     {25, "debug/life_del"},   {26, "debug/life_add"}};
  for (const auto& [type, path] : kPaths) {
    http->Answer(ReplyWith());
    Send(static_cast<Request::ConnectType>(type));
    EXPECT_EQ(http->requests.back().url, "https://game.test/index.php/" + path);
  }
}

TEST_F(ClientTest, BytesMakeTheFormMultipart) {
  const base::HttpRequest sent = PostOf("", {{"n", 5}, {"icon", FormFile{std::string("a\0b", 3)}}});
  // The boundary is read from the header and replaced by B, since its text is not fixed. The
  // expected text needs the s suffix: without it the string would end at the zero byte of the
  // file's content.
  const std::string boundary = base::Split(sent.headers.at(0).second, '=').at(1);
  using namespace std::string_literals;
  EXPECT_EQ(base::ReplaceAll(sent.body, boundary, "B"),
            "--B\r\nContent-Disposition: form-data; name=\"n\"\r\n\r\n5\r\n"
            "--B\r\nContent-Disposition: form-data; name=\"icon\"; filename=\"icon.dat\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\na\0b\r\n--B--\r\n"s);
}

TEST_F(ClientTest, AFailedAttemptIsRepeatedOnceASecondLater) {
  // Two silent attempts of 10 seconds with a second between them make 21. Both carry the same
  // body, and nothing is left running afterwards.
  EXPECT_NEAR(Send(Request::USE_LIFE), 21, 0.02);
  EXPECT_EQ(request->responseCode, -2);
  EXPECT_TRUE(request->errorFlg);
  ASSERT_EQ(http->requests.size(), 2);
  EXPECT_EQ(http->requests[0].body, http->requests[1].body);
  EXPECT_TRUE(http->running.expired());

  // The failed attempt has a body with a user id, and HasUser shows that it is not read. Failures
  // that come at once leave just the one-second pause.
  http->Fail(ReplyWith(R"("user_data":{"id":42})"));
  http->Fail();
  EXPECT_NEAR(Send(), 1, 0.05);
  EXPECT_EQ(request->responseCode, 500);
  EXPECT_FALSE(data::UserSaveData::instance().HasUser());

  http->Fail();
  Receive("");
  EXPECT_FALSE(request->errorFlg);
}

// A reply that arrives is final, however broken, and is not repeated. Each case sets a different
// life_healtime, so the value afterwards tells whether the other blocks were read: code 900 still
// applies its 2, while a system block with a missing member stops before the 4. A refused reply
// leaves the previous value, so the cases depend on their order.
TEST_F(ClientTest, AnyReplyEndsTheRequestWithItsCode) {
  const struct {
    std::string reply;
    int code;
    bool failed;
    int healTime;
    std::string message = "";
  } kCases[] = {
      {ReplyWith(R"("define":{"life_healtime":1})"), 200, false, 1},
      {ReplyWith(R"("define":{"life_healtime":2})", 900), 900, true, 2},
      {R"({"define":{"life_healtime":3}})", -1, true, 3},
      {"<html>", -1, true, 3},
      {R"({"system":{"date":"2026-01-15"}})", 500, true, 3},
      {R"({"system":{"response":200},"define":{"life_healtime":4}})", 200, true, 3},
      {ReplyWith(R"("life_data":{"life_max":"x"},"define":{"life_healtime":5})"), 200, true, 5},
      {ReplyWith("", 210), 210, true, 5,
       "この端末のデータは\n他の端末に引き継がれたため\n起動することができません"},
      {ReplyWith(R"("ban_message":{"body":"a\nb"})", 501), 501, true, 5, "a\nb"},
      {ReplyWith("", 502), 502, true, 5,
       "不適切な写真を使用していたため、\nお客様のアカウントを停止しました。\n\n"
       "もし身に覚えがない場合は、\nお手数ですが「問い合わせ」\nよりご確認ください。"},
  };
  for (const auto& [reply, code, failed, healTime, message] : kCases) {
    SCOPED_TRACE(reply);
    // The request list outlives a case, so it is emptied to let the count below show that there
    // was no repeat.
    http->requests.clear();
    http->Answer(reply);
    Send();
    EXPECT_EQ(http->requests.size(), 1);
    EXPECT_EQ(request->responseCode, code);
    EXPECT_EQ(request->errorFlg, failed);
    EXPECT_EQ(data::ServerData::instance().life_healtime, healTime);
    EXPECT_EQ(request->errorMsg, message);
  }
}

TEST_F(ClientTest, TheDebugLogHoldsNoSecret) {
  std::string log;
  const base::LogListener listener([&](auto, std::string_view line) { log += line; });
  // The switch is global and is turned off again for the tests that follow. Secrets are planted in
  // the form and in the reply, because both pass through the log.
  base::SetDebugLog(true);
  http->Answer(ReplyWith(R"("transcode":{"code":"SECRET3"})", 207));
  Send(Request::TRANSITION, {{"name", "花"}, {"code", "SECRET1"}, {"code2016", "SECRET2"}});
  base::SetDebugLog(false);
  EXPECT_THAT(log, HasSubstr("key:name value:花\nkey:code value:****"));
  EXPECT_THAT(log, HasSubstr("responseCode:ERROR_USED_INHERIT_CODE(207)"));
  EXPECT_THAT(log, Not(HasSubstr("SECRET")));
  EXPECT_THAT(log, Not(HasSubstr(kDevice)));
}

TEST_F(ClientTest, ProgressGoesOutAsTheseTexts) {
  EXPECT_EQ(exchange::CreateSendDataCollection().print(), "null");
  EXPECT_EQ(exchange::CreateSendDataHistory().print(), "null");
  EXPECT_EQ(exchange::CreateSendDataLife().print(), R"({"value":8,"case":12})");
  // The largest int must come through unchanged, for both members.
  Records().heartData().SetInheritLifeInfo(INT_MAX, INT_MAX, false);
  EXPECT_EQ(exchange::CreateSendDataLife().print(), R"({"value":2147483647,"case":2147483647})");

  // A count sent as the text "2" is accepted as a number, and an art held zero times is kept. The
  // order of the output is not that of the reply.
  Receive(Catalogue() + R"(,"collection":{"g2_01":1,"g1_02":0,"g1_01":"2"})");
  EXPECT_EQ(exchange::CreateSendDataCollection().print(), R"({"g1_02":0,"g1_01":2,"g2_01":1})");

  Records().playHistoryData().AddHistory("WIN", 7, 2);
  Records().playHistoryData().AddHistory("LOSE", 0, 0, "1/2/2026 3:4:5");
  const base::MyJsonObject history = exchange::CreateSendDataHistory();
  EXPECT_EQ(history.print(),
            R"([{"id":1,"type":"WIN","date":"1/15/2026 12:0:0","point":7,"chain":2},)"
            R"({"id":2,"type":"LOSE","date":"1/2/2026 3:4:5","point":0,"chain":0}])");
  // Reading the history's own output back must give the same text. The upload mark stays set until
  // it is cleared explicitly.
  exchange::ReadResponseHistory(&history);
  EXPECT_EQ(exchange::CreateSendDataHistory().print(), history.print());
  EXPECT_TRUE(exchange::IsUpdateHistory());
  exchange::SetUpdateOffHistory();
  EXPECT_FALSE(exchange::IsUpdateHistory());

  // 16777217 is 2^24 + 1, the first whole number that a float cannot hold, so a detour through
  // float would show as 16777216.
  Records().recordData().SetDicRecordParam(KkRecordData::GET_MON, 16'777'217);
  Records().recordData().SetDicRankNum(data::ArtRank::RANK_A, 2);
  Records().recordData().SetDicWinningNum(data::TUKI_MI, 3);
  Records().generalData().AddCardCount(11, 2, 4);
  std::string cards;
  // Months 0 to 10 have no cards counted; month 11 is written out below because it holds the 4
  // added for card 2.
  for (int month = 0; month < 11; ++month)
    cards += fmt::format(R"("{}":{{"0":0,"1":0,"2":0,"3":0}},)", month);
  EXPECT_EQ(
      exchange::CreateSendDataRecord().print(),
      R"({"play_num":0,"win_num":0,"lose_num":0,"get_mon":16777217,"koikoi_num":0,"v_c_max":0,)"
      R"("rank":{"rank_s":0,"rank_a":2,"rank_b":0,"rank_c":0},)"
      R"("w_h":{"go_kou":0,"shi_kou":0,"ame_shi_kou":0,"san_kou":0,"ino_shika_chou":0,)"
      R"("aka_ao_tan":0,"aka_tan":0,"ao_tan":0,"tane":0,"tan":0,"kasu":0,"hana_mi":0,)"
      R"("tuki_mi":3,"tuki_fuda":0,"kuttuki":0,"te_shi":0},"card":{)" +
          cards + R"("11":{"0":0,"1":0,"2":4,"3":0}}})");
}

TEST_F(ClientTest, ProgressIsTakenWholeAndSavedOrNotAtAll) {
  Records().generalData().AddCardCount(0, 0, 9);
  // The collection stands before the catalogue that names its arts and is accepted all the same.
  // Card keys may begin with an underscore: "_3" and "_1" end up in getNums[3][1].
  Receive(
      R"("collection":{"g1_01":2},"record":{"win_num":5,"rank":{"rank_c":6},"w_h":{"te_shi":7},)"
      R"("card":{"_3":{"_1":2}}},)" +
      Catalogue());
  // Several of these mix a good entry with a bad one. If the good half were taken, the total would
  // move away from 2 x 100 = 200 or win_num would become 1.
  for (const char* bad :
       {R"("collection":{"g1_02":1,"other_01":1})", R"("collection":{"g1_02":1,"g2_01":"x"})",
        R"("collection":{"g1_02":-1})", R"("collection":"text")", R"("collection":[1])",
        R"("collection":garbage)", R"("collection":{"g2_02":1})", R"("record":"lost")",
        R"("record":{"card":garbage})", R"("record":{"win_num":1,"w_h":{"tan":1.5}})",
        R"("record":{"win_num":1,"card":7})"}) {
    Receive(bad);
    EXPECT_TRUE(request->errorFlg) << bad;
    EXPECT_EQ(Records().collectionData().GetTotalPrice(), 200) << bad;
  }

  Relaunch();
  EXPECT_EQ(exchange::CreateSendDataCollection().print(), R"({"g1_01":2})");
  EXPECT_TRUE(exchange::IsUpdateCollection());
  EXPECT_EQ(Records().recordData().GetDicRecordParamValue(KkRecordData::WIN_NUM), 5);
  EXPECT_EQ(Records().recordData().GetDicRankNum(data::ArtRank::RANK_C), 6);
  EXPECT_EQ(Records().recordData().GetDicWinningNum(data::TE_SHI), 7);
  EXPECT_EQ(Records().generalData().cardCounts().getNums[3][1], 2);
  // The 9 counted before the reply is gone: a card block replaces the counts and is not added to
  // them.
  EXPECT_EQ(Records().generalData().cardCounts().getNums[0][0], 0);

  // Null is no error here, unlike the values above: it stands for an empty collection.
  Receive(R"("collection":null)");
  EXPECT_EQ(Records().collectionData().GetTotalPrice(), 0);
}

TEST_F(ClientTest, TheClockIsCheckedOnResume) {
  ServerTime& check = ServerTime::instance();
  const auto resume = [&] {
    // The check starts when the game comes back from a pause, so the answer has to be queued
    // before this runs.
    game->runtime.SetPaused(true);
    game->runtime.SetPaused(false);
    return StepUntil([&] { return !check.IsConnecting(); });
  };
  const auto& flash = KkFlashData::instance().kvs;

  http->Answer("2026-01-15 02:44:01\n");
  resume();
  EXPECT_EQ(http->requests.at(0).url, "https://game.test/get_date.php");
  EXPECT_TRUE(check.IsConnectSuccess());

  // An unreadable time and a server that stays silent for 10 seconds both set the error. Neither
  // marks the clock as wrong; SET_TIME_NG needs a readable time that is too far off.
  http->Answer("noon");
  resume();
  EXPECT_NE(check.error, "");
  EXPECT_NEAR(resume(), 10, 0.02);
  EXPECT_NE(check.error, "");
  EXPECT_FALSE(check.IsConnectSuccess() || flash.contains("SET_TIME_NG"));

  http->Answer("2026-01-15 03:16:00");
  resume();
  EXPECT_FALSE(check.IsConnectSuccess());
  EXPECT_TRUE(flash.contains("SET_TIME_NG"));
}

// Runs the take-over connector on the same scripted http. The connector is a member of this class,
// so it is created after the base constructor has set up the runtime it lives in.
class TakeOverLinesTest : public ClientTest {
 protected:
  double Connect(InheritConnector::ConnectType type, const std::string& code = "AB3DEF8H") {
    connector->StartRoutine(connector->Connect(type, {{"INHERIT_CODE", code}}));
    return StepUntil([this] { return connector->isDone; });
  }

  const engine::Ref<InheritConnector> connector = InheritConnector::CreateObject();
};

TEST_F(TakeOverLinesTest, ARequestIsThreeLinesAndEndsInTenSeconds) {
  const std::pair<InheritConnector::ConnectType, std::string> kCommands[] = {
      {InheritConnector::CREATE_INHERIT_CODE, "%40INHERIT_CREATE"},
      {InheritConnector::EXEC_INHERIT, "%40INHERIT_EXEC%2CAB3DEF8H"},
      {InheritConnector::SUCCESS_INHERIT, "%40INHERIT_SUCCESS%2CAB3DEF8H"}};
  for (const auto& [type, command] : kCommands) {
    // Unlike the requests above there is no repeat: one attempt of 10 seconds is the whole wait.
    EXPECT_NEAR(Connect(type), 10, 0.02);
    EXPECT_EQ(http->requests.back().url, "https://game.test/koikard_inherit.php");
    EXPECT_EQ(http->requests.back().body,
              fmt::format("os=1&request=%40USERID%2C{}%0A{}%0A%40EOF%0A", kDevice, command));
  }
  Connect(InheritConnector::NONE);
  // Comma and line break separate fields and lines in this format, so a code that contains one
  // would turn into extra fields or commands. Such a call ends at once and sends nothing, as does
  // NONE; the count stays at 3.
  for (const char* code : {"ABC,EFGH", "ABC\nEFGH", "ABC\rEFGH"}) {
    EXPECT_EQ(Connect(InheritConnector::EXEC_INHERIT, code), 0);
  }
  EXPECT_EQ(http->requests.size(), 3);
}

TEST_F(TakeOverLinesTest, GoodLinesAreSavedAndBadOnesSkippedWhole) {
  std::string cards;
  // Gives 48 numbers, "0:1:...:47:", four for each of twelve months, so card n belongs to month n
  // / 4. The closing colon is accepted.
  for (int card = 0; card < 48; ++card) cards += fmt::format("{}:", card);
  // Good lines come first and damaged copies follow, with a field missing, an unreadable number or
  // 47 cards in place of 48. Their 9s would show up below if a line were taken in part. A result
  // without a value keeps the earlier one, and nothing after @EOF is read, so the code stays
  // FIRST.
  http->Answer(
      "@INHERIT_CREATE,FIRST,more\n@INHERIT_EXEC_RESULT,1\n@SET_LIFE_INFO,2,7,0\n"
      "@SET_RECORD_INFO,10,6,4,300,2,5\n@SET_RECORD_RANK,1,2,3,4\n@OTHER,1\n"
      "@SET_RECORD_WINNING,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n@SET_RECORD_CARD," +
      cards +
      "\n@SET_LIFE_INFO,9,9\n@SET_RECORD_INFO,9,9,9,9,9,x\n@SET_RECORD_RANK,9,9,9\n"
      "@SET_RECORD_CARD\n@SET_RECORD_CARD," +
      cards.substr(2) + "\n@SET_RECORD_CARD,9:x" + cards.substr(3) +
      "\n@INHERIT_EXEC_RESULT\n@INHERIT_CREATE,\n@EOF\n@INHERIT_CREATE,SECOND\n");
  Connect(InheritConnector::EXEC_INHERIT);
  EXPECT_EQ(connector->GetConnectResultParam("INHERIT_EXEC_RESULT"), "1");
  EXPECT_EQ(KkFlashData::instance().GetKeyValue<std::string>("INHERIT_CODE"), "FIRST");

  Relaunch();
  EXPECT_EQ(Records().heartData().heartValue, 2);
  EXPECT_EQ(Records().heartData().heartCase, 7);
  EXPECT_THAT(Records().recordData().RecordParamData().Values(), ElementsAre(10, 6, 4, 300, 2, 5));
  EXPECT_THAT(Records().recordData().RankNumData().Values(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Records().recordData().GetDicWinningNum(data::TE_SHI), 15);
  EXPECT_THAT(Records().generalData().cardCounts().getNums[0], ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(Records().generalData().cardCounts().getNums[11], ElementsAre(44, 45, 46, 47));
}

class PackTest : public ClientTest {
 protected:
  using Packs = KkAssetBundleManager;

  // Adds groups that test the choice of packs: a second one in the same collection and rank, one
  // that reuses the name Spring01, and one marked in_app, which needs no download. The request for
  // the catalogue is then removed, so the list holds packs alone.
  PackTest() {
    Receive(Catalogue("," + Group(3, "Second", 0, 0, 2) + "," + Group(4, "Spring01", 1) + "," +
                      Group(5, "NotShipped", 2, 0, 1, true) + "," + Group(6, "RankC", 3)));
    http->requests.clear();
  }

  // The first window is the one that the tests vary; StoredWindow reads the same position back
  // from the records.
  double Run(const Packs::Windows& windows) {
    Packs::instance().ReDownload(windows);
    return StepUntil(Packs::IsDownloadEnd);
  }
  static int StoredWindow() { return Records().assetbundleData().rankPrizeIndex.Values().front(); }

  // One real pack serves as the content for each name; value() throws if the file is not there.
  const std::string pack = base::ReadFile(base::AssetFolder() + "/served/packs/monyo.pack").value();
};

TEST_F(PackTest, WindowsGrowOnlyWhenAllTheirPacksAreLoaded) {
  http->Answer(pack);
  // Half a pack is a broken one. The pack loaded before it stays usable, but the stored window
  // remains 1 because the set is incomplete.
  http->Answer(pack.substr(0, pack.size() / 2));
  Run({2, 1, 1, 1, 1, 1});
  EXPECT_EQ(Packs::GetError(), "AssetBundle error");
  EXPECT_EQ(Packs::BundleNum(), 1);
  EXPECT_TRUE(Packs::LoadUIAtlas("Spring01"));
  EXPECT_FALSE(Packs::LoadUIAtlas("Second"));
  EXPECT_EQ(StoredWindow(), 1);

  http->Answer(pack);
  http->Answer(pack);
  // Asks for the two packs that are still missing, so Spring01 is requested once in the whole
  // test. The group that repeats its name adds no request either.
  Run({2, 1, 1, 1, 1, 1});
  EXPECT_FALSE(Packs::HasError());
  EXPECT_EQ(Packs::BundleIndex(), 3);
  EXPECT_EQ(Packs::BundleNum(), 3);
  EXPECT_FALSE(Packs::LoadUIAtlas("NotShipped"));
  std::vector<std::string> urls;
  for (const auto& sent : http->requests) urls.push_back(sent.url);
  EXPECT_THAT(urls, ElementsAre("https://game.test/AssetBundles/v_5_6/spring01_android.pack",
                                EndsWith("/second_android.pack"), EndsWith("/second_android.pack"),
                                EndsWith("/chain_android.pack")));

  // A smaller window afterwards must not shrink the stored one, which is still 2 after the
  // relaunch.
  Run({1, 1, 1, 1, 1, 1});
  Relaunch();
  EXPECT_EQ(StoredWindow(), 2);
}

TEST_F(PackTest, ScenesShareAPackWhoseDeviceCopiesGoWithTheLastOfThem) {
  for (int i = 0; i < 3; ++i) http->Answer(pack);
  Run({2, 1, 1, 1, 1, 1});
  engine::AtlasPtr shown = Packs::LoadUIAtlas("Spring01");
  ASSERT_TRUE(shown);
  EXPECT_EQ(Packs::LoadUIAtlas("Spring01"), shown);
  const engine::Texture& page = shown->pages.front();
  // The page holds the sole strong reference to this object, so the weak pointer below tells
  // exactly when the page lets go of it.
  page.uploaded = std::make_shared<int>();
  const std::weak_ptr<void> deviceCopy = page.uploaded;
  // The pictures are read from the cached file, which stays open when the cache is cleared.
  engine::PackRequest::ClearCache();
  EXPECT_TRUE(page.levels.front()().starts_with("\x89PNG"));

  // Once the last atlas pointer is gone the device copy is freed, though the pack stays loaded;
  // the next LoadUIAtlas gives pages that have yet to be uploaded.
  shown.reset();
  EXPECT_TRUE(deviceCopy.expired());
  EXPECT_FALSE(Packs::LoadUIAtlas("Spring01")->pages.front().uploaded);
}

TEST_F(PackTest, ANegativeWindowAsksForNothing) {
  // INT_MIN is included because it has no positive counterpart in an int, so code that negates or
  // subtracts carelessly would overflow.
  Run({INT_MIN, -1, 0, 0, 0, 0});
  EXPECT_EQ(Packs::BundleNum(), 0);
}

TEST_F(PackTest, OnlyATransferThatStandsStillIsGivenUp) {
  Packs::instance().Download();
  // Each wait lasts one step longer than 10 seconds, but there has been progress before it, so the
  // transfer goes on. Without further progress it ends about 10 seconds after the loop and is
  // dropped.
  for (const float progress : {0.1f, 0.2f}) {
    http->running.lock()->progress = progress;
    game->Step(10 * engine::kStepsPerSecond + 1);
  }
  EXPECT_NEAR(StepUntil(Packs::IsDownloadEnd), 10, 0.1);
  EXPECT_TRUE(Packs::HasError());
  EXPECT_TRUE(http->running.expired());
}

/// A service whose sign-in the player cancels.
struct CancellingService final : device::GamesService {
  void Activate(bool) override {}
  bool IsAuthenticated() const override { return false; }
  // Keeps the callback and does not call it, so the test decides when the sign-in ends.
  void Authenticate(Callback onEnd) override { signIn = std::move(onEnd); }
  void ReportScore(int64_t score, const std::string& boardId, Callback) override {
    reports.emplace_back(boardId, score);
  }
  void ShowLeaderboards() override {}

  Callback signIn;
  std::vector<std::pair<std::string, int64_t>> reports;
};

TEST_F(ClientTest, ScoresArePostedWhenAllowedAndHeld) {
  const auto service = std::make_shared<CancellingService>();
  game->runtime.Provide<device::GamesService>(service);
  KkRankingManager& ranking = KkRankingManager::instance();
  const auto posted = [&] {
    ranking.SendScore();
    // Hands over the reports and leaves an empty list, so each check sees just the scores of its
    // own call.
    return std::exchange(service->reports, {});
  };
  Records().recordData().SetDicRecordParam(KkRecordData::GET_MON, 0);
  // The score is there, but the option is off, so nothing goes out. With the option on, even a
  // score of 0 is posted, while records that are not held are left out.
  EXPECT_THAT(posted(), ElementsAre());
  Records().optionData().SetOn(data::KkOptionData::RANKING_LOGIN, true);
  EXPECT_THAT(posted(), ElementsAre(Pair("Rm4T_wQzKeLuVsXC", 0)));
  // 2,000,000,000 arts at 100 each give 200,000,000,000, which is too large for 32 bits and must
  // reach the service whole.
  Receive(Catalogue() + R"(,"collection":{"g1_01":2000000000},"record":{"v_c_max":4})");
  EXPECT_THAT(posted(), ElementsAre(Pair("Rm4T_wQzKeLuVsXB", 200'000'000'000),
                                    Pair("Rm4T_wQzKeLuVsXC", 0), Pair("Rm4T_wQzKeLuVsXD", 4)));
  KkFlashData::instance().SetKeyValue("RANKING_BLOCK_STATE", 1);
  EXPECT_THAT(posted(), ElementsAre());

  const engine::RoutineHandle signIn = ranking.StartRoutine(ranking.Authenticate());
  // The routine waits as long as the service has not answered. A refusal ends it just as well, so
  // whoever waits for it is not held up for good.
  game->Step(5);
  EXPECT_TRUE(signIn.IsRunning());
  service->signIn(false);
  game->Step();
  EXPECT_FALSE(signIn.IsRunning());
}

}  // namespace
}  // namespace server
