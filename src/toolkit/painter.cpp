/*
 * Maps rectangles of a widget to pixels and adds them to the draw list as quads with colour and
 * opacity in each corner. Draw cuts an upright box into horizontal bands where the soft edges
 * bend, and OpacityAt supplies the fade at each band's corners. Snap uses the same transform the
 * other way, to find the point in the widget that lands on a pixel corner.
 */
#include "toolkit/painter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace toolkit {

using engine::Vec2;

namespace {

// The colour is stored already multiplied by the opacity: a channel of 1 at opacity 0.4 becomes
// 102. An additive vertex keeps that colour but has alpha 0.
engine::Vertex MakeVertex(Vec2 pixel, Vec2 uv, engine::Color color, float opacity, bool additive) {
  const auto byte = [opacity](float channel) {
    return static_cast<uint8_t>(std::lrint(std::clamp(channel, 0.f, 1.f) * opacity * 255));
  };
  return {pixel, byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1), uv};
}

}  // namespace

float SoftEdges::OpacityAt(float y) const {
  const auto ramp = [](float inside, float length) {
    // A fade without length counts as full opacity, which also avoids dividing by zero.
    return length > 0 ? std::clamp(inside / length, 0.f, 1.f) : 1;
  };
  return ramp(y - top, solidTop - top) * ramp(bottom - y, bottom - solidBottom);
}

void Painter::Draw(const engine::Texture& texture, int level, const engine::Rect& source,
                   const engine::Rect& box, engine::Color color, bool additive) {
  const float opacity = std::clamp(color.a * alpha, 0.f, 1.f);
  const bool soft = softEdges && IsUpright();
  const Vec2 size{texture.width, texture.height};
  const Vec2 from = source.min / size, to = source.max / size;
  // A share is a height in the box, from 0 at its top to 1 at its bottom.
  const auto corner = [&](float x, float u, float share) {
    const Vec2 pixel = toPixels.Point({x, std::lerp(box.max.y, box.min.y, share)});
    return MakeVertex(pixel, {u, std::lerp(from.y, to.y, share)}, color,
                      soft ? opacity * softEdges->OpacityAt(pixel.y) : opacity, additive);
  };
  const auto addBand = [&](float upper, float lower) {
    list.AddQuad(texture, level, clip,
                 {corner(box.min.x, from.x, upper), corner(box.max.x, to.x, upper),
                  corner(box.max.x, to.x, lower), corner(box.min.x, from.x, lower)});
  };

  float upper = 0;
  if (soft) {
    // Opacity runs straight from vertex to vertex, so the box is cut wherever the fade bends.
    const float first = toPixels.Point(box.max).y, height = toPixels.Point(box.min).y - first;
    std::array rows{softEdges->top, softEdges->solidTop, softEdges->solidBottom, softEdges->bottom};
    // In a box that is upside down on the screen shares grow upwards, so the rows are reversed to
    // keep the cuts in rising order.
    if (height < 0) std::ranges::reverse(rows);
    for (const float row : rows) {
      const float share = height != 0 ? (row - first) / height : 0;
      // For a box from pixel 100 to 300 and rows 80, 120, 260 and 320 the shares are -0.1, 0.1,
      // 0.8 and 1.1. Only the middle two cut, which leaves the bands 0 to 0.1, 0.1 to 0.8 and,
      // after the loop, 0.8 to 1.
      if (share > upper && share < 1) addBand(std::exchange(upper, share), share);
    }
  }
  addBand(upper, 1);
}

Vec2 Painter::Snap(Vec2 point) const {
  if (!IsUpright()) return point;
  const Vec2 pixel = toPixels.Point(point);
  return point + Vec2{(std::floor(pixel.x + 0.5f) - pixel.x) / toPixels.xAxis.x,
                      (std::floor(pixel.y + 0.5f) - pixel.y) / toPixels.yAxis.y};
}

}  // namespace toolkit
