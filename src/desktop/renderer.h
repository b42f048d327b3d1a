#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/window.h"
#include "engine/graphics.h"

namespace desktop {

/// Draws lists of quads in a window or into a picture.
class Renderer {
 public:
  explicit Renderer(std::shared_ptr<Window> window) : window(std::move(window)) {}

  /// Shows the list. While a level of a texture is being decoded, another one stands in for it.
  void Present(const engine::DrawList& list);
  /// False when a texture of the list has something to show that no frame has had yet.
  static bool IsUpToDate(const engine::DrawList& list);
  /// The list at its best, as a PNG. Throws `std::runtime_error`.
  std::string Capture(const engine::DrawList& list, int width, int height);

 private:
  void Draw(const engine::DrawList& list, const Viewport& viewport, bool allowStandIns);
  const int* IndicesFor(size_t quads);

  std::shared_ptr<Window> window;
  std::vector<int> indices;
};

}  // namespace desktop
