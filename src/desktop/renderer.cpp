/*
 * Turns lists of textured quads into SDL draw calls, for the window or for an offscreen target
 * that is read back as a PNG. Both ways share one drawing pass: it requests the texture levels,
 * clears, draws the batches in order and then lets go of levels that have been idle. The device
 * copies of textures are tracked here by weak pointer only, to count their bytes and to trim them.
 */
#include "desktop/renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "desktop/texture_copy.h"

namespace desktop {
namespace {

using engine::Batch;
using engine::Vertex;

constexpr int kCornersOfTwoTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr size_t kIndicesPerQuad = std::size(kCornersOfTwoTriangles);
/// Long enough for a texture to outlast a short pause in its use; the rest is decoded again.
constexpr std::chrono::seconds kKeepIdleLevels{3};
/// When the device holds more than so many screens of pictures, only what was drawn this long ago
/// stays.
constexpr size_t kCrowdedAfterScreens = 16;
constexpr std::chrono::milliseconds kKeepWhenCrowded{250};
constexpr std::chrono::seconds kSweepEvery{1};

SDL_Rect ToPixels(const engine::Rect& clip, const Viewport& viewport) {
  const engine::Rect seen = clip.Cut({{0, 0}, {viewport.width, viewport.height}});
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const int x = round(seen.min.x), y = round(seen.min.y);
  // Edges are rounded, not sizes, so neighbours share one: 0 to 10.4 and 10.4 to 20.6 become 0 to
  // 10 and 10 to 21, with no gap.
  return {x, y, round(seen.max.x) - x, round(seen.max.y) - y};
}

}  // namespace

Renderer::Renderer(std::shared_ptr<Window> window) : window(std::move(window)) {}
Renderer::~Renderer() = default;

void Renderer::Present(const engine::DrawList& list) {
  Draw(list, window->GetViewport(), true);
  SDL_RenderPresent(window->Context());
}

bool Renderer::IsUpToDate(const engine::DrawList& list) {
  return std::ranges::all_of(
      list, [](const Batch& batch) { return TextureCopy::Holds(*batch.texture, batch.level); });
}

std::string Renderer::Capture(const engine::DrawList& list, int width, int height) {
  SDL_Renderer* context = window->Context();
  // Destroying the target hands the context back to the window.
  const DeviceTexture target(SDL_CreateTexture(context, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, width, height));
  const Picture picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
  std::string png;
  if (target && picture && SDL_SetRenderTarget(context, target.get()) == 0) {
    Draw(list, {0, 0, width, height}, false);
    const int failed = SDL_RenderReadPixels(context, nullptr, picture->format->format,
                                            picture->pixels, picture->pitch);
    if (!failed) png = EncodePng(*picture);
  }
  // Any failed step above leaves the PNG empty.
  if (png.empty()) throw std::runtime_error(SDL_GetError());
  return png;
}

void Renderer::Draw(const engine::DrawList& list, const Viewport& viewport, bool allowStandIns) {
  const auto now = std::chrono::steady_clock::now();
  // All are requested first, so that the pages of a new scene are decoded side by side.
  for (const Batch& batch : list) {
    std::shared_ptr<TextureCopy> made;
    TextureCopy::Of(*batch.texture, window, &made).Request(*batch.texture, batch.level);
    if (made) copies.push_back(made);
  }
  SDL_Renderer* context = window->Context();
  const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
  SDL_RenderSetViewport(context, &area);
  SDL_SetRenderDrawColor(context, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // SDL clears the whole target regardless of the viewport, so margins around it turn black too.
  SDL_RenderClear(context);
  for (const Batch& batch : list) {
    SDL_Texture* texture = TextureCopy::Of(*batch.texture, window)
                               .Get(*batch.texture, batch.level, allowStandIns, now);
    const SDL_Rect clip = ToPixels(batch.clip, viewport);
    if (!texture || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(context, &clip);
    // SDL reads positions, colours and texture coordinates straight out of the vertices, one
    // `Vertex` apart. The batch must not be empty, and the colour's four bytes must lie together
    // from `r` on.
    const Vertex& first = batch.vertices.front();
    const size_t quads = batch.vertices.size() / 4;
    SDL_RenderGeometryRaw(context, texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof(Vertex), &first.uv.x,
                          sizeof(Vertex), static_cast<int>(batch.vertices.size()),
                          IndicesFor(quads), static_cast<int>(quads * kIndicesPerQuad),
                          sizeof(int));
  }
  SDL_RenderSetClipRect(context, nullptr);
  // Four bytes a pixel: at 1280 by 720, the limit is 4 * 16 * 921600, about 59 million bytes.
  LetGoOfIdleLevels(now, size_t{4} * kCrowdedAfterScreens * viewport.width * viewport.height);
}

void Renderer::LetGoOfIdleLevels(std::chrono::steady_clock::time_point now, size_t crowded) {
  size_t held = 0;
  std::erase_if(copies, [&held](const std::weak_ptr<TextureCopy>& copy) {
    const std::shared_ptr<TextureCopy> alive = copy.lock();
    if (alive) held += alive->Bytes();
    return !alive;
  });
  const bool isCrowded = held > crowded;
  // When crowded, every call sweeps; otherwise at most one a second does.
  if (!isCrowded && now < nextSweep) return;
  nextSweep = now + kSweepEvery;
  const auto cutoff = now - (isCrowded ? kKeepWhenCrowded : kKeepIdleLevels);
  // The erase above left only living copies, and `lock` is not checked here, so nothing in between
  // may let go of a texture.
  for (const std::weak_ptr<TextureCopy>& copy : copies) copy.lock()->LetGoOfLevelsIdleSince(cutoff);
}

// The list only grows and is reused by every batch; quad 1 adds 4, 5, 6, 4, 6, 7. The pointer
// holds until the next growth.
const int* Renderer::IndicesFor(size_t quads) {
  for (size_t quad = indices.size() / kIndicesPerQuad; quad < quads; ++quad) {
    for (const int corner : kCornersOfTwoTriangles) {
      indices.push_back(static_cast<int>(4 * quad) + corner);
    }
  }
  return indices.data();
}

}  // namespace desktop
