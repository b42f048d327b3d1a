/*
 * Breaks a text into lines with a pen position for each character, then draws every glyph as a
 * textured quad. Sizes and boxes are worked out on demand: they go through one cached layout,
 * which is rebuilt when the text or a style value differs from the one it was made for. Painting
 * first refreshes that cache and then reads it directly, once for the outline or shadow and once
 * more for the letters on top.
 */
#include "toolkit/label.h"

#include <limits>

#include "base/text.h"
#include "engine/screen.h"
#include "toolkit/line_breaking.h"
#include "toolkit/painter.h"

namespace toolkit {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// The part of a Japanese character's square that lies above the baseline.
constexpr float kAscent = 0.88f;
constexpr int kSmallestFontSize = 8;
constexpr int kLargestRaster = 256;

/// Rounds a node's scale up to a few steps, so that a growing label is not rasterised every frame.
float RasterScale(float scale) { return std::exp2(std::ceil(std::log2(scale) * 4 - 0.01f) / 4); }

}  // namespace

Rect Label::Box() const {
  if (overflow == Overflow::Shrink) return Widget::Box();
  return BoxOfSize({overflow == Overflow::ResizeHeight ? width : TextSize().x, TextSize().y});
}

const Label::Layout& Label::Laid() const {
  const decltype(layout.style) style{font, fontSize, lineSpacing, overflow, width, height};
  // Breaking even an empty text yields one line, so a layout without lines has never been made. A
  // new member that affects the layout must join this tuple, or changing it would leave the old
  // lines in place.
  if (!layout.lines.empty() && layout.style == style && layout.text == text) return layout;
  layout.text = text;
  layout.style = style;
  LayOut(fontSize, overflow == Overflow::ResizeFreely ? kUnlimited : width);
  // The size drops one unit at a time and the lines are broken anew at each size, since smaller
  // letters may need fewer lines. At the smallest size the loop ends even if the text is still too
  // high.
  while (overflow == Overflow::Shrink && layout.size.y > height &&
         layout.fontSize > kSmallestFontSize) {
    LayOut(layout.fontSize - 1, width);
  }
  return layout;
}

void Label::LayOut(float size, float maxWidth) const {
  auto& fonts = engine::Provided<engine::Fonts>();
  const auto advance = [&](char32_t character) { return fonts.Advance(font, character) * size; };
  std::u32string characters = base::DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; });
  layout.lines.clear();
  layout.fontSize = size;
  layout.size.x = 0;
  for (std::u32string& broken : BreakLines(characters, maxWidth, advance)) {
    // The pens start with a 0, so there is always one more of them than characters, and the last
    // is the line's width even for an empty line.
    Line line{std::move(broken), {0}};
    for (const char32_t c : line.characters) line.pens.push_back(line.pens.back() + advance(c));
    layout.size.x = std::max(layout.size.x, line.pens.back());
    layout.lines.push_back(std::move(line));
  }
  // Three lines at size 28 with spacing 1.25 are 28 * (1 + 1.25 * 2) = 98 units high.
  layout.size.y = size * (1 + lineSpacing * (layout.lines.size() - 1));
}

void Label::Paint(Painter& painter) const {
  const Color under = effectColor.WithAlpha(effectColor.a * color.a);
  // The call to Laid must come before PaintGlyphs, which reads the cache without checking it.
  const float thickness = std::max(1.5f, Laid().fontSize / 16);
  if (effect == Effect::Outline) PaintGlyphs(painter, under, thickness, Vec2{0});
  if (effect == Effect::Shadow) PaintGlyphs(painter, under, 0, {thickness / 2, -thickness});
  PaintGlyphs(painter, color, 0, Vec2{0});
}

void Label::PaintGlyphs(Painter& painter, Color tint, float outline, Vec2 offset) const {
  const float pixelsPerUnit = engine::Screen::Current().PixelsPerUnit();
  const float nodeScale = painter.toPixels.Scale().y / pixelsPerUnit;
  // A node scale of 1.1 is rasterised at 2^(1/4), about 1.19, while a scale of 1 stays at 1.
  const float wanted = layout.fontSize * pixelsPerUnit * RasterScale(nodeScale);
  const int raster = static_cast<int>(std::lround(std::clamp<float>(wanted, 4, kLargestRaster)));
  // At its natural size each texel of a glyph lands on exactly one pixel.
  const bool exact = std::abs(nodeScale - 1) < 1e-3f && wanted <= kLargestRaster;
  const float unitsPerTexel = exact ? 1 / pixelsPerUnit : layout.fontSize / raster;
  const int fat =
      outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / unitsPerTexel))) : 0;

  auto& fonts = engine::Provided<engine::Fonts>();
  const Vec2 align = PivotOffset(pivot);
  // The pivot's share of the height puts the text's top above the node. With one line of size 100
  // and a share of 0.5 the top is at 50 and the baseline at 50 - 88 = -38.
  float baseline = layout.size.y * (1 - align.y) - layout.fontSize * kAscent;
  for (const Line& line : layout.lines) {
    for (size_t i = 0; i < line.characters.size(); ++i) {
      const engine::Glyph glyph = fonts.Rasterise(font, line.characters[i], raster, fat);
      if (!glyph.texture) continue;
      const Vec2 pen = offset + Vec2{line.pens[i] - line.pens.back() * align.x, baseline};
      const Vec2 size = glyph.source.Size() * unitsPerTexel;
      const Vec2 corner = (exact ? painter.Snap(pen) : pen) +
                          Vec2{glyph.offset.x, -glyph.offset.y} * unitsPerTexel - Vec2{0, size.y};
      painter.Draw(*glyph.texture, 0, glyph.source, {corner, corner + size}, tint);
    }
    baseline -= layout.fontSize * lineSpacing;
  }
}

}  // namespace toolkit
