#pragma once

#include <array>
#include <deque>
#include <memory>
#include <unordered_map>

#include "desktop/glyph_page.h"
#include "engine/graphics.h"

namespace desktop {

/// The game's four fonts, each opened on first use. It needs no window.
class FontLibrary final : public engine::Fonts {
 public:
  FontLibrary();
  ~FontLibrary() override;

  float Advance(engine::Font font, char32_t character) override;
  engine::Glyph Rasterise(engine::Font font, char32_t character, int size, int outline) override;
  /// Starts afresh when too many pages have filled up, as they do while the window is resized.
  void BeginFrame() override;

 private:
  class Face;

  Face& Open(engine::Font font);
  /// The font itself, or Gothic where it lacks the character.
  engine::Font FontFor(engine::Font font, char32_t character);
  engine::Glyph Place(const Ink& ink);

  std::array<std::unique_ptr<Face>, 4> faces;
  std::unordered_map<uint64_t, float> advances;
  std::unordered_map<uint64_t, engine::Glyph> glyphs;
  std::deque<GlyphPage> pages;
};

}  // namespace desktop
