/*
 * Puts the game server through whole exchanges by handing requests straight to the router, without
 * a network. Each test has its own folder with the store and a content file, and a clock that it
 * moves by hand. A Phone holds what a device remembers: Send adopts the account a reply names,
 * while Try leaves the phone as it was and so can play a reply that got lost. Starting the router
 * again keeps the store, which lets a test change the content under existing accounts.
 */
#include "backend/router.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "backend/phone.h"
#include "base/files.h"
#include "base/protocol.h"
#include "base/settings.h"
#include "support/temp_folder.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The title has a slash, a line break and characters outside ASCII to test the escaping. The last
// picture belongs to no listed group, and the second group is marked in_app. Tests rely on each of
// these.
constexpr char kCatalogue[] = R"(
art_group = [{id = 1, group_name = "Pine", group_key = "p", group_max = 2, in_app = false},
             {id = 2, group_name = "plum", group_key = "q", group_max = 1, in_app = true}]
art = [{art_id = "p_01", art_title = "松/上\n下"}, {art_id = "p_02"}, {art_id = "unlisted_01"}]
)";
// The record is sparse on purpose: it names the first and last winning hand and one card each in
// the first and last month. The replies have to fill the rest with zeros.
constexpr char kRecord[] =
    R"({"play_num":10,"win_num":6,"lose_num":4,"get_mon":300,"koikoi_num":2,"v_c_max":5,)"
    R"("rank":{"rank_a":3},"w_h":{"go_kou":1,"te_shi":7},"card":{"0":{"1":9},"11":{"3":8}}})";

class RouterTest : public testing::Test {
 protected:
  RouterTest() { Start(); }

  /// Starts the backend again on the same store, with these keys over the default content.
  void Start(const std::string& keys = "") {
    base::WriteFile(folder + "/content.toml", kCatalogue + keys);
    StartWithFile(folder + "/content.toml");
  }

  void StartWithFile(const std::string& file) {
    router.reset();
    // The router asks the fixture for the time on each call, so assigning now moves its clock
    // without a restart.
    router.emplace(Router::Options{folder, file, [this] { return now; }});
  }

  base::HttpReply Get(const std::string& path) {
    return router->Handle({.url = base::kEmbeddedOrigin + path});
  }

  base::HttpReply Post(const std::string& path, const std::string& body) {
    return router->Handle({.method = base::HttpRequest::Method::Post,
                           .url = base::kEmbeddedOrigin + path,
                           .body = body});
  }

  Phone NewPhone(const std::string& device) {
    return {[this](auto& path, auto& body) { return Post(path, body).body; }, device};
  }

  std::string Lines(const Phone& phone, const std::string& command) {
    // The older take-over protocol sends commands as lines, with the device first and an end mark
    // last, packed into one form field.
    const std::string text = fmt::format("@USERID,{}\n{}\n@EOF\n", phone.device, command);
    return Post("/koikard_inherit.php", "os=1&request=" + base::UrlEscape(text)).body;
  }

  std::string OlderCode(const Phone& phone) {
    const std::string reply = Lines(phone, "@INHERIT_CREATE");
    EXPECT_THAT(reply, testing::MatchesRegex("@INHERIT_CREATE,[0-9A-Z]{8}\n@EOF\n"));
    return reply.substr(reply.find(',') + 1, 8);
  }

  // The folder is declared before the router, so it is destroyed after it and the store is closed
  // before its files go.
  support::TempFolder temp;
  std::string folder = temp.Path();
  // The quarter second must not show: the replies give whole seconds.
  base::DateTime now = *base::DateTime::Parse("2030-01-01 00:00:00") + 250ms;
  std::optional<Router> router;
  Phone first = NewPhone("first-device");
  Phone second = NewPhone("second-device");
};

