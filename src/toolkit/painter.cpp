#include "toolkit/painter.h"

namespace toolkit {

using engine::Vec2;

void Painter::Draw(const engine::Texture& texture, int level, const engine::Rect& source,
                   const engine::Rect& box, engine::Color color, bool additive) {
  const float opacity = std::clamp(color.a * alpha, 0.f, 1.f);
  const auto byte = [opacity](float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * opacity * 255));
  };
  const uint8_t r = byte(color.r), g = byte(color.g), b = byte(color.b), a = byte(additive ? 0 : 1);
  const Vec2 size{texture.width, texture.height};
  const Vec2 from = source.min / size, to = source.max / size;
  list.AddQuad(texture, level, clip,
               {{toPixels.Point({box.min.x, box.max.y}), r, g, b, a, from},
                {toPixels.Point(box.max), r, g, b, a, {to.x, from.y}},
                {toPixels.Point({box.max.x, box.min.y}), r, g, b, a, to},
                {toPixels.Point(box.min), r, g, b, a, {from.x, to.y}}});
}

Vec2 Painter::Snap(Vec2 point) const {
  if (!IsUpright()) return point;
  const Vec2 pixel = toPixels.Point(point);
  return point + Vec2{(std::floor(pixel.x + 0.5f) - pixel.x) / toPixels.xAxis.x,
                      (std::floor(pixel.y + 0.5f) - pixel.y) / toPixels.yAxis.y};
}

}  // namespace toolkit
