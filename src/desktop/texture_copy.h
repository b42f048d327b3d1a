#pragma once

#include <SDL_render.h>

#include <future>
#include <memory>
#include <vector>

#include "desktop/glyph_page.h"
#include "desktop/picture.h"
#include "desktop/window.h"

namespace desktop {

using DeviceTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// The graphics device's copy of an `engine::Texture`, which owns it. Levels arrive as needed.
class TextureCopy {
 public:
  TextureCopy(const engine::Texture& texture, std::shared_ptr<Window> window);

  static TextureCopy& Of(const engine::Texture& texture, const std::shared_ptr<Window>& window);
  /// Whether the device already has all that there is of the level.
  static bool Holds(const engine::Texture& texture, int level);

  /// Starts to decode the level on another thread, unless that has been done.
  void Request(const engine::Texture& texture, int level);
  /// The requested level, waiting for it unless another can stand in. Null when it is unreadable.
  SDL_Texture* Get(const engine::Texture& texture, int level, bool allowStandIn);

 private:
  struct Level {
    std::future<Picture> decoding;
    DeviceTexture texture;
    bool settled = false;
  };

  DeviceTexture Upload(const SDL_Surface& picture) const;
  SDL_Texture* Patched(const GlyphPage& page);
  SDL_Texture* Nearest(int level) const;

  std::shared_ptr<Window> window;
  std::vector<Level> levels;
};

}  // namespace desktop
