#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Node;

/// What a message by name carries: a button sends its node, the platform a text.
struct Message {
  Node* sender = nullptr;
  std::string text;
};

/// A behaviour or a look attached to a `Node`, made by `Node::Add`.
///
/// A constructor cannot reach the node yet: it sets fields and registers messages, nothing more.
/// Destructors touch nothing else; to undo something outside, use `WhenDestroyed`.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  /// Its own switch.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on a node that is active up to its root: only then do the hooks of a step run.
  bool IsLive() const { return live; }
  /// Counts up in order of creation.
  uint64_t Serial() const { return serial; }

  /// Stops the component now and frees it at the end of the step.
  void Destroy();

  /// Runs the routine to its first wait. It ends with this component, or when the node turns
  /// inactive; starting one on an inactive node is logged as an error.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  /// A delayed call, which is a routine like any other.
  RoutineHandle After(float seconds, std::function<void()> action);

  /// Inside `Node::Add`, or at the node's first activation.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  /// Once, before its first `EachStep` and after the creation hooks of its whole scene.
  virtual void WhenStarted() {}
  virtual void EachStep() {}
  /// After every `EachStep` and routine of the step.
  virtual void AfterStep() {}
  virtual void WhenDisabled() {}
  /// At the end of the step, while its node and neighbours still exist. Not called when the
  /// game closes.
  virtual void WhenDestroyed() {}
  /// The app went to the background (true) or came back.
  virtual void WhenPaused(bool /*paused*/) {}

 protected:
  /// Enters a method in the table for `Node::Send`. It takes nothing, the sender (`Node*`) or the
  /// text (`const std::string&`).
  template <class Self, class... Args>
  void Receive(std::string_view name, void (Self::*method)(Args...)) {
    Receive(name, [this, method]([[maybe_unused]] const Message& message) {
      (static_cast<Self*>(this)->*method)(Unpack<Args>(message)...);
    });
  }
  void Receive(std::string_view name, std::function<void(const Message&)> handler);

 private:
  friend class Node;
  friend class World;

  struct Receiver {
    std::string name;
    std::function<void(const Message&)> handler;
  };

  template <class Arg>
  static Arg Unpack(const Message& message) {
    if constexpr (std::is_pointer_v<Arg>) {
      return message.sender;
    } else {
      return message.text;
    }
  }

  virtual bool StartsLast() const { return false; }
  /// Brings the hooks up to date with the switches.
  void Refresh();

  Node* node = nullptr;
  uint64_t serial = 0;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool doomed = false;
  std::vector<Receiver> receivers;
};

/// The component in charge of a scene. It starts after all others, so it finds them ready.
class SceneController : public Component {
  bool StartsLast() const final { return true; }
};

}  // namespace engine
