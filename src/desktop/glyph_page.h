#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics.h"

namespace desktop {

/// How much of each pixel a character covers, row by row from the top.
struct Ink {
  Ink() = default;
  Ink(int width, int height, engine::Vec2 offset)
      : width(width), height(height), offset(offset), coverage(width * height) {}

  /// Grown by that many pixels in every direction, with round corners.
  Ink Fattened(float pixels) const;
  /// 0 outside.
  uint8_t At(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] : 0;
  }

  int width = 0, height = 0;
  /// Its top left corner from the pen.
  engine::Vec2 offset{0};
  std::vector<uint8_t> coverage;
};

/// A texture that fills up with characters, shelf by shelf.
class GlyphPage final : public engine::Texture {
 public:
  static constexpr int kSide = 1024;

  struct Patch {
    int x, y;
    Ink ink;
  };

  GlyphPage() { width = height = kSide; }
  /// Null for a texture that is read from pictures.
  static const GlyphPage* Of(const engine::Texture& texture) {
    return texture.levels.empty() ? static_cast<const GlyphPage*>(&texture) : nullptr;
  }

  /// None when the page has no room for it.
  std::optional<engine::Glyph> Add(const Ink& ink);

  /// What the renderer has yet to copy to its own texture, which starts transparent.
  mutable std::vector<Patch> fresh;

 private:
  int shelfX = 0, shelfTop = 0, shelfBottom = 0;
};

}  // namespace desktop
