/*
 * Tests how the game loads shared libraries and makes HTTP requests. Each network test launches a
 * game and most of them set up handlers on a local server, start it through Listening, and let
 * Fetch step the game until the transfer is done. Handlers that must hang wait on a promise which
 * the test fulfils at its end, so the test decides how long a reply stays open. The last test
 * needs no server, since the embedded backend answers it.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <future>
#include <thread>

#include "desktop/owned.h"
#include "desktop/shared_library.h"
#include "support/journey.h"
#include "support/listening.h"

namespace {

using base::HttpRequest;
using httplib::Request;
using httplib::Response;
using support::Listening;
using testing::HasSubstr;

TEST(SharedLibrary, GivesItsFunctionsAndNamesWhatIsMissing) {
  const desktop::SharedLibrary zlib("libz.so.1");
  EXPECT_STREQ(zlib.Find<decltype(zlibVersion)>("zlibVersion")(), zlibVersion());
  EXPECT_THAT([&] { zlib.Find<void()>("noSuchFunction"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("noSuchFunction")));
  EXPECT_THAT([] { desktop::SharedLibrary("libkoikoi-absent.so.1"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("libkoikoi-absent.so.1")));
}

class NetworkTest : public support::Journey {
 protected:
  NetworkTest() {
    options.firstScene = "";
    Launch();
    // Each connection closes after one reply, so no server thread sits waiting for a further
    // request on it.
    server.set_keep_alive_max_count(1);
  }

  engine::Transfer Fetch(HttpRequest request) {
    const auto transfer = engine::Provided<engine::Http>().Start(std::move(request));
    // Even a URL that is refused outright must not finish inside Start; its error arrives while
    // the game steps.
    EXPECT_FALSE(transfer->done);
    EXPECT_TRUE(game->WaitUntil([&] { return transfer->done; }));
    return *transfer;
  }

  httplib::Server server;
};

TEST_F(NetworkTest, PostsBytesAndHeadersPastAnyProxy) {
  server.Post("/echo", [](const Request& request, Response& response) {
    response.body = request.get_header_value("X-Mark") + request.body;
  });
  const Listening at(server);
  // Nothing is expected to listen on port 1, so a request that went through this proxy would fail.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  // The zero bytes show that the body is sent by its length and not cut at the first zero; with
  // "end" it has 300,003 bytes.
  const std::string body = std::string(300'000, '\0') + "end";
  const engine::Transfer echo =
      Fetch({HttpRequest::Method::Post,
             at.Url("/echo?code=secret"),
             {{"X-Mark", "m"}, {"Content-Type", "application/octet-stream"}},
             body});
  unsetenv("http_proxy");
  EXPECT_EQ(echo.error, "");
  EXPECT_EQ(echo.reply.status, 200);
  EXPECT_TRUE(echo.reply.body == "m" + body);
  // The recorded event has the path without its query, so the code in the query stays out of it.
  EXPECT_THAT(game->TakeEvents(), testing::ElementsAre(driver::Event{"request", "/echo"}));
}

TEST_F(NetworkTest, EveryFaultEndsTheTransferWithAnError) {
  std::promise<void> over;
  server.Get("/stall", [end = over.get_future().share()](auto&, auto&) { end.wait(); });
  server.Get("/large", [](auto&, Response& response) { response.body.assign(1001, 'x'); });
  server.Get("/cut", [](auto&, Response& response) {
    // Announces 100 bytes, sends 4 and then breaks off by returning false.
    response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
  server.Get("/to", [](const Request& request, Response& response) {
    response.set_redirect(request.get_param_value("url"));
  });
  const Listening at(server);
  const std::pair<std::string, const char*> cases[] = {
      {at.Url("/absent"), "HTTP 404"},
      {at.Url("/stall"), "Timeout"},
      {at.Url("/large"), "too large"},
      {at.Url("/cut"), "partial"},
      {at.Url("/to?url=file:///etc/passwd"), "Unsupported protocol"},
      {at.Url("/to?url=http://example.invalid/"), "Unsupported protocol"},
      {"http://127.0.0.1:1/", "connect"},
      {"http://127.0.0.1.example.invalid/", "must be https"},
      {"http://localhost@example.invalid/", "must be https"},
      {"file:///etc/passwd", "must be https"},
      {"", "must be https"},
  };
  for (const auto& [url, error] : cases) {
    // Only the stalled request has to run into its timeout; the others get 20 seconds, so that a
    // slow machine does not change their error.
    const int timeout = url.ends_with("stall") ? 1 : 20;
    EXPECT_THAT(Fetch({.url = url, .timeoutSeconds = timeout, .maxReplyBytes = 1000}).error,
                HasSubstr(error))
        << url;
  }
  EXPECT_THAT(Fetch({.url = at.Url("/"), .headers = {{"A", "1\r\nB: 2"}}}).error,
              HasSubstr("line break"));

  auto& network = dynamic_cast<desktop::Network&>(engine::Provided<engine::Http>());
  auto abandoned = network.Start({.url = at.Url("/stall")});
  game->Step();
  EXPECT_TRUE(network.IsBusy());
  // Dropping the caller's pointer is what cancels the transfer; the network notices it in the next
  // step.
  abandoned.reset();
  game->Step();
  EXPECT_FALSE(network.IsBusy());
  // Releases the stalled handlers before the server shuts down, which would otherwise wait for
  // their threads.
  over.set_value();
}

TEST_F(NetworkTest, AReplyWithoutALengthShowsProgress) {
  std::promise<void> seen;
  server.Get("/chunks", [end = seen.get_future().share()](auto&, Response& response) {
    response.set_chunked_content_provider("text/plain", [end](size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      end.wait();
      sink.done();
      return true;
    });
  });
  const Listening at(server);
  const auto transfer = engine::Provided<engine::Http>().Start({.url = at.Url("/chunks")});
  // Only 4 bytes have come and the total is unknown, so progress must leave 0 without reaching 1.
  // The handler holds the reply open until both checks are made.
  EXPECT_TRUE(game->WaitUntil([&] { return transfer->progress > 0; }));
  EXPECT_LT(transfer->progress, 1);
  seen.set_value();
}

TEST_F(NetworkTest, RefusesACertificateThatNobodyVouchesFor) {
  const desktop::Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  const desktop::Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, so the certificate vouches for itself. Signing comes
  // last because the signature covers the fields set before it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const Listening at(impostor);
  EXPECT_THAT(Fetch({.url = at.Url("/", "https")}).error, HasSubstr("certificate"));
}

TEST_F(NetworkTest, TheEmbeddedBackendAnswersInTheNextStepByTheGamesClock) {
  game->MoveClock(std::chrono::days(400));
  const std::string origin = base::kEmbeddedOrigin;
  const engine::Transfer date = Fetch({.url = origin + "/get_date.php"});
  EXPECT_EQ(date.reply.body, game->UtcNow().ToString());
  // Checked before the next fetch, which steps the game and moves the frame number on.
  EXPECT_EQ(game->Frame(), 2);
  EXPECT_EQ(Fetch({.url = origin + "/absent"}).error, "HTTP 404");
}

}  // namespace
