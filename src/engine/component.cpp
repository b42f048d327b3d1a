/*
 * Keeps a component's hooks in step with its enabled flag, its node's activity and its
 * destruction. Changes set a flag and then call Refresh, which compares the wanted state with
 * `live` and runs the hooks that are due. Routines are handed to the world's scheduler and stopped
 * once the component is no longer present.
 */
#include "engine/component.h"

#include <stdexcept>

#include "engine/guard.h"
#include "engine/node.h"
#include "engine/world.h"

namespace engine {
namespace {

// The parameters are taken by value because the coroutine outlives the call; references could
// dangle by the time the wait is over.
Routine CallLater(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

}  // namespace

void ThrowEmptyRef() { throw std::logic_error("an empty Ref was used"); }

void Component::SetEnabled(bool on) {
  enabled = on;
  // Without a node there is no activity to compare with, so only the flag is kept.
  if (node) Refresh();
}

void Component::Destroy() {
  // A second call does nothing, so the component is condemned only once.
  if (std::exchange(doomed, true)) return;
  World::Current().Condemn(*this);
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (doomed || node->IsDestroyed()) return {};
  if (!node->IsActiveInTree()) {
    base::LogError("a routine cannot start on the inactive node {}", node->Path());
    return {};
  }
  return World::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopRoutines() { World::Current().scheduler.StopAll(*this); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::Receive(std::string_view name, std::function<void(const Message&)> handler) {
  receivers.push_back({std::string(name), std::move(handler)});
}

void Component::Refresh() {
  // Asked afresh each time, since WhenCreated may itself destroy the component or deactivate its
  // node.
  const auto present = [this] { return !doomed && node->IsActiveInTree(); };
  if (present() && !std::exchange(created, true)) Guarded([this] { WhenCreated(); });
  // Also before its creation hook: an earlier hook of the scene may have started a routine on it.
  if (!present()) StopRoutines();
  if (live == (enabled && present())) return;
  // Flipped before the hook runs, so a Refresh from within the hook sees the new state and does
  // not run it again.
  live = !live;
  if (live && !started) World::Current().QueueStart(*this);
  Guarded([this] { live ? WhenEnabled() : WhenDisabled(); });
}

}  // namespace engine
