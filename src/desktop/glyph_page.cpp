#include "desktop/glyph_page.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int kOpaque = 255;
/// Transparent pixels between characters, so that filtering never reaches a neighbour.
constexpr int kGutter = 2;

bool IsInterior(const Ink& ink, int x, int y) {
  return (ink.At(x, y) & ink.At(x - 1, y) & ink.At(x + 1, y) & ink.At(x, y - 1) &
          ink.At(x, y + 1)) == kOpaque;
}

/// For each pixel of a square: how far inside its disc it lies, in units of coverage.
std::vector<int> DiscDepths(float exactRadius, int radius) {
  std::vector<int> depths;
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      depths.push_back(static_cast<int>((exactRadius - std::hypot(x, y)) * kOpaque));
    }
  }
  return depths;
}

}  // namespace

Ink Ink::Fattened(float pixels) const {
  const int radius = static_cast<int>(std::ceil(pixels));
  Ink fat(width + 2 * radius, height + 2 * radius, offset - static_cast<float>(radius));
  const std::vector<int> depths = DiscDepths(pixels, radius);
  // A pixel's coverage tells how far the edge reaches into it, which keeps the new edge smooth.
  const auto stampDisc = [&](int x, int y, int reach) {
    const int* depth = depths.data();
    for (int row = y; row <= y + 2 * radius; ++row) {
      uint8_t* pixel = &fat.coverage[row * fat.width + x];
      for (const uint8_t* last = pixel + 2 * radius; pixel <= last; ++pixel, ++depth) {
        if (*depth + reach > *pixel) *pixel = std::min(*depth + reach, kOpaque);
      }
    }
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      if (IsInterior(*this, x, y)) {
        fat.coverage[(y + radius) * fat.width + x + radius] = kOpaque;
      } else {
        stampDisc(x, y, At(x, y));
      }
    }
  }
  return fat;
}

std::optional<engine::Glyph> GlyphPage::Add(const Ink& ink) {
  const bool onNewShelf = shelfX + ink.width + 2 * kGutter > kSide;
  const int x = (onNewShelf ? 0 : shelfX) + kGutter;
  const int y = (onNewShelf ? shelfBottom : shelfTop) + kGutter;
  if (x + ink.width + kGutter > kSide || y + ink.height + kGutter > kSide) return std::nullopt;
  shelfX = x + ink.width;
  shelfTop = y - kGutter;
  shelfBottom = std::max(shelfBottom, y + ink.height);
  fresh.push_back({x, y, ink});
  return engine::Glyph{this, {{x, y}, {x + ink.width, y + ink.height}}, ink.offset};
}

}  // namespace desktop
