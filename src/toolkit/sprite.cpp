/*
 * Draws an atlas entry into a widget's box as one stretched picture, nine slices, tiles or a part
 * filled from the left. The setters look the entry up and keep a pointer to it, and painting
 * without one draws nothing. Paint aligns the box to pixels and hands it to PaintBox, where a
 * Brush splits it into parts. Each part passes through Part, which picks the reduced copy of the
 * page to sample from its density in texels per pixel.
 */
#include "toolkit/sprite.h"

#include "base/log.h"
#include "engine/screen.h"
#include "toolkit/painter.h"

namespace toolkit {
namespace {

constexpr int kLargePagePixels = 2'000'000;

/// The smallest copy that still has a texel for each pixel.
int LevelFor(const engine::Texture& texture, float texelsPerPixel) {
  // Just under 2, so that a sprite drawn at half size still gets the half-size copy when rounding
  // leaves the density a little short. A density of 4 gives level 2, if the page has that many.
  constexpr float kHalveFrom = 1.99f;
  int level = 0;
  for (; texelsPerPixel >= kHalveFrom && level + 1 < std::ssize(texture.levels); ++level) {
    texelsPerPixel /= 2;
  }
  return level;
}

/// Draws the parts of one sprite.
struct Brush {
  void Plain(const Rect& source, const Rect& box) const {
    const Vec2 density = source.Size() / (box.Size() * painter.toPixels.Scale());
    // The lower density decides, so the direction that is stretched more keeps enough texels.
    Part(source, box, std::min(density.x, density.y));
  }

  void Sliced(const Rect& box) const {
    const auto [left, top, right, bottom] = entry.border;
    const Rect& source = entry.source;
    // A box too small for its borders squeezes them.
    const float fitX = std::min(1.f, box.Size().x / std::max(1, left + right));
    const float fitY = std::min(1.f, box.Size().y / std::max(1, top + bottom));
    const Vec2 low = painter.Snap(box.min + Vec2{left * fitX, bottom * fitY});
    const Vec2 high = painter.Snap(box.max - Vec2{right * fitX, top * fitY});
    const float xs[] = {box.min.x, low.x, high.x, box.max.x};
    // Heights run from top to bottom to match the rows of the texture, whose y points down while
    // the box's points up.
    const float ys[] = {box.max.y, high.y, low.y, box.min.y};
    const float us[] = {source.min.x, source.min.x + left * TexelsPerUnit(),
                        source.max.x - right * TexelsPerUnit(), source.max.x};
    const float vs[] = {source.min.y, source.min.y + top * TexelsPerUnit(),
                        source.max.y - bottom * TexelsPerUnit(), source.max.y};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        Part({{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
             {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, OwnDensity());
      }
    }
  }

  void Tiled(const Rect& box) const {
    for (int y = 0; y < box.Size().y; y += entry.height) {
      for (int x = 0; x < box.Size().x; x += entry.width) {
        const Vec2 corner{box.min.x + x, box.max.y - y};
        // Tiles start at the top left and are cut at the right and bottom: a box 250 wide with an
        // entry 100 wide gets 100, 100 and 50. The source is cut to the same size, so a partial
        // tile isn't squeezed.
        const Rect tile = box.Cut({corner - Vec2{0, entry.height}, corner + Vec2{entry.width, 0}});
        Part({entry.source.min, entry.source.min + tile.Size() * TexelsPerUnit()}, tile,
             OwnDensity());
      }
    }
  }

  void Filled(Rect box, float amount) const {
    Rect source = entry.source;
    // Source and box lose the same share, so the picture is uncovered and not squashed.
    source.max.x = std::lerp(source.min.x, source.max.x, amount);
    box.max.x = std::lerp(box.min.x, box.max.x, amount);
    Plain(source, box);
  }

  // The entry's width is in units and the source's in texels: 200 texels for a width of 100 make 2
  // per unit.
  float TexelsPerUnit() const { return entry.source.Size().x / entry.width; }
  float OwnDensity() const { return TexelsPerUnit() / painter.toPixels.Scale().x; }

  void Part(const Rect& source, const Rect& box, float density) const {
    if (box.min.x >= box.max.x || box.min.y >= box.max.y) return;
    // One enlarged sprite is not worth the memory of a large page's finer copy. A small window may
    // still use the copy of a full-size one, or its raised and cut-in cards would blur.
    if (texture.width * texture.height > kLargePagePixels) {
      const float pixelsPerUnit = std::max(engine::Screen::Current().PixelsPerUnit(), 1.f);
      // A higher density selects a smaller copy, so this is a limit on how fine the copy may be.
      density = std::max(density, TexelsPerUnit() / pixelsPerUnit);
    }
    painter.Draw(texture, LevelFor(texture, density), source, box, color, additive);
  }

  Painter& painter;
  const engine::Texture& texture;
  const engine::Atlas::Entry& entry;
  Color color;
  bool additive;
};

}  // namespace

engine::AtlasPtr AtlasNamed(std::string_view name) {
  return engine::LoadAtlas(std::string("Sprites/Atlas/").append(name));
}

void Sprite::SetAtlas(engine::AtlasPtr newAtlas) {
  atlas = std::move(newAtlas);
  // The entry depends on both atlas and name, so each setter looks it up again. This one stays
  // silent about a missing sprite, since the name may still be set afterwards.
  entry = atlas ? atlas->Find(spriteName) : nullptr;
}

void Sprite::SetSpriteName(std::string_view name) {
  spriteName = name;
  entry = atlas ? atlas->Find(spriteName) : nullptr;
  if (atlas && !entry && !spriteName.empty()) {
    base::LogError("the atlas '{}' has no sprite '{}'", atlas->name, spriteName);
  }
}

void Sprite::MakePixelPerfect() {
  if (entry) SetSize(entry->width, entry->height);
  GetNode().scale = Vec3{1};
}

void Sprite::Paint(Painter& painter) const {
  Rect box = Box();
  // A sprite that is being scaled must glide; one at rest lies on whole pixels.
  if (painter.toPixels.xAxis.x == engine::Screen::Current().PixelsPerUnit()) {
    // Both corners are snapped separately, so the size also comes out in whole pixels.
    box = {painter.Snap(box.min), painter.Snap(box.max)};
  }
  PaintBox(painter, box, color);
}

void Sprite::PaintBox(Painter& painter, const Rect& box, Color tint) const {
  if (!entry) return;
  const Brush brush{painter, atlas->pages[entry->page], *entry, tint, additive};
  switch (type) {
    case Type::Simple:
      return brush.Plain(entry->source, box);
    case Type::Sliced:
      return brush.Sliced(box);
    case Type::Tiled:
      return brush.Tiled(box);
    case Type::Filled:
      return brush.Filled(box, std::clamp(fillAmount, 0.f, 1.f));
  }
}

void Flare::Paint(Painter& painter) const {
  if (brightness <= 0) return;
  const float size = engine::Screen::Current().PixelsPerUnit() * std::sqrt(brightness);
  // The new axes drop the node's own scale and rotation and keep only its place. At brightness
  // 0.25 the flare has half its side length and 0.75 of its opacity; from a third upwards the
  // opacity is full and only the size grows.
  painter.toPixels.xAxis = {size, 0};
  painter.toPixels.yAxis = {0, -size};
  PaintBox(painter, Box(), color.WithAlpha(color.a * std::min(1.f, 3 * brightness)));
}

}  // namespace toolkit
