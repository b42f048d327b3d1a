#include "desktop/picture.h"

#include <SDL_image.h>

#include <mutex>

namespace desktop {
namespace {

using Stream = Owned<SDL_RWops, SDL_RWclose>;

constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

/// The library would load its decoder on first use, which is not safe from several threads.
void LoadDecoder() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

std::string BigEndian(int number) {
  const uint32_t bytes = SDL_SwapBE32(number);
  return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
}

}  // namespace

Picture DecodePng(std::string_view png) {
  LoadDecoder();
  const Stream stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
  return Picture(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
}

std::string EncodePng(SDL_Surface& picture) {
  LoadDecoder();
  // Even noise does not grow to twice its size.
  std::string png(2 * picture.h * picture.pitch + 1024, '\0');
  const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
  png.resize(IMG_SavePNG_RW(&picture, stream.get(), 0) == 0 ? SDL_RWtell(stream.get()) : 0);
  return png;
}

bool IsPngOfSize(std::string_view png, int width, int height) {
  return png.starts_with(std::string(kPngOpening) + BigEndian(width) + BigEndian(height));
}

}  // namespace desktop