TEST_F(RouterTest, FirstLaunchGetsDefinitionsCatalogueAndAnAccount) {
  // A device the store does not know gets user -1. The date in the reply runs nine hours ahead of
  // the router's clock, hence 09:00 for midnight.
  EXPECT_EQ(Post("/index.php/restore", "userid=0&appver=1&tc=0&rc=first-device").body,
            R"({"restore":{"tc":0,"user_id":-1},)"
            R"("system":{"date":"2030-01-01 09:00:00","response":200}})");

  const std::string text = Post("/index.php/boot/top", "userid=0&appver=1&mstver=0&rc=x").body;
  EXPECT_THAT(text, HasSubstr(R"("art_title":"松/上\n下")"));
  json boot = json::parse(text);
  EXPECT_EQ(boot["define"]["life_healtime"], 1800);
  EXPECT_EQ(boot["define"]["istad_disp_cnt"], 3);
  EXPECT_EQ(boot["mst_data"]["mst_art_group"][1]["in_app"].dump(), "1");
  EXPECT_FALSE(boot.contains("user_data"));
  // A phone that names the current catalogue version is spared the catalogue, and one that names 0
  // gets it.
  const std::string version = boot["mst_data"]["ver_mst"].dump();
  EXPECT_FALSE(first.Try("boot/top", {{"mstver", version}}).contains("mst_data"));

  // The phone ignores this reply, as if it had been lost on the way, and asks again as an unknown
  // user.
  const json lost = first.Try("create/top", {{"name", "YOU"}});
  json made = first.Create();
  EXPECT_EQ(made, lost) << "a repeat makes no second account";
  EXPECT_EQ(made["life_data"]["life_current"], 5);
  EXPECT_EQ(made["life_data"]["life_time"], "0");
  EXPECT_EQ(made["news_all"].size(), 1);
  EXPECT_EQ(made["gift"].size(), 1);

  StartWithFile("");
  boot = first.Try("boot/top", {{"mstver", version}});
  EXPECT_TRUE(boot.contains("mst_data")) << "another catalogue has another version";
  EXPECT_EQ(boot["transcode"], made["transcode"]);
  EXPECT_EQ(NewPhone(first.device).Try("restore")["restore"]["user_id"], first.id);
}

TEST_F(RouterTest, AnAccountCanBeMadeFromTheDevicesOwnData) {
  // The device sends its lives with fixed offsets added, which the router takes off again: 2 of 8
  // are left.
  const json life{{"value", 2 + base::kLifeValueOffset}, {"case", 8 + base::kLifeCaseOffset}};
  json made = first.Send("create/top", {{"name", ""},
                                        {"life", life.dump()},
                                        {"collection", R"({"p_01":2})"},
                                        {"record", kRecord},
                                        {"code2016", ""}});
  EXPECT_EQ(made["user_data"]["name"], "YOU");
  EXPECT_EQ(made["life_data"]["life_current"], 2);
  EXPECT_EQ(made["life_data"]["life_max"], 8);
  // The progress is stored but not echoed, because the phone did not ask for it.
  EXPECT_FALSE(made.contains("collection"));
  EXPECT_EQ(first.Try("system/load")["collection"].dump(), R"({"p_01":2})");
}

TEST_F(RouterTest, LivesAreSpentAndRegenerate) {
  first.Create();
  now = now + 1h;
  // The first life spent starts the clock: life_time is 01:00 plus the nine hours. Lives spent at
  // 01:10 do not restart it.
  EXPECT_EQ(first.Try("room/uselife")["life_data"]["life_time"], "2030-01-01 10:00:00");
  now = now + 10min;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(CodeOf(first.Try("room/uselife")), 200);
  // The sixth life is not there: the router answers 521 and the count stays at 0 instead of going
  // below.
  json refused = first.Try("room/uselife");
  EXPECT_EQ(CodeOf(refused), 521);
  EXPECT_EQ(refused["life_data"]["life_current"], 0);

  // A life takes 1800 seconds. At 01:29:59 none is back, and at 02:00:59 two periods have passed.
  // The current one then counts from 02:00, shown as 11:00.
  now = now + 19min + 59s;
  EXPECT_EQ(first.Lives(), 0);
  now = now + 31min;
  EXPECT_EQ(first.Lives(), 2);
  EXPECT_EQ(first.Try("boot/top")["life_data"]["life_time"], "2030-01-01 11:00:00");
  now = now - 100h;
  EXPECT_EQ(first.Lives(), 2);
  now = now + 30min;
  EXPECT_EQ(first.Lives(), 3) << "a clock put back costs one period at most";
  now = now + 1000h;
  EXPECT_EQ(first.Lives(), 5);
}

