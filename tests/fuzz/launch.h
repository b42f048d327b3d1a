#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/routine.h"
#include "support/bare_runtime.h"

namespace fuzz {

/// The preferences as a launch finds them.
using Stored = std::map<std::string, std::string>;

/// A network on which every request gets the same reply, a step later.
class CannedHttp final : public engine::Http {
 public:
  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest) override {
    return running.emplace_back(std::make_shared<engine::Transfer>());
  }
  void Poll() override {
    for (const auto& transfer : std::exchange(running, {})) {
      *transfer = {.done = true, .progress = 1, .reply = {200, reply}};
    }
  }

  std::string reply;

 private:
  std::vector<std::shared_ptr<engine::Transfer>> running;
};

/// The game's logic without its screens. It is a debug build, so that the lines which describe what
/// was read are put together too.
struct Launch : support::BareRuntime {
  explicit Launch(const Stored& stored = {}, const std::string& dataFolder = "/nonexistent");

  /// Steps until the routine has ended, which it must do soon.
  void Await(engine::Routine routine);
  /// Has the game server answer a request with this text. False when the game calls that an error.
  bool Hear(std::string_view reply);
  void Wait(base::Ticks span) { clock->utc = clock->utc + span; }

  const std::shared_ptr<CannedHttp> http = std::make_shared<CannedHttp>();
};

/// What a player of some standing has stored, in mid-round: something in every record.
const Stored& Veteran();
/// The reply that gave the veteran an account, a catalogue and progress. It holds every block.
std::string VeteransReply();

/// Starts from what is stored, lets `disturb` have its way, and then does with the records and the
/// server's data what a session of play does. A further launch must read all that this has saved.
void PlayOn(const Stored& stored, const std::function<void(Launch&)>& disturb = {});

}  // namespace fuzz
