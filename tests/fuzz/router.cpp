// Requests to the backend. Each piece is a letter, a path, a line feed and a body: G gets, P posts
// the body as it is, and any other posts it as further fields of account 1, whose device is "one".
// $CODE and $OLDER stand for that account's two codes, which nobody could guess.

#include <SQLiteCpp/SQLiteCpp.h>

#include "backend/phone.h"
#include "backend/router.h"
#include "base/files.h"
#include "base/log.h"
#include "fuzz/launch.h"
#include "fuzz/target.h"
#include "support/temp_folder.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using Method = base::HttpRequest::Method;

// The seeds name these ids: picture p_01, and number 1 of the notices, warnings and gifts.
constexpr char kContent[] = R"(
debug_lives = true
art_group = [{id = 1, group_name = "pine", group_key = "p", group_max = 2, in_app = false}]
art = [{art_id = "p_01"}, {art_id = "p_02"}]
notice = [{id = 1, date = "2025-01-01 00:00:00", title = "t", body = "b"}]
warning = [{id = 1, body = "w"}]
gift = [{id = 1, date = "2025-01-01 00:00:00", body = "g", lives = 3, art_id = "p_01"}]
)";
// Ends in "&" so that a piece's body joins on as further fields. A body may name a field again, as
// `stranger` in RouterSeeds does with userid and rc.
constexpr char kSignedIn[] = "userid=1&appver=10&mstver=0&tc=0&rc=one&";
constexpr char kLinesPath[] = "/koikard_inherit.php";

// The command may carry its own arguments after a comma, as in "@INHERIT_EXEC,$OLDER".
std::string Lines(std::string_view device, std::string_view command) {
  return fmt::format("request=@USERID,{}\n{}\n@EOF\n", device, command);
}

/// Starting a backend takes far longer than a request, so all inputs share one.
class Backend {
 public:
  // The order matters. The content file must be there for the router, and the router must have
  // made the database before it is opened here, because OPEN_READWRITE alone does not create one.
  // The router's clock captures `this`, so a Backend must stay where it was built.
  Backend() {
    base::WriteFile(folder + "/content.toml", kContent);
    router.emplace(
        backend::Router::Options{folder, folder + "/content.toml", [this] { return now; }});
    Phone("one").Create();
    store.emplace(folder + "/backend.db", SQLite::OPEN_READWRITE);
    // Takes the table names from the database itself, so a new table is wiped without a change
    // here. Should SQLite keep its sqlite_sequence table, that is listed too, and numbering
    // restarts; kSignedIn counts on the new account being number 1.
    SQLite::Statement tables(*store, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.executeStep()) wipe += "DELETE FROM " + tables.getColumn(0).getString() + ";";
  }

  /// Forgets every account, and lets the wrong guesses expire.
  void Reset() {
    // The second connection empties the tables beneath the running router, in one transaction. The
    // clock is not set back but runs on from input to input.
    store->exec("BEGIN;" + wipe + "COMMIT");
    now = now + 1h;
  }

  // Every request moves the clock first, so nine in a row span more than an hour. A refusal with a
  // status below 500 is a valid answer.
  base::HttpReply Send(Method method, std::string_view path, std::string body) {
    now = now + 7min;
    const base::HttpReply reply = router->Handle({.method = method,
                                                  .url = base::kEmbeddedOrigin + std::string(path),
                                                  .body = std::move(body)});
    Require(reply.status < 500, "no request makes the backend fail");
    return reply;
  }

  // The phone's requests go through Send, and so move the clock and are checked as well. It keeps
  // a pointer to this Backend and must not outlive it.
  backend::Phone Phone(const std::string& device) {
    return {[this](auto& path, auto& body) { return Send(Method::Post, path, body).body; }, device};
  }

 private:
  const support::TempFolder temp;
  const std::string folder = temp.Path();
  base::DateTime now = *base::DateTime::Parse("2026-01-15 03:00:00");
  std::optional<backend::Router> router;
  std::optional<SQLite::Database> store;
  std::string wipe;
};

/// Whatever account the device has by now must start the game, with all that is stored for it.
void RequireAStart(backend::Phone phone) {
  // The phone is new and knows nothing of what the pieces did, so it asks which account its device
  // is bound to. -1 means none, as for "two" when no piece signed it up. Otherwise the number and
  // the count of take-overs must be adopted before boot/top is asked.
  const nlohmann::json bound = phone.Try("restore").at("restore");
  if (bound.at("user_id") == -1) return;
  phone.id = bound.at("user_id");
  phone.takeOvers = bound.at("tc");
  Require(Launch().Hear(phone.Try("boot/top", {{"svflg", "1"}}).dump()), "the game can start");
}

}  // namespace

