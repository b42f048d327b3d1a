#pragma once

#include <SDL_thread.h>

#include <future>

namespace desktop {

/// Runs work that calls SDL on a thread of its own. Destroying the future waits for it.
template <class Work>
auto InBackground(Work work) {
  return std::async(std::launch::async, [work = std::move(work)] {
    auto result = work();
    SDL_TLSCleanup();
    return result;
  });
}

template <class Result>
bool IsReady(const std::future<Result>& result) {
  return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace desktop
