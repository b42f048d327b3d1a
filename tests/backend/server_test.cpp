/*
 * Runs a real server process for each test and talks to it over HTTP, through simulated phones or
 * with hand-made requests. The fixture starts the server on its own folder, and NewPhone() gives a
 * client that reads url anew for each request. A test can therefore kill the server, start another
 * on the same folder and point existing phones at it. Several tests then read the stored state to
 * see what the requests really changed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "backend/content.h"
#include "backend/phone.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace backend {
namespace {

constexpr char kFormType[] = "application/x-www-form-urlencoded";

class ServerTest : public testing::Test {
 protected:
  // Writing to a socket whose server was killed would otherwise end the test process by signal.
  ServerTest() { std::signal(SIGPIPE, SIG_IGN); }

  /// Its requests throw when the server is gone.
  Phone NewPhone(const std::string& device) {
    return {[this](const std::string& path, const std::string& body) {
              const auto reply = httplib::Client(url).Post(path, body, kFormType);
              if (!reply) throw std::runtime_error("no reply");
              return reply->body;
            },
            device};
  }

  // Order matters: the server needs the folder's path and url needs the running server.
  // Destruction in reverse ends the server before the folder.
  support::TempFolder folder;
  support::ServerProcess server{folder.Path()};
  std::string url = server.Url();
};

TEST_F(ServerTest, TurnsAwayAnotherAccountsId) {
  Phone owner = NewPhone("owner"), thief = NewPhone("thief");
  owner.Create();
  thief.Create();
  thief.id = owner.id;
  for (const char* action : {"boot/top", "room/uselife", "user/cname", "system/load", "restore"}) {
    const json reply = thief.Try(action, {{"name", "mine"}, {"svflg", "1"}});
    EXPECT_EQ(CodeOf(reply), 201) << action;
    EXPECT_FALSE(reply.contains("transcode") || reply.contains("life_data")) << action;
  }
  // Five lives and the unchanged name show that neither uselife nor cname reached the owner's
  // account.
  EXPECT_EQ(owner.Lives(), 5);
  EXPECT_EQ(owner.Try("boot/top")["user_data"]["name"], "YOU");
}

TEST_F(ServerTest, SurvivesMalformedAndOversizedRequests) {
  Phone phone = NewPhone("phone");
  phone.Create();
  const std::string path = "/index.php/room/uselife";
  const std::string valid = "userid=1&appver=1&tc=0&rc=phone&pad=";
  // The explicit length 7 keeps the final zero byte in the body.
  for (const std::string& body : {std::string(), std::string("%%&=&\xff\0", 7),
                                  std::string(9999, '&'), valid + std::string(6 << 20, 'x')}) {
    EXPECT_EQ(CodeOf(json::parse(phone.post(path, body))), 400);
  }
  httplib::Client client(url);
  client.Post(path, valid + std::string(40 << 20, 'x'), kFormType);
  client.Post(path, httplib::MultipartFormDataItems{{"rc", "phone", "", ""}});
  client.Get("/get_date.php", {{"Range", "bytes=900-999,5000-"}});
  client.Get("/" + std::string(8000, 'x'));
  EXPECT_EQ(client.Delete(path)->status, 405);
  // Answered without waiting for the gigabyte.
  EXPECT_EQ(client.Post("/%0a", {{"Content-Length", "1000000000"}}, "", kFormType)->status, 404);
  EXPECT_EQ(phone.Lives(), 5);

  // The same request with 1 MiB of padding is accepted, so the 6 MiB one above was refused for its
  // size.
  EXPECT_EQ(CodeOf(json::parse(phone.post(path, valid + std::string(1 << 20, 'x')))), 200);
}

TEST_F(ServerTest, KeepsEveryAcknowledgedWriteWhenKilled) {
  constexpr int kWriters = 4;
  std::vector<Phone> phones;
  for (int i = 0; i < kWriters; ++i) phones.emplace_back(NewPhone(std::to_string(i))).Create();

  std::atomic<int> acknowledged[kWriters]{};
  std::atomic<int> stopped = 0;
  std::vector<std::jthread> writers;
  // All phones exist by now, as growing the vector would move them under running threads.
  for (int i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      try {
        const auto next = [&] { return json{{"play_num", acknowledged[i] + 1}}.dump(); };
        while (CodeOf(phones[i].Try("system/save", {{"record", next()}})) == 200) ++acknowledged[i];
        ADD_FAILURE() << "a write was refused";
      } catch (const std::runtime_error&) {
      }
      ++stopped;
    });
  }
  // Also ends when a writer stops early, since its count might never reach 10.
  while (stopped == 0 && std::ranges::any_of(acknowledged, [](int count) { return count < 10; })) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  server.Kill();
  // Joins the writers, which end when their requests throw. This must come before url changes,
  // because they read it.
  writers.clear();

  const support::ServerProcess restarted(folder.Path());
  url = restarted.Url();
  for (int i = 0; i < kWriters; ++i) {
    const int stored = phones[i].Try("system/load")["record"]["play_num"];
    // With 10 saves acknowledged, number 11 may be stored although its reply never arrived, so 10
    // or 11 is right and 9 would be a lost write.
    EXPECT_THAT(stored - acknowledged[i], testing::AnyOf(0, 1));
  }
}

TEST_F(ServerTest, ServesTheBuiltPacksUnderItsOwnAddress) {
  httplib::Client client(url);
  const Content content = LoadContent("");
  for (const std::string& name : content.catalogue.packs) {
    const auto reply = client.Get(fmt::format("/AssetBundles/v_5_6/{}_android.pack", name));
    EXPECT_TRUE(reply && reply->body.starts_with("PK")) << name;
  }
  // The literal is split because a and c are hex digits and would be read into the escape before
  // them.
  const auto list = client.Post("/index.php/get_adnetwork",
                                "\x81\xa7"
                                "ad_type\xa7"
                                "corvane",
                                "");
  EXPECT_THAT(list->body, testing::HasSubstr(url + "/adverts/house_yaku.pack"));
}

TEST_F(ServerTest, DoesNotStartOnATakenPortOrABadContentFile) {
  // The fixture's own server still holds this port.
  EXPECT_THROW(support::ServerProcess(folder.Path(), "", server.Port()), std::runtime_error);
  EXPECT_THROW(support::ServerProcess(folder.Path(), folder.Path() / "absent"), std::runtime_error);
}

}  // namespace
}  // namespace backend
