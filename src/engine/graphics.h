#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A picture that quads are cut from. The renderer reads and uploads it when it is first drawn.
struct Texture {
  int width = 0, height = 0;
  /// One reader of PNG bytes for the full size and for each halved copy; they may be called on any
  /// thread. Empty for the pages of `Fonts`.
  std::vector<std::function<std::string()>> levels;
  /// The renderer's own copy, which goes with the texture.
  mutable std::shared_ptr<void> uploaded;
};

/// Brush is for the logo and yaku names, Mincho for headings and buttons, Gothic for small text.
enum class Font { Gothic, GothicBold, Mincho, Brush };

struct Glyph {
  /// Null for a character without ink.
  const Texture* texture = nullptr;
  /// Both in pixels with y down: the place in the texture, and its corner from the pen's position
  /// on the baseline.
  Rect source;
  Vec2 offset{0};
};

class Fonts {
 public:
  virtual ~Fonts() = default;
  /// How far the character moves the pen, in font sizes.
  virtual float Advance(Font font, char32_t character) = 0;
  /// The character drawn at `size` pixels, fattened by `outline` pixels. Valid for this frame.
  virtual Glyph Rasterise(Font font, char32_t character, int size, int outline) = 0;
  /// Called before a frame asks for its glyphs.
  virtual void BeginFrame() = 0;
};

struct Vertex {
  /// Pixels from the screen's top left.
  Vec2 position;
  /// Premultiplied; a colour with alpha 0 adds light.
  uint8_t r, g, b, a;
  Vec2 uv;
};

/// One draw call: quads of four vertices, clockwise from the top left.
struct Batch {
  const Texture* texture = nullptr;
  int level = 0;
  /// In the vertices' space.
  Rect clip, bounds;
  std::vector<Vertex> vertices;
};

/// Everything that a frame shows, back to front. It keeps its memory from frame to frame.
class DrawList {
 public:
  void Clear() { used = 0; }
  /// Joins an earlier batch of the same texture where nothing in between lies under the quad.
  void AddQuad(const Texture& texture, int level, const Rect& clip, const Vertex (&quad)[4]);

  const Batch* begin() const { return batches.data(); }
  const Batch* end() const { return batches.data() + used; }
  size_t size() const { return used; }
  /// Equal lists draw the same picture.
  bool operator==(const DrawList& other) const;

 private:
  Batch& BatchFor(const Texture& texture, int level, const Rect& clip, const Rect& bounds);

  std::vector<Batch> batches;
  size_t used = 0;
};

}  // namespace engine
