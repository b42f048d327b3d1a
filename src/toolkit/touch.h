#pragma once

#include <functional>

#include "engine/input.h"
#include "toolkit/widget.h"

namespace toolkit {

/// A component that hears what happens to its node's collider.
class TouchHandler : public engine::Component {
 public:
  /// The release goes to the node that was pressed, wherever the finger is by then.
  virtual void OnPress(bool /*pressed*/) {}
  /// In root units, since the last drag.
  virtual void OnDrag(Vec2 /*delta*/) {}
  /// After the release, when the finger has stayed put and the collider is still on.
  virtual void OnClick() {}
};

/// Passes a node's touches on to callbacks.
class EventListener final : public TouchHandler {
 public:
  static EventListener& Of(engine::Node& node) { return node.GetOrAdd<EventListener>(); }

  std::function<void(bool pressed)> onPress;
  std::function<void(Vec2 delta)> onDrag;
  std::function<void()> onClick;

 private:
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
  void OnClick() override;
};

/// Moves a node with the finger.
class Draggable : public TouchHandler {
 public:
  void OnDrag(Vec2 delta) override;

  /// Its own node when empty.
  engine::Ref<engine::Node> target;
  /// The share of the finger's movement that it follows on each axis.
  Vec2 follow{1, 1};
};

/// Turns the engine's input into presses, drags, clicks and typing.
class TouchRouter {
 public:
  void Route(const engine::InputEvent& event);

 private:
  void Press(Vec2 pixel);
  void Drag();
  void Release(Vec2 pixel);

  engine::Ref<engine::Collider> pressed;
  bool strayed = false;
};

}  // namespace toolkit
