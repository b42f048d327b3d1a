#pragma once

#include <SDL_render.h>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "desktop/glyph_page.h"
#include "desktop/picture.h"
#include "desktop/window.h"

namespace desktop {

using DeviceTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using FrameTime = std::chrono::steady_clock::time_point;

/// The graphics device's copy of an `engine::Texture`, which owns it. Levels arrive as needed, and
/// leave when no frame has drawn them for a while.
class TextureCopy {
 public:
  TextureCopy(const engine::Texture& texture, std::shared_ptr<Window> window);

  /// The texture's copy. A new one is also given to `made`.
  static TextureCopy& Of(const engine::Texture& texture, const std::shared_ptr<Window>& window,
                         std::shared_ptr<TextureCopy>* made = nullptr);
  /// Whether the device already has all that there is of the level.
  static bool Holds(const engine::Texture& texture, int level);

  /// Starts to decode the level on another thread, unless that has been done.
  void Request(const engine::Texture& texture, int level);
  /// The requested level for a frame drawn at `now`, waiting for it unless another can stand in.
  /// Null when it is unreadable.
  SDL_Texture* Get(const engine::Texture& texture, int level, bool allowStandIn, FrameTime now);
  /// Frees the levels that no frame has drawn since `cutoff`; they are decoded again when needed.
  /// Pages of characters stay, since they are only ever patched.
  void LetGoOfLevelsIdleSince(FrameTime cutoff);
  /// What the device holds of it.
  size_t Bytes() const;

 private:
  struct Level {
    std::future<Picture> decoding;
    DeviceTexture texture;
    bool settled = false;
    FrameTime lastDrawn;
    size_t bytes = 0;
  };

  DeviceTexture Upload(const SDL_Surface& picture) const;
  SDL_Texture* Patched(const GlyphPage& page);
  /// The nearest level that the device holds, or -1.
  int Nearest(int level) const;

  std::shared_ptr<Window> window;
  std::vector<Level> levels;
  bool patched = false;
};

}  // namespace desktop
