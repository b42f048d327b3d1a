#pragma once

#include <string_view>

#include "toolkit/label.h"
#include "toolkit/sprite.h"

/// The vocabulary of layouts: each call adds one child node with its widget.
namespace toolkit {

struct SpriteOptions {
  std::string_view atlas;
  std::string_view sprite;
  Vec2 at{0};
  /// The sprite's own when zero. A sprite with borders is sliced.
  Vec2 size{0};
  int depth = 0;
  Pivot pivot = Pivot::Center;
  Color color;
};
Sprite& AddSprite(engine::Node& parent, std::string_view name, const SpriteOptions& options);

struct LabelOptions {
  std::string_view text;
  Vec2 at{0};
  /// Zero: as large as the text. A width alone wraps; with a height too the text shrinks to fit.
  Vec2 size{0};
  int depth = 0;
  Pivot pivot = Pivot::Center;
  engine::Font font = engine::Font::Gothic;
  int fontSize = 28;
  float lineSpacing = 1.25f;
  Color color = Color::Hex(0xf6efdd);
  Label::Effect effect = Label::Effect::None;
};
Label& AddLabel(engine::Node& parent, std::string_view name, const LabelOptions& options);

/// A size other than zero clips to that rectangle around the panel's node.
Panel& AddPanel(engine::Node& parent, std::string_view name, int depth, Vec2 at = Vec2{0},
                Vec2 clipSize = Vec2{0});

}  // namespace toolkit
