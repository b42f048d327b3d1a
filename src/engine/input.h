#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/listed.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Wheel,
    Text,
    /// Text that the input method is still composing; it replaces the last such text.
    Composition,
    Backspace,
    Enter,
    /// The back key was released.
    Back,
  };

  Kind kind;
  /// Pixels from the screen's bottom left.
  Vec2 position{0};
  /// Notches of the wheel, upwards.
  float amount = 0;
  std::string text;
};

/// One finger, in pixels from the screen's bottom left.
struct Finger {
  Vec2 position{0};
  /// Since its last event.
  Vec2 deltaMove{0};
  /// Since it went down.
  Vec2 totalMove{0};
};

/// Hears the finger anywhere on the screen, beside and before the toolkit's presses and clicks.
class Gestures final : public Listed<Gestures> {
 public:
  using Handler = std::function<void(const Finger&)>;

  Handler onDown;
  /// Only while pressed, past a few units, and at most once in a step.
  Handler onMove;
  Handler onUp;
};

/// While one is live, nothing outside its node hears the back key or a new touch through
/// `Gestures`. (Widgets are shielded by a collider in front of them.)
class InputShield final : public Listed<InputShield> {};

/// Queues what the window reports and hands it out at the start of a step.
class Input {
 public:
  static Input& Current() { return Singleton<Input>(); }

  void Push(InputEvent event) { queue.push_back(std::move(event)); }
  void Deliver();

  const Finger& GetFinger() const { return finger; }
  bool IsFingerDown() const { return down; }
  /// These two hold for the whole step.
  bool WasFingerReleased() const { return released; }
  bool WasBackReleased(const Node& asker) const;
  /// For the router: nobody else hears of this step's back key.
  void ConsumeBack() { back = false; }

  /// The toolkit's ear. It gets each event after the `Gestures` have.
  std::function<void(const InputEvent&)> router;

 private:
  /// False when the event changes nothing.
  bool Track(const InputEvent& event);
  void Tell(Gestures::Handler Gestures::* handler);

  std::deque<InputEvent> queue;
  std::vector<Ref<Gestures>> audience;  // who heard the finger go down
  Finger finger;
  bool down = false, moving = false, released = false, back = false;
};

}  // namespace engine
