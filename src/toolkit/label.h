#pragma once

#include <string>
#include <vector>

#include "toolkit/widget.h"

namespace toolkit {

/// Shows a text, without markup. Lines line up left, centred or right as the pivot does.
class Label final : public Widget {
 public:
  enum class Effect { None, Shadow, Outline };
  enum class Overflow {
    /// The label is as large as its text; `width` and `height` are ignored.
    ResizeFreely,
    /// Wraps at `width` and is as high as its lines.
    ResizeHeight,
    /// Keeps `width` and `height`, and makes the letters smaller until the text fits.
    Shrink,
  };

  /// The size of the text as it is laid out, in units; valid right after any change.
  Vec2 TextSize() const { return Laid().size; }
  int LineCount() const { return static_cast<int>(Laid().lines.size()); }

  Rect Box() const override;
  void Paint(Painter& painter) const override;

  std::string text;
  engine::Font font = engine::Font::Gothic;
  int fontSize = 32;
  /// The distance between baselines, in font sizes. The text is one font size high for its first
  /// line, and this much more for each further one.
  float lineSpacing = 1.25f;
  Overflow overflow = Overflow::ResizeFreely;
  Effect effect = Effect::None;
  Color effectColor = engine::kBlack;

 private:
  struct Line {
    std::u32string characters;
    std::vector<float> pens;  // where each character starts, then the line's width
  };
  struct Layout {
    std::string text;
    std::tuple<engine::Font, int, float, Overflow, int, int> style;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};
  };

  const Layout& Laid() const;
  void LayOut(float size, float maxWidth) const;
  void PaintGlyphs(Painter& painter, Color tint, float outline, Vec2 offset) const;

  mutable Layout layout;
};

}  // namespace toolkit
