#include "desktop/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "desktop/picture.h"

namespace desktop {
namespace {

using engine::Font;

// In the order of `engine::Font`.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Regular.ttf",
    "/usr/share/fonts/truetype/bizud-gothic/BIZUDPGothic-Bold.ttf",
    "/usr/share/fonts/truetype/bizud-mincho/BIZUDPMincho-Regular.ttf",
    "/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf",
};
/// The library measures in whole pixels; at this size they are the fonts' own design units.
constexpr int kMeasuringSize = 2048;
constexpr int kMaxSize = 800;
constexpr int kMaxOutline = 64;
constexpr size_t kMaxPages = 6;

/// Mincho and the brush come in one weight, whose hairlines fade on a dark ground. Their strokes
/// grow by this share of the size on each side, to match the lettered sprites.
constexpr float ExtraWeight(Font font) {
  return font == Font::Mincho || font == Font::Brush ? 0.011f : 0;
}

uint64_t KeyOf(Font font, char32_t character, uint64_t size = 0, uint64_t outline = 0) {
  return static_cast<uint64_t>(font) << 56 | outline << 48 | size << 32 | character;
}

}  // namespace

/// One font file. A missing one is logged and has no characters.
class FontLibrary::Face {
 public:
  explicit Face(const char* file) : measuring(Load(file)), drawing(Load(file)) {
    if (!measuring || !drawing) {
      base::LogError("cannot read the font {}", file);
      return;
    }
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    // Light hinting sharpens the horizontal strokes and leaves the widths alone.
    TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
  }

  /// The brush font lists characters that it leaves blank, so being listed is not enough.
  bool Draws(char32_t character) const {
    return measuring && TTF_GlyphIsProvided32(measuring.get(), character) &&
           Measure(measuring.get(), character).HasInk();
  }

  float Advance(char32_t character) const {
    return static_cast<float>(Measure(measuring.get(), character).advance) / kMeasuringSize;
  }

  Ink Draw(char32_t character, int size) {
    if (!drawing) return {};
    if (std::exchange(drawingSize, size) != size) TTF_SetFontSize(drawing.get(), size);
    const Metrics box = Measure(drawing.get(), character);
    if (!box.HasInk()) return {};
    const Picture line(TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}));
    if (!line) return {};
    // The picture is a whole line, widened where the character overhangs it.
    const int left = std::max(box.left, 0);
    const int top = std::max(TTF_FontAscent(drawing.get()) - box.top, 0);
    Ink ink(box.right - box.left, box.top - box.bottom, {box.left, -box.top});
    for (int y = 0; y < std::min(ink.height, line->h - top); ++y) {
      const auto* row = static_cast<const uint32_t*>(line->pixels) + (top + y) * line->pitch / 4;
      for (int x = 0; x < std::min(ink.width, line->w - left); ++x) {
        ink.coverage[y * ink.width + x] = row[left + x] >> line->format->Ashift;
      }
    }
    return ink;
  }

 private:
  using Handle = Owned<TTF_Font, TTF_CloseFont>;

  struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

    bool HasInk() const { return right > left && top > bottom; }
  };

  static Handle Load(const char* file) { return Handle(TTF_OpenFont(file, kMeasuringSize)); }

  static Metrics Measure(TTF_Font* font, char32_t character) {
    Metrics m;
    if (font) TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
  }

  Handle measuring, drawing;
  int drawingSize = kMeasuringSize;
};

FontLibrary::FontLibrary() { TTF_Init(); }

FontLibrary::~FontLibrary() {
  faces = {};
  TTF_Quit();
}

float FontLibrary::Advance(Font font, char32_t character) {
  const auto [entry, isNew] = advances.try_emplace(KeyOf(font, character));
  if (isNew) entry->second = Open(FontFor(font, character)).Advance(character);
  return entry->second;
}

engine::Glyph FontLibrary::Rasterise(Font font, char32_t character, int size, int outline) {
  if (size < 1) return {};
  size = std::min(size, kMaxSize);
  outline = std::clamp(outline, 0, kMaxOutline);
  const auto [entry, isNew] = glyphs.try_emplace(KeyOf(font, character, size, outline));
  if (isNew) {
    const Font drawn = FontFor(font, character);
    const Ink ink = Open(drawn).Draw(character, size);
    const float growth = outline + ExtraWeight(drawn) * size;
    if (ink.width > 0) entry->second = Place(growth > 0 ? ink.Fattened(growth) : ink);
  }
  return entry->second;
}

void FontLibrary::BeginFrame() {
  if (pages.size() <= kMaxPages) return;
  glyphs.clear();
  pages.clear();
}

FontLibrary::Face& FontLibrary::Open(Font font) {
  const auto index = static_cast<size_t>(font);
  if (!faces[index]) faces[index] = std::make_unique<Face>(kFontFiles[index]);
  return *faces[index];
}

Font FontLibrary::FontFor(Font font, char32_t character) {
  return Open(font).Draws(character) ? font : Font::Gothic;
}

engine::Glyph FontLibrary::Place(const Ink& ink) {
  if (!pages.empty()) {
    if (const auto glyph = pages.back().Add(ink)) return *glyph;
  }
  return pages.emplace_back().Add(ink).value_or(engine::Glyph{});
}

}  // namespace desktop