TEST_F(RouterTest, MoviesAndTheSurveyPayOnce) {
  first.Create();
  EXPECT_EQ(CodeOf(first.Try("ad/end")), 216);
  // Two starts still stand for one movie. The first end pays a life and the second is answered the
  // same way but pays nothing, so 5 becomes 6, which may exceed the usual maximum.
  first.Try("ad/start");
  first.Try("ad/start");
  EXPECT_EQ(CodeOf(first.Try("ad/end")), 200);
  EXPECT_EQ(CodeOf(first.Try("ad/end")), 200);
  EXPECT_EQ(first.Lives(), 6);

  const auto enabled = [](json reply) {
    std::vector<int> ids;
    for (json& trigger : reply.at("trigger_data")) {
      if (trigger["enable"] == 1) ids.push_back(trigger["id"]);
    }
    return ids;
  };
  const Phone::Fields enjoys{{"trgid", "4"}, {"result", "1"}};
  // Answering question 4 with yes opens question 1, and answering that closes the survey.
  EXPECT_EQ(enabled(first.Try("boot/top")), std::vector{4});
  EXPECT_EQ(enabled(first.Try("trigger/enquete", enjoys)), std::vector{1});
  first.Try("trigger/extr", enjoys);
  EXPECT_TRUE(enabled(first.Try("trigger/extr", {{"trgid", "1"}, {"result", "1"}})).empty());
  // The survey adds three lives in all, 6 to 9, although question 4 was answered twice.
  EXPECT_EQ(first.Lives(), 9);

  // A no to question 4 ends the survey without opening question 1.
  second.Create();
  EXPECT_TRUE(enabled(second.Try("trigger/enquete", {{"trgid", "4"}, {"result", "2"}})).empty());
}

TEST_F(RouterTest, ProgressComesBackOnlyWhenAskedFor) {
  first.Create();
  EXPECT_EQ(CodeOf(first.Try("system/load")), 511);
  first.Try("system/save", {{"collection", R"({"p_01":9,"p_02":1})"}, {"record", kRecord}});
  // A later save replaces the collection. Of the four entries only p_01 stays: a count of 0 is
  // dropped, and so are a picture not in the catalogue and one whose group is not listed.
  const json saved = first.Try(
      "system/save", {{"collection", R"({"p_01":3,"p_02":0,"gone_01":1,"unlisted_01":1})"}});
  EXPECT_EQ(saved.size(), 1);
  EXPECT_FALSE(first.Try("boot/top").contains("collection"));

  json restored = first.Try("boot/top", {{"svflg", "1"}});
  EXPECT_EQ(restored["collection"].dump(), R"({"p_01":3})");
  EXPECT_EQ(restored["record"]["get_mon"], 300);
  EXPECT_EQ(restored["record"]["w_h"]["te_shi"], 7);
  // Months and cards come back with an underscore before their number, and the cards that were not
  // sent are filled in with 0.
  EXPECT_EQ(restored["record"]["card"]["_11"].dump(), R"({"_0":0,"_1":0,"_2":0,"_3":8})");

  // The text "null" is a valid collection and empties the stored one.
  first.Try("system/save", {{"collection", "null"}});
  EXPECT_EQ(first.Try("system/load")["collection"].dump(), "{}");
}

