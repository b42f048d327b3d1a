#pragma once

#include "engine/scenes.h"
#include "support/journey.h"

namespace support {

/// The real game with no scene loaded, for tests that build their own nodes under `Root()`.
class EmptyScene : public Journey {
 protected:
  EmptyScene() {
    options.firstScene = "";
    Launch();
  }

  static engine::Node& Root() { return engine::ActiveScene(); }

  /// The names of what has left the game since the last call.
  std::vector<std::string> TakeOutputs() {
    std::vector<std::string> names;
    for (const driver::Event& event : game->TakeEvents()) names.push_back(event.name);
    return names;
  }
};

/// Notes which of the given messages reach its node.
class Inbox final : public engine::Component {
 public:
  explicit Inbox(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      Receive(name, [this, name](const engine::Message&) { heard.push_back(name); });
    }
  }

  std::vector<std::string> heard;
};

}  // namespace support
