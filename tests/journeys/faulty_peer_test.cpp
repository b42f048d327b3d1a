/*
 * Starts the game against a working backend served over a loopback socket, then spoils the
 * requests whose path contains a given fragment and checks what the player sees. `Break` arms the
 * fault, the socket handler consults it for each request, and `Misbehave` produces the failure
 * that the test parameter describes. A test first builds up the state it wants to protect, breaks
 * a path, launches and measures when the dialog appears. It then follows the way out of that
 * dialog, in some suites after clearing `broken`, to see that the account, progress or pack is
 * still obtained.
 */
#include <future>

#include "backend/router.h"
#include "base/text.h"
#include "journeys/start_up.h"
#include "server/kk_asset_bundle_manager.h"
#include "support/listening.h"
#include "support/scripted_http.h"

namespace journeys {
namespace {

using support::ReplyWith;
using testing::EndsWith;

constexpr char kConnectError[] = "電波状況の良い状態で";
constexpr char kDownloadError[] = "追加データをダウンロード";
/// The splash, before the first request.
constexpr float kSplashSeconds = 2.5f;

// `Answer` sends the row's text as a normal reply, `Http500` sends it with status 500, `Stall`
// holds the reply until the fixture is destroyed, and `CutOff` ends the body early. `Refuse` acts
// on the listener instead of on one reply.
enum class Trouble { Answer, Refuse, Stall, CutOff, Http500 };

// The tables fill this by position, so the order of the fields matters, and shorter rows rely on
// the defaults below.
struct Fault {
  std::string name;
  Trouble trouble;
  std::string answer = "";
  /// What the player is shown, that long after the first attempt, and the support mail's code.
  std::string text = kConnectError;
  float seconds = 0;
  // Only the boot test compares this with the mail; there 200 means that the mail must carry no
  // error line.
  int code = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
// contents of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
std::string NameOf(const testing::TestParamInfo<Fault>& info) { return info.param.name; }

/// The real backend behind a loopback socket, until `Break` spoils one path.
class FaultyPeer : public StartUp, public testing::WithParamInterface<Fault> {
 protected:
  FaultyPeer() {
    // Runs on the server's threads while the test thread drives the game, so what it shares with
    // the test must be safe to read from there.
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      if (broken && request.path.find(brokenPath) != std::string::npos) return Misbehave(response);
      using Method = base::HttpRequest::Method;
      const base::HttpReply reply =
          router.Handle({request.method == "GET" ? Method::Get : Method::Post,
                         "http://peer" + request.path,
                         {},
                         request.body});
      response.status = reply.status;
      response.body = reply.body;
    };
    // One request per connection: a kept-open connection could otherwise still reach the server
    // after `Refuse` has closed the listener.
    server.set_keep_alive_max_count(1).Get(".*", handle).Post(".*", handle);
    options.settings.serverUrl = listening.emplace(server).Url("");
  }
  // The destructor body runs before the members are destroyed, so a handler blocked in
  // `end.wait()` is released before the server is torn down; otherwise its thread could not
  // finish.
  ~FaultyPeer() override { over.set_value(); }

  void Break(const char* path) {
    // The path is written before the atomic flag, so a handler that sees `broken` also sees the
    // new path.
    brokenPath = path;
    broken = true;
    // A closed listener affects all paths, and setting `broken` back to false does not reopen it.
    if (GetParam().trouble == Trouble::Refuse) listening.reset();
  }

  void Misbehave(httplib::Response& response) const {
    response.body = GetParam().answer;
    if (GetParam().trouble == Trouble::Http500) response.status = 500;
    if (GetParam().trouble == Trouble::Stall) end.wait();
    if (GetParam().trouble != Trouble::CutOff) return;
    // Announces 1000 bytes but writes the 10 of `{"system":` and returns false, which makes
    // httplib drop the connection; the client is left with a body shorter than promised.
    response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("{\"system\":", 10);
      return false;
    });
  }

  /// The margin is for the steps that pass while a busy machine serves the sockets.
  void ExpectTheDialogAfter(float seconds) {
    const double start = engine::Now();
    game->WaitForText(GetParam().text, seconds + 3);
    // The lower bound catches a dialog that comes too early. For the stalled boot the target is
    // 2.5 + 21 = 23.5 seconds, so it must appear between about 23.4 and 26.5.
    EXPECT_GE(engine::Now() - start, seconds - 0.1);
    Shot("fault_" + GetParam().name);
  }

