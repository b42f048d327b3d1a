/*
 * Turns SDL's mouse, keyboard and text events into the engine's input events. Mouse events update
 * `pointer` first, because `Push` stamps that position on whatever it sends. The flags for a held
 * finger, a held Escape and a running composition carry over between events, so events must be
 * handled in the order they came.
 */
#include "desktop/window_input.h"

#include <SDL_clipboard.h>

#include <utility>

#include "desktop/owned.h"

namespace desktop {
namespace {

using Kind = engine::InputEvent::Kind;

/// Copies and frees a text that the library has handed over.
std::string Take(char* text) {
  // Freed on leaving, after the returned string has been built from it.
  const Owned<char, SDL_free> owned(text);
  return text ? text : "";
}

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && key.mod & KMOD_CTRL) ||
         (key.sym == SDLK_INSERT && key.mod & KMOD_SHIFT);
}

// False in the margins around the viewport, where a press is ignored.
bool IsOnScreen(engine::Vec2 pixel) {
  const engine::Screen& screen = engine::Screen::Current();
  return engine::Rect{{0, 0}, {screen.width, screen.height}}.Contains(pixel);
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
  // A field that lost the keyboard in mid-word never hears the end of that composition.
  composing = composing && SDL_IsTextInputActive();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Point(event.motion.x, event.motion.y);
      // Without a button held, the pointer is still tracked but no move is sent.
      if (fingerDown) Push(Kind::FingerMove);
      return;
    case SDL_MOUSEBUTTONDOWN:
      Point(event.button.x, event.button.y);
      if (event.button.button != SDL_BUTTON_LEFT || !IsOnScreen(pointer)) return;
      fingerDown = true;
      return Push(Kind::FingerDown);
    case SDL_MOUSEBUTTONUP:
      Point(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) LiftFinger();
      return;
    case SDL_MOUSEWHEEL:
      Point(event.wheel.mouseX, event.wheel.mouseY);
      return engine::Input::Current().Push({Kind::Wheel, pointer, event.wheel.preciseY});
    case SDL_TEXTINPUT:
      // Committed text ends the composition, so keys count again.
      composing = false;
      return Push(Kind::Text, event.text.text);
    case SDL_TEXTEDITING:
      return Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // Unlike the plain editing event, this one carries allocated text that the receiver must
      // free.
      return Compose(Take(event.editExt.text));
    case SDL_KEYDOWN:
      // During a composition, keys belong to the input method: Backspace edits the unfinished word
      // there.
      if (!composing) PressKey(event.key.keysym);
      return;
    case SDL_KEYUP:
      // Only after a press of our own: the input method may have used that one to cancel.
      if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(escapeDown, false)) Push(Kind::Back);
      return;
    default:
      return;
  }
}

void WindowInput::LiftFinger() {
  // Sends a release only for a press that was accepted, wherever the pointer is by now, and a
  // repeated call does nothing.
  if (std::exchange(fingerDown, false)) Push(Kind::FingerUp);
}

// Half a point is added to aim at the middle: 10 becomes 10.5.
void WindowInput::Point(int x, int y) { pointer = window.ToScreen(engine::Vec2{x, y} + 0.5f); }

void WindowInput::Push(Kind kind, std::string text) const {
  engine::Input::Current().Push({.kind = kind, .position = pointer, .text = std::move(text)});
}

void WindowInput::PressKey(const SDL_Keysym& key) {
  // `Back` is sent on release, and this flag ties it to a press seen here.
  if (key.sym == SDLK_ESCAPE) escapeDown = true;
  if (key.sym == SDLK_BACKSPACE) Push(Kind::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Push(Kind::Enter);
  if (IsPaste(key) && SDL_IsTextInputActive()) Push(Kind::Text, Take(SDL_GetClipboardText()));
}

void WindowInput::Compose(const std::string& text) {
  // An empty text means the composition is over; it is pushed all the same.
  composing = !text.empty();
  Push(Kind::Composition, text);
}

}  // namespace desktop