TEST_F(RouterTest, AJournalSentAgainIsAppendedOnce) {
  first.Create();
  const std::string start =
      R"({"id":1,"type":"START","date":"1/2/2030 3:4:5","point":0,"chain":0})";
  const std::string win = R"({"id":2,"type":"WIN","date":"1/2/2030 3:9:5","point":7,"chain":1})";
  first.Try("system/save", {{"history", "[" + start + "]"}});
  // The phone repeats entry 1 along with the new one, as it would after losing the first reply.
  // Entries are told apart by id, so START is stored once.
  first.Try("system/save", {{"history", "[" + start + "," + win + "]"}});
  // The journal is read straight from the store, behind the router's back.
  SQLite::Database database(folder + "/backend.db");
  EXPECT_EQ(database.execAndGet("SELECT group_concat(type) FROM history").getString(), "START,WIN");
}

TEST_F(RouterTest, MessagesReachTheirUserUntilReadAndGiftsApplyOnce) {
  Start(
      R"(notice = [{id = 1, user_id = 1, date = "2030-01-01"}, {id = 2, user_id = 1, date = "2030-01-01"}]
           warning = [{id = 1, user_id = 1, body = "!"}]
           gift = [{id = 1, date = "2030-01-01", lives = 2},
                   {id = 2, user_id = 1, date = "2030-01-01", life_case = 1, art_id = "p_02"}])");
  first.Create();
  EXPECT_FALSE(second.Create().contains("warning"));
  // Message 77 does not exist. Naming it must not keep message 1 from being marked as read.
  first.Try("trigger/rnews", {{"newsid", "1,77"}});
  first.Try("trigger/rnotice", {{"noticeid", "2"}});
  json boot = first.Try("boot/top");
  EXPECT_FALSE(boot.contains("news_all"));
  EXPECT_EQ(boot["news_user"].dump(), R"([{"body":"","date":"2030-01-01 00:00:00","id":1}])");
  EXPECT_EQ(boot["warning"].size(), 1);
  first.Try("trigger/rwarning", {{"warningid", "1"}});
  EXPECT_FALSE(first.Try("boot/top").contains("warning"));

  const Phone::Fields all{{"giftid", "all"}, {"record", kRecord}, {"collection", R"({"p_02":1})"}};
  json received = first.Try("gift/receive", all);
  // Gift 2 adds one p_02 to the one just sent. Gift 1 brings the lives from 5 to 7, and gift 2
  // raises the maximum from 5 to 6.
  EXPECT_EQ(received["collection"]["p_02"], 2);
  EXPECT_EQ(received["life_data"]["life_current"], 7);
  EXPECT_EQ(received["life_data"]["life_max"], 6);
  // The same request again gets the same reply, so a phone that missed the first one loses nothing
  // and gains nothing extra.
  EXPECT_EQ(first.Try("gift/receive", all), received);
  EXPECT_FALSE(first.Try("boot/top").contains("gift"));
  // The second user gets only the gift addressed to everybody. It holds no picture, so no
  // collection is returned.
  EXPECT_FALSE(second.Try("gift/receive", all).contains("collection"));
}

TEST_F(RouterTest, NamesAreOneToSixCharacters) {
  first.Create();
  // Length is counted in characters: the six in the second name take 18 bytes. Quotes are ordinary
  // text, whereas a line break, a backslash and bytes that are not UTF-8 are refused.
  const std::pair<std::string, int> kCases[] = {
      {"');--", 200}, {"花札こいこい", 200}, {"", 202},     {"花札こいこい！", 203},
      {"a\nb", 204},  {"a\\", 204},          {"\xff", 204},
  };
  for (const auto& [name, code] : kCases) {
    EXPECT_EQ(CodeOf(first.Try("user/cname", {{"name", name}})), code) << name;
  }
  // The refused names changed nothing, so the last accepted one is still there.
  EXPECT_EQ(first.Try("boot/top")["user_data"]["name"], "花札こいこい");
}