  // Belongs to the fixture and not to the game, so accounts and uploads outlive a relaunch.
  backend::Router router{{.dataFolder = folder.Path() / "server"}};
  const char* brokenPath = "";
  std::atomic<bool> broken = false;
  std::promise<void> over;
  // Shared, because several stalled requests may wait for the same end. It must be declared after
  // `over`, from which it is initialised.
  const std::shared_future<void> end = over.get_future();
  httplib::Server server;
  // Declared last and so destroyed first: listening ends before the server and the router that its
  // handler uses go away.
  std::optional<support::Listening> listening;
};

// An empty subclass gives these tests their own parameter table; tests on one fixture name would
// share all its instantiations.
class FaultyBoot : public FaultyPeer {};

TEST_P(FaultyBoot, StopsAtItsDialogAndLosesNothing) {
  LaunchToTitle();
  const std::string progress = PlayAndUpload();
  const int id = User().m_id;
  Break("boot/top");
  Relaunch();
  ExpectTheDialogAfter(kSplashSeconds + GetParam().seconds);

  game->Press("OnInputButtonErrorSupport");
  const std::string mail = base::UrlUnescape(Take("url").at(0));
  if (GetParam().code == 200) {
    EXPECT_THAT(mail, testing::Not(testing::HasSubstr("ERROR:")));
  } else {
    EXPECT_THAT(mail, EndsWith(fmt::format("\nERROR:B-{}\n", GetParam().code)));
  }
  // Code 901 offers an update button, which opens one address and then quits as well; the other
  // codes only quit.
  const bool outOfDate = GetParam().code == 901;
  game->Press(outOfDate ? "OnInputButtonErrorDirlogUpdate" : "OnInputButtonErrorDirlogQuit");
  game->Wait(0.2f);
  EXPECT_TRUE(game->HasQuit());
  EXPECT_EQ(Take("url").size(), outOfDate ? 1 : 0);

  // `broken` is still true, so the account and progress must be found although the server has not
  // recovered.
  options.firstScene = "";
  Relaunch();
  EXPECT_EQ(User().m_id, id);
  EXPECT_EQ(Progress(), progress);
  EXPECT_TRUE(data::ServerArtData::instance().GetArtData("reiho_02"));
}

