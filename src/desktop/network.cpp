/*
 * Routes each request either to a backend inside this process or to sockets. Starting one only
 * queues it; the next poll answers it in full on the spot or hands it to the sockets, which then
 * advance a little with each poll. The queue holds its transfers weakly, so a caller who lets go
 * before the poll cancels the request unsent.
 */
#include "desktop/network.h"

#include <utility>

#include "base/log.h"
#include "desktop/sockets.h"
#include "engine/runtime.h"

namespace desktop {
namespace {

/// Without the query, which may hold codes.
std::string_view PathOf(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const size_t slashes = url.find("//");
  const size_t path = url.find('/', slashes == url.npos ? 0 : slashes + 2);
  return path == url.npos ? "/" : url.substr(path);
}

bool IsEmbedded(const std::string& url) {
  // The added slashes let the bare origin match, but not a longer host name that merely begins
  // with it.
  return (url + "/").starts_with(std::string(base::kEmbeddedOrigin) + "/");
}

}  // namespace

Network::Network(backend::Router::Options backendOptions)
    : backendOptions(std::move(backendOptions)) {
  // A mistake in the player's own file is reported at the launch, like any other bad setting.
  if (!this->backendOptions.contentFile.empty()) Backend();
}

Network::~Network() = default;

std::shared_ptr<const engine::Transfer> Network::Start(base::HttpRequest request) {
  engine::ReportOutput("request", PathOf(request.url));
  auto transfer = std::make_shared<engine::Transfer>();
  waiting.push_back({std::move(request), transfer});
  return transfer;
}

void Network::Poll() {
  for (auto& [request, weakTransfer] : std::exchange(waiting, {})) {
    const auto transfer = weakTransfer.lock();
    if (!transfer) continue;
    if (IsEmbedded(request.url)) {
      AnswerInProcess(request, *transfer);
    } else {
      if (!sockets) sockets = std::make_unique<Sockets>();
      sockets->Start(request, transfer);
    }
  }
  if (IsBusy()) sockets->Serve();
}

bool Network::IsBusy() const { return sockets && sockets->IsBusy(); }

void Network::ServeUntil(std::chrono::steady_clock::time_point deadline) {
  while (IsBusy()) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left.count() <= 0) return;
    // Rounded up, because a remainder under a millisecond would become a wait of zero and a busy
    // loop.
    sockets->Wait(std::chrono::ceil<std::chrono::milliseconds>(left));
    sockets->Serve();
  }
}

backend::Router& Network::Backend() {
  if (!router) router = std::make_unique<backend::Router>(backendOptions);
  return *router;
}

void Network::AnswerInProcess(const base::HttpRequest& request, engine::Transfer& transfer) {
  try {
    // A router that fails to construct stays null, so the next request tries again.
    base::HttpReply reply = Backend().Handle(request);
    if (reply.body.size() > request.maxReplyBytes) return FailTransfer(transfer, kReplyTooLarge);
    FinishTransfer(transfer, std::move(reply));
  } catch (const std::exception& failure) {
    base::LogError("the embedded backend cannot start: {}", failure.what());
    FailTransfer(transfer, failure.what());
  }
}

}  // namespace desktop