TEST_F(RouterTest, ACustomerCodeMovesTheAccountOnce) {
  first.Create();
  first.Try("room/uselife");
  first.Try("system/save", {{"collection", R"({"p_01":1})"}});
  EXPECT_EQ(CodeOf(second.Try("trans/top", {{"name", "YOU"}, {"code", "WRONG"}})), 208);
  EXPECT_EQ(CodeOf(second.Try("trans/top", {{"name", "ME"}, {"code", first.code}})), 209);

  // The code is typed in by hand, so small letters must do as well.
  const Phone::Fields typed{{"name", "YOU"}, {"code", base::ToLower(first.code)}};
  // The reply is lost here. The same device can repeat the move and gets the same answer, although
  // the code has been used.
  const json lost = second.Try("trans/top", typed);
  json moved = second.Send("trans/top", typed);
  EXPECT_EQ(moved, lost);
  EXPECT_EQ(moved["collection"]["p_01"], 1);
  EXPECT_EQ(second.id, first.id);
  EXPECT_EQ(second.takeOvers, 1);
  // The account gets a new code with each move, which is why the third phone gets 207 for the old
  // one.
  EXPECT_NE(second.code, first.code);
  EXPECT_EQ(second.Lives(), 4);
  EXPECT_EQ(CodeOf(NewPhone("third").Try("trans/top", typed)), 207);

  json old = first.Try("boot/top");
  EXPECT_EQ(CodeOf(old), 210);
  // A phone that lost its account still gets the definitions and the catalogue, but no account
  // data.
  EXPECT_TRUE(old.contains("define") && old.contains("mst_data") && !old.contains("transcode"));
  Phone wiped = NewPhone(first.device);
  // A device that gave its account away must not get it back by asking for a restore.
  EXPECT_EQ(wiped.Try("restore")["restore"]["user_id"], -1);

  wiped.Send("trans/top", {{"name", "YOU"}, {"code", second.code}});
  EXPECT_EQ(CodeOf(wiped.Try("boot/top")), 200);
  EXPECT_EQ(CodeOf(wiped.Try("boot/top", {{"tc", "0"}})), 201) << "a stale count must not wipe";
  EXPECT_EQ(CodeOf(second.Try("boot/top")), 210);

  // The router is closed first so that its file can be read as a whole. Devices and codes must not
  // appear there as plain text.
  router.reset();
  const std::string stored = base::ReadFile(folder + "/backend.db").value();
  for (const std::string& secret : {first.device, second.device, first.code, wiped.code}) {
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  }
}

TEST_F(RouterTest, GuessingIsLimitedPerDeviceAndInAll) {
  first.Create();
  const Phone::Fields right{{"name", "YOU"}, {"code", first.code}};
  const Phone::Fields wrong{{"name", "YOU"}, {"code", "WRONG"}};
  // Ten wrong codes exhaust this device, and the right one is then answered like a wrong one.
  for (int i = 0; i < 10; ++i) second.Try("trans/top", wrong);
  EXPECT_EQ(CodeOf(second.Try("trans/top", right)), 208);
  // One guess from each of 990 other devices brings the total to 1000, so even a device that has
  // not tried before is turned away. Ten minutes later both limits have lapsed.
  for (int i = 0; i < 990; ++i) NewPhone(std::to_string(i)).Try("trans/top", wrong);
  EXPECT_EQ(CodeOf(NewPhone("fresh").Try("trans/top", right)), 208);
  now = now + 10min;
  EXPECT_EQ(CodeOf(second.Try("trans/top", right)), 200);
}

