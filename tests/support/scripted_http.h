#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/machine.h"

namespace support {

/// A reply of the game server with that code, followed by these blocks.
inline std::string ReplyWith(const std::string& blocks = "", int code = 200) {
  return R"({"system":{"response":)" + std::to_string(code) + R"(,"date":"2026-01-15 12:00:00"})" +
         (blocks.empty() ? "" : "," + blocks) + "}";
}

/// An HTTP client that keeps every request, and answers each from `script`, in the next step. While
/// the script is empty a request stalls.
class ScriptedHttp final : public engine::Http {
 public:
  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest request) override {
    requests.push_back(std::move(request));
    auto transfer = std::make_shared<engine::Transfer>();
    running = transfer;
    return transfer;
  }

  void Poll() override {
    const auto transfer = running.lock();
    if (!transfer || transfer->done || script.empty()) return;
    *transfer = std::move(script.front());
    script.pop_front();
  }

  void Answer(std::string body) {
    script.push_back({.done = true, .progress = 1, .reply = {200, std::move(body)}});
  }
  void Fail(std::string body = "") {
    script.push_back({.done = true, .error = "HTTP 404", .reply = {404, std::move(body)}});
  }

  std::vector<base::HttpRequest> requests;
  std::deque<engine::Transfer> script;
  /// The latest request, until the game lets go of it.
  std::weak_ptr<engine::Transfer> running;
};

}  // namespace support
