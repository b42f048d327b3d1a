#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/machine.h"
#include "engine/runtime.h"

namespace support {

/// Stands between the game and its backend: keeps the forms, and fails or stalls the requests of
/// one path.
class Wiretap final : public engine::Http {
 public:
  /// For `beforeFirstScene`.
  static std::shared_ptr<Wiretap> Install() {
    auto wire = std::make_shared<Wiretap>(engine::Provided<engine::Http>());
    engine::Runtime::Current().Provide<engine::Http>(wire);
    return wire;
  }

  explicit Wiretap(engine::Http& line) : line(line) {}

  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest request) override {
    forms[request.url.substr(request.url.rfind('/') + 1)] = request.body + "&";
    const auto goesTo = [&](const std::string& end) {
      return !end.empty() && request.url.ends_with(end);
    };
    if (goesTo(stalled)) return std::make_shared<engine::Transfer>();
    if (!goesTo(broken)) return line.Start(std::move(request));
    return std::make_shared<engine::Transfer>(engine::Transfer{.done = true, .error = "no route"});
  }
  void Poll() override { line.Poll(); }

  /// The latest form by the last word of its path.
  std::map<std::string, std::string> forms;
  /// The ends of the paths that fail at once, and that never get an answer.
  std::string broken, stalled;

 private:
  engine::Http& line;
};

}  // namespace support
