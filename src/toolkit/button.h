#pragma once

#include <string>

#include "toolkit/sprite.h"
#include "toolkit/touch.h"

namespace toolkit {

/// Sends a message by name when its node is clicked; the message carries the node.
class Button final : public TouchHandler {
 public:
  Button(engine::Ref<engine::Node> target, std::string message)
      : target(std::move(target)), message(std::move(message)) {}

  engine::Node& Receiver() const { return target ? *target : GetNode(); }

  /// Its own node when empty.
  engine::Ref<engine::Node> target;
  std::string message;

 private:
  void OnClick() override { Receiver().Send(message, {.sender = &GetNode()}); }
};

/// Changes a sprite with the state of its node's collider. A look that has no name falls back on
/// the normal one. (A finger cannot hover, so `hoverSprite` never shows.)
class ImageButton final : public TouchHandler {
 public:
  /// The collider's state.
  bool IsClickable() const;
  /// Switches the collider and shows the look that goes with it.
  void SetClickable(bool clickable);
  void UpdateImage();

  /// The sprite on its own node when empty.
  engine::Ref<Sprite> target;
  std::string normalSprite, hoverSprite, pressedSprite, disabledSprite;
  /// Gives the sprite its own size at each change.
  bool pixelPerfect = false;

 private:
  void WhenEnabled() override { UpdateImage(); }
  void OnPress(bool pressed) override;
  void Show(const std::string& spriteName);
};

/// Shifts its node a little while it is pressed.
class PressOffset final : public TouchHandler {
 public:
  Vec3 offset{0, -2, 0};

 private:
  void OnPress(bool pressed) override;

  /// Where the press put the node. Moved from there by someone else, it has a new place of rest.
  std::optional<Vec3> shiftedTo;
};

}  // namespace toolkit
