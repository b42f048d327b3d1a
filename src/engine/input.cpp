/*
 * Turns queued window events into the state of one finger and into calls. `Deliver` empties the
 * queue in order, `Track` updates the state and tells the `Gestures`, and its result decides
 * whether the router hears the event too. Once a finger event has counted, the next one waits for
 * a later step.
 */
#include "engine/input.h"

#include "engine/guard.h"
#include "engine/scenes.h"
#include "engine/screen.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

/// A finger that strays less than this many units is still only tapping.
constexpr float kMoveThreshold = 6;

// Only the shield enabled last counts; nodes inside an older one are shut out as well.
bool IsShielded(const Node& node) {
  const auto& shields = InputShield::All();
  return !shields.empty() && !node.IsWithin(shields.back()->GetNode());
}

}  // namespace

void Input::Deliver() {
  released = back = false;
  bool fingerActed = false;
  while (!queue.empty()) {
    const Kind kind = queue.front().kind;
    // One finger event in a step, so that the game always sees the outcome of the one before.
    const bool ofFinger = kind <= Kind::FingerUp;
    if (ofFinger && fingerActed) return;
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    // Of several moves in a row only the last counts. No distance is lost, since `Track` measures
    // from the last accepted position: from 0, moves to 10 and 20 give one delta of 20.
    if (kind == Kind::FingerMove && !queue.empty() && queue.front().kind == kind) continue;
    if (IsSceneLoadPending()) {
      // Events are dropped during a load, but a lifted finger must still be noted, or the next
      // touch would be taken for a second finger and ignored.
      down &= kind != Kind::FingerUp;
    } else if (Track(event)) {
      fingerActed |= ofFinger;
      // Asked again because a gesture handler may just have requested a scene.
      if (router && !IsSceneLoadPending()) Guarded([&] { router(event); });
    }
  }
}

bool Input::Track(const InputEvent& event) {
  const Vec2 delta = event.position - finger.position;
  switch (event.kind) {
    case Kind::FingerDown:
      if (std::exchange(down, true)) return false;
      moving = false;
      finger = {event.position};
      audience.clear();
      // The audience is fixed here, so a shield that appears in mid-gesture does not cut off the
      // moves and the release.
      for (Gestures* gestures : Gestures::All()) {
        if (!IsShielded(gestures->GetNode())) audience.emplace_back(gestures);
      }
      Tell(&Gestures::onDown);
      return true;
    case Kind::FingerMove:
      // Until the threshold is passed `finger` stays where it went down, so slow drift adds up. At
      // 2 pixels per unit, a move must exceed 12 pixels; after that the smallest one counts.
      moving |= Length({delta, 0}) > kMoveThreshold * Screen::Current().PixelsPerUnit();
      if (!down || !moving || delta == Vec2{0}) return false;
      finger = {event.position, delta, finger.totalMove + delta};
      Tell(&Gestures::onMove);
      return true;
    case Kind::FingerUp:
      if (!std::exchange(down, false)) return false;
      released = true;
      finger = {event.position, delta, finger.totalMove + delta};
      Tell(&Gestures::onUp);
      return true;
    case Kind::Back:
      back = true;
      return true;
    default:
      return true;
  }
}

void Input::Tell(Gestures::Handler Gestures::* handler) {
  for (const Ref<Gestures>& gestures : audience) {
    if (!gestures || !gestures->IsLive()) continue;
    // The copy keeps the callable alive if the handler replaces itself.
    if (const Gestures::Handler copy = (*gestures).*handler) Guarded([&] { copy(finger); });
  }
}

bool Input::WasBackReleased(const Node& asker) const {
  return back && !IsSceneLoadPending() && !IsShielded(asker);
}

}  // namespace engine
