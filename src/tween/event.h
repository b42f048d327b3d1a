#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tween {

/// Handlers that run in the order in which they were added. One added twice runs twice.
class Event {
 public:
  using Handler = std::function<void()>;
  /// Names one addition, for `-=`.
  enum class Ticket {};

  /// An empty handler is ignored.
  Ticket operator+=(Handler handler) {
    const Ticket ticket{++additions};
    if (handler) handlers.emplace_back(ticket, std::move(handler));
    return ticket;
  }
  void operator-=(Ticket ticket) {
    std::erase_if(handlers, [ticket](const auto& entry) { return entry.first == ticket; });
  }
  void Clear() { handlers.clear(); }

  /// Runs the handlers of this moment, which may change the event.
  void Raise() const { Run(handlers); }
  /// Drops the handlers first, so that they may add their successors.
  void RaiseOnce() { Run(std::exchange(handlers, {})); }

 private:
  using List = std::vector<std::pair<Ticket, Handler>>;

  static void Run(List taken) {
    for (const auto& entry : taken) entry.second();
  }

  List handlers;
  int additions = 0;
};

}  // namespace tween