TEST_F(RouterTest, TheTakeOverLinesCarryLivesAndStatistics) {
  EXPECT_EQ(Lines(first, "@INHERIT_CREATE"), "@EOF\n") << "no account, no code";
  first.Create();
  second.Create();
  first.Try("room/uselife");
  first.Try("system/save", {{"record", kRecord}});
  const std::string code = OlderCode(first);
  // Asking again before the code is used returns the same code.
  EXPECT_EQ(OlderCode(first), code);

  const std::string execute = "@INHERIT_EXEC," + code;
  // The results seen here are 1 for done, 2 for an unknown code, 3 for a used one and 4 for the
  // account's own code.
  EXPECT_EQ(Lines(second, "@INHERIT_EXEC,00000000"), "@INHERIT_EXEC_RESULT,2\n@EOF\n");
  EXPECT_EQ(Lines(first, execute), "@INHERIT_EXEC_RESULT,4\n@EOF\n");
  const std::string taken = Lines(second, execute);
  // The values stand in a fixed order with zeros for what the record left out. Cards are numbered
  // month times four plus card, so month 0 card 1 is entry 1, and month 11 card 3 is entry 47, the
  // last.
  EXPECT_EQ(taken,
            "@INHERIT_EXEC_RESULT,1\n@SET_LIFE_INFO,4,5,0\n@SET_RECORD_INFO,10,6,4,300,2,5\n"
            "@SET_RECORD_RANK,0,3,0,0\n@SET_RECORD_WINNING,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7\n"
            "@SET_RECORD_CARD,0:9:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:"
            "0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:8:\n@EOF\n");
  EXPECT_EQ(second.Lives(), 4);
  EXPECT_EQ(Lines(NewPhone("third"), execute), "@INHERIT_EXEC_RESULT,3\n@EOF\n");
  // The device may repeat the take-over until it reports success. From then on the code counts as
  // used for it too.
  EXPECT_EQ(Lines(second, execute), taken);
  EXPECT_EQ(Lines(second, "@INHERIT_SUCCESS," + code), "@INHERIT_SUCCESS_RESULT,1\n@EOF\n");
  EXPECT_EQ(Lines(second, execute), "@INHERIT_EXEC_RESULT,3\n@EOF\n");
  EXPECT_EQ(Post("/koikard_inherit.php", "os=1&request=%40EOF").status, 400);
}

TEST_F(RouterTest, AnOlderCodeIsRedeemedAtStartUp) {
  first.Create();
  first.Try("system/save", {{"record", kRecord}});
  const auto typed = [](const std::string& code) {
    return Phone::Fields{{"name", "YOU"}, {"code2016", code}, {"svflg", "1"}};
  };
  const std::string code = OlderCode(first);
  // The customer code is not accepted in the field for the older code; the two kinds are not
  // interchangeable.
  EXPECT_EQ(CodeOf(second.Try("create/top", typed(first.code))), 208);
  EXPECT_EQ(second.Send("create/top", typed(code))["record"]["play_num"], 10);
  EXPECT_EQ(CodeOf(NewPhone("third").Try("create/top", typed(code))), 207);
  // Redeemed this way, the older code takes the account away from the first phone, which is now
  // answered with 210.
  EXPECT_EQ(CodeOf(first.Try("boot/top")), 210);
}

