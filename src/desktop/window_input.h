#pragma once

#include <SDL_events.h>

#include "desktop/window.h"
#include "engine/input.h"

namespace desktop {

/// Turns the mouse into the finger and the keyboard into typing and the back key.
class WindowInput {
 public:
  explicit WindowInput(const Window& window) : window(window) {}

  void Handle(const SDL_Event& event);
  /// For when the window loses the focus, and with it the release of the button.
  void LiftFinger();

 private:
  void Point(int x, int y);
  void Push(engine::InputEvent::Kind kind, std::string text = {}) const;
  void PressKey(const SDL_Keysym& key);
  void Compose(const std::string& text);

  const Window& window;
  engine::Vec2 pointer{0};
  bool fingerDown = false, escapeDown = false, composing = false;
};

}  // namespace desktop
