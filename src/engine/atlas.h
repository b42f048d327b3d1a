#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics.h"

namespace engine {

/// Named sprites on shared pages, as tools/assets builds them.
struct Atlas {
  struct Entry {
    size_t page = 0;
    /// Its place on the page, in pixels with y down.
    Rect source;
    /// Its own size in units.
    int width = 0, height = 0;
    /// Left, top, right and bottom: what slicing does not stretch, in units.
    std::array<int, 4> border{};
  };

  /// Null when the atlas has no such sprite.
  const Entry* Find(std::string_view spriteName) const;

  std::string name;
  std::vector<Texture> pages;
  std::map<std::string, Entry, std::less<>> sprites;
};

using AtlasPtr = std::shared_ptr<const Atlas>;

/// The built-in atlas at a resource path such as "Sprites/Atlas/UI". A missing one is logged as an
/// error and gives null.
AtlasPtr LoadAtlas(const std::string& path);
bool HasAtlas(const std::string& path);
/// Reads a picture pack from outside, checking all of it. Null when it is anything but pictures.
AtlasPtr DecodePack(std::string_view bytes, const std::string& name);
/// Opens a pack file that has passed `DecodePack` before. The archive's checksums show any damage
/// since, so its pictures need not be decoded again. They stay on disk until they are drawn.
AtlasPtr ReopenPack(const std::string& file, const std::string& name);
/// The same pictures, with device copies of its own that go with it.
AtlasPtr Reissue(const Atlas& atlas);
/// Frees the built-in atlases that nothing holds.
void UnloadUnusedAssets();

}  // namespace engine
