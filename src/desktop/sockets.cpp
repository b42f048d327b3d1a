/*
 * Fetches from other machines through curl's multi interface, so that several transfers advance
 * together without a thread each. A request is checked first, then becomes a call that owns its
 * curl handle and joins the shared multi handle. Each `Serve` moves the bytes that are ready,
 * which arrive through a callback, then settles the calls that ended and destroys them. Calls hold
 * their transfers weakly, so one whose caller has let go is dropped at the next `Serve`. If the
 * library cannot be loaded, every request fails at once.
 */
#include "desktop/sockets.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "desktop/shared_library.h"

namespace desktop {

/// The transfer library's functions. Most launches never reach another machine, so the library is
/// only loaded for the first request that does.
struct CurlLibrary {
  // Must stay the first member: the others are looked up in it, in order of declaration.
  SharedLibrary library{"libcurl.so.4"};
  KOIKOI_LIBRARY_FUNCTION(curl_, global_init);
  KOIKOI_LIBRARY_FUNCTION(curl_, global_cleanup);
  KOIKOI_LIBRARY_FUNCTION(curl_, easy_init);
  KOIKOI_LIBRARY_FUNCTION(curl_, easy_cleanup);
  KOIKOI_LIBRARY_FUNCTION(curl_, easy_setopt);
  KOIKOI_LIBRARY_FUNCTION(curl_, easy_getinfo);
  KOIKOI_LIBRARY_FUNCTION(curl_, easy_strerror);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_init);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_cleanup);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_add_handle);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_remove_handle);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_perform);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_poll);
  KOIKOI_LIBRARY_FUNCTION(curl_, multi_info_read);
  KOIKOI_LIBRARY_FUNCTION(curl_, slist_append);
  KOIKOI_LIBRARY_FUNCTION(curl_, slist_free_all);
  KOIKOI_LIBRARY_FUNCTION(curl_, url);
  KOIKOI_LIBRARY_FUNCTION(curl_, url_set);
  KOIKOI_LIBRARY_FUNCTION(curl_, url_get);
  KOIKOI_LIBRARY_FUNCTION(curl_, url_cleanup);
  KOIKOI_LIBRARY_FUNCTION(curl_, free);
};

namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;
/// Large, because a download gets one turn in a step.
constexpr long kReceiveBufferBytes = 256 << 10;

// The library that will connect also parses the address. One it cannot parse leaves `host` null
// and gives an empty name, which does not count as loopback.
std::string HostOf(const CurlLibrary& curl, const std::string& url) {
  const std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parts(curl.url(), curl.url_cleanup);
  char* host = nullptr;
  curl.url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl.url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, decltype(curl.free)> owned(host, curl.free);
  return host ? base::ToLower(host) : "";
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1)
    return host == "localhost" || host == "[::1]";
  // The shift by 24 keeps the first byte: 0x7F000001 becomes 127, so all of that block counts.
  return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

}  // namespace

void FinishTransfer(engine::Transfer& transfer, base::HttpReply reply) {
  // The reply is still handed over: a 404 sets the error "HTTP 404" and keeps the body.
  if (reply.status >= kFirstErrorStatus) transfer.error = fmt::format("HTTP {}", reply.status);
  transfer.reply = std::move(reply);
  transfer.progress = 1;
  transfer.done = true;
}

void FailTransfer(engine::Transfer& transfer, std::string error) {
  transfer.error = std::move(error);
  transfer.done = true;
}

