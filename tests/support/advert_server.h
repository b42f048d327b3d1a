/*
 * Stands between the game and its backend: advert requests are answered here and the rest are
 * passed through. Start notes an advert request and settles its outcome from the health and
 * refusals in force at that moment; Poll marks it done later. Outcomes reads the accepted bodies
 * back as short text that a test can compare.
 */
#pragma once

#include <fmt/core.h>

#include <map>
#include <set>
#include <utility>

#include "engine/machine.h"
#include "engine/runtime.h"

namespace support {

/// An advert server that a test can read and spoil. Every other request goes on to the backend.
class FakeAdvertServer final : public engine::Http,
                               public std::enable_shared_from_this<FakeAdvertServer> {
 public:
  enum class Health { Up, Down, Stalled };

  /// Steps in front of the running game's network.
  void Install() {
    // Fetched before the next line replaces it; the other way round, this would be its own backend
    // and forward to itself without end.
    backend = &engine::Provided<engine::Http>();
    engine::Runtime::Current().Provide<engine::Http>(shared_from_this());
  }

  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest request) override {
    const std::string action = request.url.substr(request.url.rfind('/') + 1);
    if (action != "get_adnetwork" && !action.starts_with("exec_ad_result")) {
      return backend->Start(std::move(request));
    }
    requests.push_back(request);
    const auto transfer = std::make_shared<engine::Transfer>();
    if (health == Health::Down || refused.contains(action)) {
      transfer->error = "refused";
    } else if (health == Health::Up) {
      transfer->reply = {200, reply};
      if (action != "get_adnetwork") accepted[action].push_back(request.body);
    }
    // Poll finishes only what is in pending, so a stalled request hangs for good, even if health
    // changes later.
    if (health != Health::Stalled) pending.push_back(transfer);
    return transfer;
  }

  void Poll() override {
    backend->Poll();
    for (const auto& transfer : std::exchange(pending, {})) transfer->done = true;
  }

  /// The outcomes that it has accepted, as in "movie 3 nend"; the banners' come first.
  std::vector<std::string> Outcomes() const {
    // MessagePack keys with their length headers, 0xab for 11 bytes and 0xa7 for 7. The second
    // must be split, or the hex escape would swallow the "ad" after it.
    static constexpr std::string_view kType =
                                          "\xab"
                                          "result_type",
                                      kCode =
                                          "\xa7"
                                          "ad_code";
    std::vector<std::string> outcomes;
    for (const auto& [action, bodies] : accepted) {
      const std::string kind =
          action == "exec_ad_result" ? "banner" : action.substr(action.rfind('_') + 1);
      for (const std::string& body : bodies) {
        for (size_t at = 0; (at = body.find(kType, at)) != body.npos;) {
          at += kType.size();
          // Relies on a one-byte result with ad_code right behind it. With the result at 20, that
          // key fills 21 to 28 and the code's header is at 29; 0xa4 & 31 gives 4 letters, as in
          // "nend".
          const size_t code = at + 1 + kCode.size();
          outcomes.push_back(fmt::format("{} {} {}", kind, static_cast<int>(body[at]),
                                         body.substr(code + 1, body[code] & 31)));
        }
      }
    }
    return outcomes;
  }

  Health health = Health::Up;
  std::set<std::string> refused;
  std::string reply = "\x80";
  std::vector<base::HttpRequest> requests;
  std::map<std::string, std::vector<std::string>> accepted;

 private:
  engine::Http* backend = nullptr;
  std::vector<std::shared_ptr<engine::Transfer>> pending;
};

}  // namespace support
