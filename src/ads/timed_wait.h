#pragma once

#include <functional>
#include <memory>

#include "engine/routine.h"
#include "engine/runtime.h"

namespace ads {

/// Waits for a condition, but no longer than that.
inline engine::Until AtMost(float seconds, std::function<bool()> condition) {
  const int64_t deadline =
      engine::FrameCount() + static_cast<int64_t>(seconds * engine::kStepsPerSecond);
  return {[=] { return condition() || engine::FrameCount() >= deadline; }};
}

/// A wait for a callback, which may come long after the waiting routine has given up and gone.
class WaitingFlag {
 public:
  void Set() { *waiting = true; }
  /// The callback. It ignores its arguments.
  auto Clearer() const {
    return [waiting = waiting](auto...) { *waiting = false; };
  }
  engine::Until Wait(float seconds) const {
    return AtMost(seconds, [waiting = waiting] { return !*waiting; });
  }

 private:
  std::shared_ptr<bool> waiting = std::make_shared<bool>(true);
};

}  // namespace ads