TEST_F(RouterTest, TheContentFileClosesAndOpensDoors) {
  first.Create();
  // The phone reports app version 10, so a least version of 11 shuts it out and 10 lets it in. A
  // stop applies to the user it names, and the account here is user 1.
  const std::pair<std::string, int> kCases[] = {
      {"maintenance = true", 900},
      {"least_app_version = 11", 901},
      {"least_app_version = 10", 200},
      {"stopped = [{user_id = 1, code = 223}]", 223},
      {"stopped = [{user_id = 2, code = 501}]", 200},
      {"stopped = [{user_id = 1, code = 503, body = '停止'}]", 503},
  };
  for (const auto& [keys, code] : kCases) {
    Start(keys);
    const json reply = first.Try("boot/top");
    EXPECT_EQ(CodeOf(reply), code) << keys;
    EXPECT_TRUE(reply.contains("define"));
  }
  // The last case's content is still loaded, so the user remains stopped. A customer code must not
  // carry the account past that either.
  EXPECT_EQ(first.Try("room/uselife")["ban_message"]["body"], "停止");
  EXPECT_EQ(CodeOf(second.Try("trans/top", {{"name", "YOU"}, {"code", first.code}})), 503);

  Start();
  EXPECT_EQ(CodeOf(first.Try("debug/life_add", {{"num", "1"}})), 400);
  Start("debug_lives = true");
  // The largest int is added to the lives on hand, so a plain sum would overflow. The result is
  // held at 99, where a movie can earn nothing more, and taking 100 away ends at 0.
  EXPECT_EQ(first.Try("debug/life_add", {{"num", "2147483647"}})["life_data"]["life_current"], 99);
  EXPECT_EQ(CodeOf(first.Try("ad/start")), 216);
  EXPECT_EQ(first.Try("debug/life_del", {{"num", "100"}})["life_data"]["life_current"], 0);
}

TEST_F(RouterTest, AFaultInTheContentFileIsNamed) {
  const std::pair<std::string, std::string> kCases[] = {
      {"life_healtime = 0", "life_healtime must be 1 to"},
      {"maintenance = 1", "maintenance must be true or false"},
      {"maintainance = true", "maintainance is not a known key"},
      {"news = [{id = 1, date = 'soon'}]", "news 1: date must be"},
      {"warning = [{id = 1}, {id = 1}]", "warning 2: id is used twice"},
      {"gift = [{id = 1, date = '2030-01-01', art_id = 'x'}]", "art_id is not in the catalogue"},
      {"house_advert = [{name = '../x'}]", "name must be letters"},
      {"= =", "content.toml:5"},
  };
  for (const auto& [keys, fault] : kCases) {
    EXPECT_THAT([&] { Start(keys); },
                testing::ThrowsMessage<base::SettingsError>(HasSubstr(fault)));
  }
}

