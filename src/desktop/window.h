#pragma once

#include <memory>
#include <string>

#include "engine/screen.h"

struct SDL_Renderer;
struct SDL_Window;

namespace desktop {

/// Where the game's screen lies in the window, in pixels from its top left.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;

  /// The largest of the root's shape that fits, centred.
  static Viewport Letterboxed(int windowWidth, int windowHeight);
  bool operator==(const Viewport&) const = default;
};

/// A window with its drawing context. Shared, because textures must not outlive the context.
class Window {
 public:
  /// On the player's display, at a size that fits it. Both throw `std::runtime_error`.
  static std::shared_ptr<Window> Open();
  /// Needs no display, and is good for screenshots only.
  static std::shared_ptr<Window> OpenOffscreen();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Renderer* Context() const { return context; }
  Viewport GetViewport() const;
  /// Between the desktop's points from the window's top left and the game's screen.
  engine::Vec2 ToScreen(engine::Vec2 point) const;
  engine::Vec2 FromScreen(engine::Vec2 pixel) const;

 private:
  Window();
  void Create(int width, int height, unsigned windowFlags, unsigned contextFlags);
  /// False, with nothing left open, when the window or its context cannot be made.
  bool TryToCreate(int width, int height, unsigned windowFlags, unsigned contextFlags);
  engine::Vec2 PixelSize() const;
  engine::Vec2 PixelsPerPoint() const;

  SDL_Window* window = nullptr;
  SDL_Renderer* context = nullptr;
};

}  // namespace desktop