/// One request in the hands of the library.
class Sockets::Call {
 public:
  Call(const CurlLibrary& curl, CURLM* multi, const base::HttpRequest& request, bool loopback,
       std::weak_ptr<engine::Transfer> transfer)
      : curl(curl), multi(multi), transfer(std::move(transfer)), limit(request.maxReplyBytes) {
    SetRoute(request.url, loopback);
    SetContent(request);
    // At least 1, because the library takes 0 to mean no time limit.
    curl.easy_setopt(easy, CURLOPT_TIMEOUT, long{std::max(request.timeoutSeconds, 1)});
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name server that does not answer.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Call::Receive);
    // The library keeps this pointer, so a call must stay where it is; `calls` holds it by
    // pointer, so growth does not move it.
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl.easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl.multi_add_handle(multi, easy);
  }
  ~Call() {
    // The handle must leave the multi handle before its cleanup, and the headers must outlive it,
    // since it uses the list without copying.
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    curl.slist_free_all(headers);
  }
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  /// Ended or abandoned.
  bool IsOver() const { return transfer.expired(); }

  void End(CURLcode result) {
    // Emptying the member is what makes `IsOver` true, so that `Serve` drops this call.
    const auto ended = std::exchange(transfer, {}).lock();
    if (!ended) return;
    // `Receive` causes this error by refusing bytes beyond the limit.
    if (result == CURLE_WRITE_ERROR) return FailTransfer(*ended, kReplyTooLarge);
    if (result != CURLE_OK) return FailTransfer(*ended, curl.easy_strerror(result));
    long status = 0;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    FinishTransfer(*ended, {static_cast<int>(status), std::move(body)});
  }

 private:
  void SetRoute(const std::string& url, bool loopback) {
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Even a plain http request to this machine may be redirected to https only.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    if (loopback) curl.easy_setopt(easy, CURLOPT_PROXY, "");
  }

  void SetContent(const base::HttpRequest& request) {
    // Without this, a large upload first waits for the server's leave.
    headers = curl.slist_append(headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
      headers = curl.slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method != base::HttpRequest::Method::Post) return;
    // The size goes first: the next option copies that many bytes at once, and without it would
    // stop at a zero byte.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Call& call = *static_cast<Call*>(self);
    // Taking fewer bytes than offered makes the library abort the transfer.
    if (call.body.size() + count > call.limit) return 0;
    call.body.append(bytes, count);
    curl_off_t announced = 0;
    call.curl.easy_getinfo(call.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // Without an announced length the limit stands in, so that arriving bytes still show.
    const size_t whole = announced > 0 ? announced : call.limit;
    if (const auto running = call.transfer.lock()) {
      // With a limit of 1000 and no announced length, 250 bytes show as 0.25.
      running->progress = static_cast<float>(call.body.size()) / static_cast<float>(whole);
    }
    return count;
  }

  const CurlLibrary& curl;
  CURLM* const multi;
  // Made through `curl`, so it must be declared after it.
  CURL* const easy = curl.easy_init();
  curl_slist* headers = nullptr;
  std::weak_ptr<engine::Transfer> transfer;
  const size_t limit;
  std::string body;
};

Sockets::Sockets() : curl(TryToLoad<CurlLibrary>("nothing can be fetched from other machines")) {
  if (!curl) return;
  curl->global_init(CURL_GLOBAL_DEFAULT);
  multi = curl->multi_init();
}

Sockets::~Sockets() {
  // Each call's destructor still uses the multi handle and the library, so the calls go first.
  calls.clear();
  if (!curl) return;
  curl->multi_cleanup(multi);
  curl->global_cleanup();
}

void Sockets::Start(const base::HttpRequest& request,
                    const std::shared_ptr<engine::Transfer>& transfer) {
  if (!curl) return FailTransfer(*transfer, "there is no library for transfers");
  const bool loopback = IsLoopback(HostOf(*curl, request.url));
  if (!request.url.starts_with("https://") && !(loopback && request.url.starts_with("http://"))) {
    return FailTransfer(*transfer, "the address must be https, or http on this machine");
  }
  for (const auto& [name, value] : request.headers) {
    // A line break would end the header early and turn the rest into another one.
    if ((name + value).find_first_of("\r\n") != std::string::npos) {
      return FailTransfer(*transfer, "a header holds a line break");
    }
  }
  calls.push_back(std::make_unique<Call>(*curl, multi, request, loopback, transfer));
}

void Sockets::Serve() {
  if (!curl) return;
  int count = 0;
  curl->multi_perform(multi, &count);
  while (const CURLMsg* message = curl->multi_info_read(multi, &count)) {
    void* call = nullptr;
    curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
    static_cast<Call*>(call)->End(message->data.result);
  }
  // Calls are destroyed only here, not inside the loop that still reads messages about their
  // handles. Abandoned ones go too.
  std::erase_if(calls, [](const auto& call) { return call->IsOver(); });
}

void Sockets::Wait(std::chrono::milliseconds most) {
  // Returns early once a socket is ready, but moves no data: `Serve` must follow.
  if (curl) curl->multi_poll(multi, nullptr, 0, static_cast<int>(most.count()), nullptr);
}

}  // namespace desktop