TEST_F(RouterTest, AMalformedRequestChangesNothing) {
  first.Create();
  first.Try("system/save", {{"collection", R"({"p_01":1})"}});
  // 4294967297 is 2 to the 32nd plus 1 and would pass as 1 if it were cut to 32 bits. The nested
  // lists test the depth limit, and the padding of 5 MiB the size limit.
  const Phone::Fields kFaults[] = {
      {{"record", "{"}},
      {{"record", R"({"play_num":-1})"}},
      {{"record", R"({"play_num":4294967297})"}},
      {{"record", R"({"card":{"0":7}})"}},
      {{"history", R"([{"id":1,"type":5}])"}},
      {{"history", std::string(40'000, '[') + std::string(40'000, ']')}},
      {{"collection", R"({"p_01":"2"})"}},
      {{"collection", "[1]"}},
      {{"userid", "1 OR 1"}},
      {{"rc", ""}},
      {{"padding", std::string(5 << 20, 'x')}},
  };
  for (Phone::Fields fields : kFaults) {
    // The label is taken before the collection is added, since the map is sorted and its first
    // entry could change.
    const std::string fault = fields.begin()->second.substr(0, 40);
    // On its own this would empty the stored collection, so finding p_01 at the end shows that no
    // part of a faulty request was applied. A case that brings its own collection keeps it,
    // because insert does not overwrite.
    fields.insert({"collection", "null"});
    EXPECT_EQ(CodeOf(first.Try("system/save", fields)), 400) << fault;
  }
  EXPECT_EQ(CodeOf(first.Try("no/such")), 400);
  EXPECT_EQ(first.Try("system/load")["collection"]["p_01"], 1);
}

TEST_F(RouterTest, ADamagedStoreIsMovedAsideAndWipesNoDevice) {
  const std::string file = folder + "/backend.db";
  // First the whole file is ruined, then everything after the first 8192 bytes, so that the file
  // still begins like a sound store.
  for (const size_t intactBytes : {0, 8192}) {
    first.Create();
    router.reset();
    std::string bytes = base::ReadFile(file).value();
    std::fill(bytes.begin() + intactBytes, bytes.end(), 'x');
    base::WriteFile(file, bytes);
    Start();
    // The account is gone, but the answer is 201 and not the 210 that a phone gets after its
    // account has moved.
    EXPECT_EQ(CodeOf(first.Try("boot/top")), 201);
    // The damaged file is kept byte for byte, and the second one gets a number so that it does not
    // replace the first.
    EXPECT_TRUE(base::ReadFile(file + (intactBytes == 0 ? ".damaged" : ".damaged-2")) == bytes);
    first = NewPhone(first.device);
  }
}

TEST_F(RouterTest, OnlyListedPacksAreServed) {
  // The files for plum and other exist, so their 404 comes from the listing: one group is marked
  // in_app and the other is not in the catalogue.
  for (const char* name : {"packs/pine", "packs/plum", "packs/other", "adverts/house_yaku"}) {
    base::WriteFile(fmt::format("{}/{}.pack", folder, name), name);
  }
  EXPECT_EQ(Get("/AssetBundles/v_5_6/pine_android.pack").body, "packs/pine");
  EXPECT_EQ(Get("/adverts/house_yaku.pack").body, "adverts/house_yaku");
  for (const char* path :
       {"/AssetBundles/v_5_6/plum_android.pack", "/AssetBundles/v_5_6/other_android.pack",
        "/adverts/../packs/other.pack", "/backend.db", ""}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
  EXPECT_EQ(Get("/get_date.php").body, "2030-01-01 00:00:00");
}

TEST_F(RouterTest, TheAdvertServerSpeaksOldMessagePack) {
  const std::string list = "/index.php/get_adnetwork";
  // The literal is split after 0xa7 because the a and d of the key are hexadecimal digits and
  // would be read as part of the escape.
  json networks = json::from_msgpack(Post(list,
                                          "\x81\xa7"
                                          "ad_type\xa0")
                                         .body);
  EXPECT_EQ(networks["reload_time"], "30");
  EXPECT_EQ(networks["adnetwork"][0]["ad_code"], "admob");
  EXPECT_EQ(networks["interstitial"][0]["priority"], "1");
  EXPECT_EQ(networks["movie"][0]["spot_id"], "1");

  const std::string bytes = Post(list,
                                 "\x81\xa7"
                                 "ad_type\xa7"
                                 "corvane")
                                .body;
  const std::string address = "https://embedded.invalid/adverts/house_yaku.pack";
  // The address is 48 bytes long, 0x30. The length 3 is given because the header contains a zero
  // byte.
  EXPECT_THAT(bytes, HasSubstr(std::string("\xda\x00\x30", 3) + address)) << "raw 16, not str 8";
  EXPECT_EQ(json::from_msgpack(bytes)["adnetwork"][0]["corvane_ads"].size(), 3);

  for (const std::string kind : {"", "_movie", "_interstitial"}) {
    EXPECT_EQ(Post("/index.php/exec_ad_result" + kind, "\x81\xa6result\x90").body,
              "\x81\xb0result_send_mode\xa1"
              "0");
  }
  // The bodies are empty, a map without the ad type, a key cut short, a list claiming 4294967295
  // entries, and 99,999 nested lists. Each must be refused without using up memory or stack.
  for (const std::string& body :
       {std::string(), std::string("\x80"),
        std::string("\x81\xa7"
                    "ad"),
        std::string("\xdd\xff\xff\xff\xff"), std::string(99'999, '\x91')}) {
    EXPECT_EQ(Post(list, body).status, 400);
  }
}

}  // namespace
}  // namespace backend
