#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "desktop/window.h"
#include "engine/graphics.h"

namespace desktop {

class TextureCopy;

/// Draws lists of quads in a window or into a picture. What no frame has drawn for a while leaves
/// the graphics device.
class Renderer {
 public:
  explicit Renderer(std::shared_ptr<Window> window);
  ~Renderer();

  /// Shows the list. While a level of a texture is being decoded, another one stands in for it.
  void Present(const engine::DrawList& list);
  /// False when a texture of the list has something to show that no frame has had yet.
  static bool IsUpToDate(const engine::DrawList& list);
  /// The list at its best, as a PNG. Throws `std::runtime_error`.
  std::string Capture(const engine::DrawList& list, int width, int height);

 private:
  void Draw(const engine::DrawList& list, const Viewport& viewport, bool allowStandIns);
  const int* IndicesFor(size_t quads);
  /// `crowded` is how many bytes of pictures the device may hold before it keeps only the freshest.
  void LetGoOfIdleLevels(std::chrono::steady_clock::time_point now, size_t crowded);

  std::shared_ptr<Window> window;
  std::vector<int> indices;
  /// Those made here, which may since have gone with their textures.
  std::vector<std::weak_ptr<TextureCopy>> copies;
  std::chrono::steady_clock::time_point nextSweep;
};

}  // namespace desktop
