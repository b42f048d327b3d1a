/*
 * Runs one HTTP transfer and drops it when its allowance of engine steps is used up.
 */
#include "server/fetch.h"

#include "engine/runtime.h"

namespace server {

Fetch::Fetch(base::HttpRequest request, float timeOut)
    : transfer(engine::Provided<engine::Http>().Start(std::move(request))),
      timeOutBorder(timeOut) {}

engine::Routine Fetch::Wait() {
  for (int steps = 1; !transfer->done; ++steps) {
    const float timeOutCounter = static_cast<float>(steps) / engine::kStepsPerSecond;
    if (timeOutCounter > timeOutBorder) {
      // The empty pointer is what TimedOut and Error recognise as a time-out.
      transfer.reset();
      break;
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace server
