#pragma once

#include "desktop/renderer.h"

namespace desktop {

/// Keeps a window showing the stage, and draws only when that would change something.
class Display {
 public:
  explicit Display(std::shared_ptr<Window> window) : renderer(std::move(window)) {}

  /// True when it had to draw.
  bool Refresh();
  /// The window has lost its contents or changed its size.
  void Invalidate() { valid = false; }

 private:
  Renderer renderer;
  /// The textures of `shown` may be gone: it is only ever compared.
  engine::DrawList shown, next;
  bool valid = false;
};

}  // namespace desktop
