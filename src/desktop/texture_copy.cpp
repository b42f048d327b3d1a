/*
 * Keeps SDL textures in step with the engine's textures, level by level. `Request` decodes a level
 * on another thread, and `Get` later uploads the result through the window's renderer, or lends a
 * neighbouring level meanwhile. `settled` marks a level whose outcome is final, even if that is a
 * failure, until `LetGoOfLevelsIdleSince` resets it. Pages of characters take another path: one
 * blank texture is made at construction, and new ink is patched into it.
 */
#include "desktop/texture_copy.h"

#include <utility>

#include "base/log.h"
#include "desktop/background.h"

namespace desktop {
namespace {

/// The order in which a PNG is decoded, so that a page is not copied on its way to the device.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
/// Times a coverage, this gives premultiplied white.
constexpr uint32_t kEveryChannel = 0x01010101;

// Scales the colours by their alpha, as `PremultipliedBlend` expects. A red of 200 with an alpha
// of 128 becomes 200 * 128 / 255 = 100. The conversion comes first because the loop relies on four
// bytes a pixel with alpha last.
Picture DecodePremultiplied(const std::function<std::string()>& read) {
  Picture picture = DecodePng(read());
  if (picture && picture->format->format != kFormat) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), kFormat, 0));
  }
  if (!picture) return nullptr;
  auto* pixel = static_cast<uint8_t*>(picture->pixels);
  for (const uint8_t* end = pixel + picture->h * picture->pitch; pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * alpha / 255;
  }
  return picture;
}

// Source plus destination times (1 - source alpha), for colour and alpha alike. The source is not
// multiplied by its alpha here, because decoding has done so.
SDL_BlendMode PremultipliedBlend() {
  constexpr SDL_BlendFactor kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// There is at least one level, so a page of characters has `levels[0]` to hold its texture.
TextureCopy::TextureCopy(const engine::Texture& texture, std::shared_ptr<Window> window)
    : window(std::move(window)), levels(std::max<size_t>(texture.levels.size(), 1)) {
  if (!GlyphPage::Of(texture)) return;
  patched = true;
  // A new surface is zeroed, so the page starts fully transparent.
  const Picture blank(SDL_CreateRGBSurfaceWithFormat(0, texture.width, texture.height, 0, kFormat));
  levels[0] = {.texture = Upload(*blank), .settled = true};
}

TextureCopy& TextureCopy::Of(const engine::Texture& texture, const std::shared_ptr<Window>& window,
                             std::shared_ptr<TextureCopy>* made) {
  // Made on first use and kept in the texture itself. `made` is left untouched when a copy already
  // exists.
  if (!texture.uploaded) {
    auto copy = std::make_shared<TextureCopy>(texture, window);
    if (made) *made = copy;
    texture.uploaded = std::move(copy);
  }
  return *static_cast<TextureCopy*>(texture.uploaded.get());
}

bool TextureCopy::Holds(const engine::Texture& texture, int level) {
  if (const GlyphPage* page = GlyphPage::Of(texture)) return page->fresh.empty();
  const auto* copy = static_cast<const TextureCopy*>(texture.uploaded.get());
  // An unreadable level counts as held too: there is nothing more to wait for.
  return copy && copy->levels.at(level).settled;
}

void TextureCopy::Request(const engine::Texture& texture, int level) {
  Level& wanted = levels.at(level);
  if (wanted.settled || wanted.decoding.valid()) return;
  // The task takes its own copy of the reader, so it does not refer to `texture` while it runs.
  wanted.decoding =
      InBackground([read = texture.levels[level]] { return DecodePremultiplied(read); });
}

// Unless the level is settled, `Request` must have been called for it, since the future is read
// here.
SDL_Texture* TextureCopy::Get(const engine::Texture& texture, int level, bool allowStandIn,
                              FrameTime now) {
  if (const GlyphPage* page = GlyphPage::Of(texture)) return Patched(*page);
  Level& wanted = levels[level];
  wanted.lastDrawn = now;
  if (wanted.settled) return wanted.texture.get();
  if (allowStandIn && !IsReady(wanted.decoding)) {
    if (const int standIn = Nearest(level); standIn >= 0) {
      levels[standIn].lastDrawn = now;
      return levels[standIn].texture.get();
    }
  }
  // Set before the outcome is known: `get` empties the future, so a failed level must not come
  // this way again.
  wanted.settled = true;
  if (const Picture picture = wanted.decoding.get()) {
    wanted.texture = Upload(*picture);
    if (wanted.texture) wanted.bytes = size_t{4} * picture->w * picture->h;
  } else {
    base::LogError("a picture of {} x {} cannot be read", texture.width, texture.height);
  }
  return wanted.texture.get();
}

DeviceTexture TextureCopy::Upload(const SDL_Surface& picture) const {
  DeviceTexture texture(SDL_CreateTexture(window->Context(), kFormat, SDL_TEXTUREACCESS_STATIC,
                                          picture.w, picture.h));
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch) != 0) {
    base::LogError("the graphics device refuses a picture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* TextureCopy::Patched(const GlyphPage& page) {
  SDL_Texture* texture = levels[0].texture.get();
  // Taking the list empties it, so each piece of ink is uploaded once.
  for (const auto& [x, y, ink] : std::exchange(page.fresh, {})) {
    std::vector<uint32_t> pixels(ink.coverage.begin(), ink.coverage.end());
    // Spreads the coverage over four bytes: 0x80 becomes 0x80808080, which reads the same in any
    // byte order.
    for (uint32_t& pixel : pixels) pixel *= kEveryChannel;
    const SDL_Rect place{x, y, ink.width, ink.height};
    SDL_UpdateTexture(texture, &place, pixels.data(), ink.width * sizeof(uint32_t));
  }
  return texture;
}

void TextureCopy::LetGoOfLevelsIdleSince(FrameTime cutoff) {
  if (patched) return;
  for (Level& level : levels) {
    // A decoding that is still running is left to finish, rather than waited for.
    const bool idle =
        level.lastDrawn < cutoff && (!level.decoding.valid() || IsReady(level.decoding));
    // Clears `settled` as well, so that a later `Request` decodes the level anew.
    if (idle) level = {};
  }
}

size_t TextureCopy::Bytes() const {
  size_t bytes = 0;
  for (const Level& level : levels) bytes += level.bytes;
  return bytes;
}

// Looks outwards, trying the lower index first at equal distance. Of four levels, level 1 tries 0,
// 2 and then 3.
int TextureCopy::Nearest(int level) const {
  for (int distance = 1; distance < std::ssize(levels); ++distance) {
    for (const int other : {level - distance, level + distance}) {
      if (other < 0 || other >= std::ssize(levels)) continue;
      if (levels[other].texture) return other;
    }
  }
  return -1;
}

}  // namespace desktop