void RunRouter(std::string_view input) {
  static Backend server;
  server.Reset();
  backend::Phone owner = server.Phone("one");
  // Must follow Reset, which has removed the account of the input before.
  owner.Create();
  const std::string issued =
      server.Send(Method::Post, kLinesPath, Lines("one", "@INHERIT_CREATE")).body;
  // The code is the eight characters after the first comma: "@INHERIT_CREATE,ABCD2345" would give
  // ABCD2345.
  const std::string older = issued.substr(issued.find(',') + 1, 8);

  bool warned = false;
  // Listens only from here, so the set-up above does not count. Errors are left to the listener in
  // Run.
  const base::LogListener listener([&warned](base::LogLevel level, std::string_view text) {
    warned |= level == base::LogLevel::Warning && text.starts_with("backend:");
  });
  for (const std::string_view piece : Pieces(input)) {
    // The search starts at 1 because character 0 is the letter. "G/get_date.php?1" and a line feed
    // give 16, hence a path of 15 characters; later line feeds belong to the body. A piece without
    // one is skipped.
    const size_t end = piece.find('\n', 1);
    if (end == piece.npos) continue;
    std::string body = base::ReplaceAll(piece.substr(end + 1), "$CODE", owner.code);
    // The codes are those from before the first piece, even if a piece has had new ones issued
    // since.
    body = (piece[0] == 'P' ? "" : kSignedIn) + base::ReplaceAll(body, "$OLDER", older);
    server.Send(piece[0] == 'G' ? Method::Get : Method::Post, piece.substr(1, end - 1), body);
  }
  Require(!warned, "a bad request is refused, and never taken for a failure of the store");
  for (const char* device : {"one", "two"}) RequireAStart(server.Phone(device));
}

Inputs RouterSeeds() {
  // Each request ends in a break, so that requests can simply be added up. That leaves an empty
  // last piece, which RunRouter skips. The longest seed has five requests and thus just fits the
  // six pieces that Pieces returns.
  const auto game = [](std::string_view action, std::string_view fields = "x=") {
    return fmt::format("F/index.php/{}\n{}{}", action, fields, kBreak);
  };
  const auto post = [](std::string_view path, std::string_view body) {
    return fmt::format("P{}\n{}{}", path, body, kBreak);
  };
  const std::string progress =
      R"(collection={"p_01":2,"x":1}&history=[{"id":1,"type":"WIN","date":"d","point":7,"chain":1}])"
      R"(&record={"play_num":9,"rank":{"rank_a":3},"w_h":{"kasu":1},"card":{"0":{"1":9}}})";
  // Ends in "&", so something must follow it, if only "x=".
  const std::string stranger = "userid=0&rc=two&name=YOU&";
  return {
      game("system/save", progress) + game("system/load") + game("boot/top", "svflg=1"),
      game("gift/receive", "giftid=all&" + progress) + game("user/cname", "name=花子"),
      game("create/top", stranger + R"(life={"value":6,"case":14}&)" + progress),
      game("trans/top", stranger + "code=$CODE") + game("boot/top") + game("restore"),
      game("create/top", stranger + "svflg=1&code2016=$OLDER"),
      game("room/uselife") + game("ad/start") + game("ad/end") + game("debug/life_add", "num=2") +
          game("debug/life_del", "num=6"),
      game("trigger/enquete", "trgid=4&result=1") + game("trigger/extr", "trgid=1&result=2"),
      game("trigger/rnews", "newsid=1,2") + game("trigger/rnotice", "noticeid=1") +
          game("trigger/rwarning", "warningid=1"),
      game("create/top", stranger + "x=") + post(kLinesPath, Lines("two", "@INHERIT_EXEC,$OLDER")) +
          post(kLinesPath, Lines("two", "@INHERIT_SUCCESS,$OLDER")),
      post("/index.php/get_adnetwork", "\x81\247ad_type\247corvane") +
          post("/index.php/get_adnetwork", "\x81\247ad_type\xA0") +
          post("/index.php/exec_ad_result", "\x81\xA6result\x91\x81\xA1k\1"),
      fmt::format("G/get_date.php?1\n{0}G/adverts/house_yaku.pack\n{0}"
                  "G/AssetBundles/v_5_6/pine_android.pack\n",
                  kBreak),
  };
}

}  // namespace fuzz