// `http_500` carries a 210 body, which on its own would disown the account; expecting 500 shows
// that the status is judged first. The 200,000 open brackets would exhaust the stack of a parser
// that recurses without a limit.
const Fault kBootFaults[] = {
    {"refused", Trouble::Refuse, "", kConnectError, 1, 500},
    {"stalled", Trouble::Stall, "", kConnectError, 21, -2},
    {"cut_off", Trouble::CutOff, "", kConnectError, 1, 500},
    {"http_500", Trouble::Http500, ReplyWith("", 210), kConnectError, 1, 500},
    {"not_json", Trouble::Answer, "<html>\xff\xfe", kConnectError, 0, -1},
    {"endless_nesting", Trouble::Answer, std::string(200'000, '['), kConnectError, 0, -1},
    {"wrong_code_type", Trouble::Answer, R"({"system":{"response":[210]}})", kConnectError, 0, -1},
    {"wrong_collection", Trouble::Answer, ReplyWith(R"("collection":{"reiho_01":true})"),
     kConnectError, 0, 200},
    {"wrong_catalogue", Trouble::Answer,
     ReplyWith(R"("mst_data":{"ver_mst":1,"mst_art_group":[],"mst_art":[{"price":"x"}]})"),
     kConnectError, 0, 200},
    {"stopped_501", Trouble::Answer, ReplyWith("", 501), "アカウントが停止されました", 0, 501},
    {"maintenance_900", Trouble::Answer, ReplyWith("", 900), "現在メンテナンス中です", 0, 900},
    {"out_of_date_901", Trouble::Answer, ReplyWith("", 901), "最新ではありません", 0, 901},
};
INSTANTIATE_TEST_SUITE_P(Peer, FaultyBoot, testing::ValuesIn(kBootFaults), NameOf);

class DisowningBoot : public FaultyPeer {};

// `boot/top` stays broken to the end, which does not hinder the new account, since creation asks
// for `create/top`. Only 201 carries the old progress over; after 210 and 223 the player starts
// from the fresh state noted before playing.
TEST_P(DisowningBoot, LeadsToANewAccount) {
  LaunchToTitle();
  const std::string fresh = Progress();
  const std::string progress = PlayAndUpload();
  const int id = User().m_id;
  Break("boot/top");
  Relaunch();
  ExpectTheDialogAfter(kSplashSeconds);
  ReachTitle();
  EXPECT_NE(User().m_id, id);
  EXPECT_EQ(Progress(), GetParam().code == 201 ? progress : fresh);
}

const Fault kDisownings[] = {
    {"unknown_201", Trouble::Answer, ReplyWith("", 201), "大切に保管", 0, 201},
    {"taken_over_210", Trouble::Answer, ReplyWith("", 210), "ようこそ", 0, 210},
    {"invalid_223", Trouble::Answer, ReplyWith("", 223), "ようこそ", 0, 223},
};
INSTANTIATE_TEST_SUITE_P(Peer, DisowningBoot, testing::ValuesIn(kDisownings), NameOf);

class FaultyRestore : public FaultyPeer {};

TEST_P(FaultyRestore, IsRepeatedAtTheNextLaunch) {
  LaunchToTitle();
  const std::string progress = PlayAndUpload();
  // The game must be gone before its preferences file is deleted, or it would still be using the
  // file.
  game.reset();
  std::filesystem::remove(options.dataFolder + "/preferences.db");
  Break("boot/top");
  Relaunch();
  ExpectTheDialogAfter(kSplashSeconds);
  broken = false;
  RelaunchToTitle();
  EXPECT_EQ(Progress(), progress);
}

// The user data in this answer is well formed but the collection is a string, so the restore fails
// after part of the answer could already have been accepted.
INSTANTIATE_TEST_SUITE_P(Peer, FaultyRestore,
                         testing::Values(Fault{
                             "restore_halfway", Trouble::Answer,
                             ReplyWith(R"("user_data":{"id":1},"collection":"lost")")}),
                         NameOf);

class FaultyCreation : public FaultyPeer {};

// Nothing is launched before `Break`, because creation belongs to the very first start. The splash
// is not added to the time, which runs from the press of the button.
TEST_P(FaultyCreation, CanBeTriedAgainAtTheNextLaunch) {
  Break("create/top");
  Launch();
  game->WaitAndPress("OnButtonCreateUser");
  ExpectTheDialogAfter(GetParam().seconds);
  broken = false;
  Relaunch();
  game->WaitForText("ようこそ");
  ReachTitle();
}

const Fault kCreationFaults[] = {
    {"creation_cut_off", Trouble::CutOff, "", kConnectError, 1},
    {"creation_210", Trouble::Answer, ReplyWith("", 210), "このデータは他の端末に"},
};
INSTANTIATE_TEST_SUITE_P(Peer, FaultyCreation, testing::ValuesIn(kCreationFaults), NameOf);

class FaultyPack : public FaultyPeer {};

TEST_P(FaultyPack, IsReportedOnceAndFetchedAtTheNextLaunch) {
  using Packs = server::KkAssetBundleManager;
  Break("nagisa");
  Launch();
  game->WaitAndPress("OnButtonCreateUser");
  game->WaitAndPress("CodeConfirm/ButtonConfirm");
  game->WaitForText("1/5");
  ExpectTheDialogAfter(GetParam().seconds);
  game->Press("OnInputButtonErrorDirlogConfirm");
  game->WaitForScene("Title", 0.3f);
  EXPECT_TRUE(Packs::LoadUIAtlas("reiho"));
  EXPECT_FALSE(Packs::LoadUIAtlas("nagisa"));

  broken = false;
  RelaunchToTitle();
  EXPECT_THAT(TakePackRequests(), testing::SizeIs(4));
  EXPECT_TRUE(Packs::LoadUIAtlas("nagisa"));
}

// `pack_broken` starts with the ZIP signature, so a look at the first bytes alone would accept it.
const Fault kPackFaults[] = {
    {"pack_broken", Trouble::Answer, "PK\3\4 and nothing more", kDownloadError},
    {"pack_cut_off", Trouble::CutOff, "", kDownloadError},
    {"pack_stalled", Trouble::Stall, "", kDownloadError, 10},
};
INSTANTIATE_TEST_SUITE_P(Peer, FaultyPack, testing::ValuesIn(kPackFaults), NameOf);

}  // namespace
}  // namespace journeys
