#pragma once

#include <string>

#include "engine/atlas.h"
#include "toolkit/widget.h"

namespace toolkit {

/// The built-in atlas of that name, such as "UI".
engine::AtlasPtr AtlasNamed(std::string_view name);

/// Shows one sprite of an atlas. With no atlas or an empty name it shows nothing; a name that the
/// atlas lacks is logged as an error.
class Sprite : public Widget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };

  const engine::AtlasPtr& Atlas() const { return atlas; }
  const std::string& SpriteName() const { return spriteName; }
  /// Set the atlas first, then the name. Neither changes the widget's size.
  void SetAtlas(engine::AtlasPtr newAtlas);
  void SetSpriteName(std::string_view name);
  /// Gives the widget the sprite's own size, and its node the scale 1.
  void MakePixelPerfect();

  void Paint(Painter& painter) const override;

  Type type = Type::Simple;
  /// How much of a `Filled` sprite shows, from the left.
  float fillAmount = 1;
  /// Adds its light to what lies behind.
  bool additive = false;

 protected:
  void PaintBox(Painter& painter, const Rect& box, Color tint) const;

 private:
  engine::AtlasPtr atlas;
  std::string spriteName;
  const engine::Atlas::Entry* entry = nullptr;
};

/// A glint of light at its node's position. It grows with its brightness and ignores the scale of
/// the nodes above it, which may therefore set the units that it moves in.
class Flare final : public Sprite {
 public:
  Flare() { additive = true; }

  void Paint(Painter& painter) const override;

  /// At 1 it has the widget's size.
  float brightness = 0;
};

}  // namespace toolkit
