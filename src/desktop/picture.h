#pragma once

#include <SDL_surface.h>

#include <string>
#include <string_view>

#include "desktop/owned.h"

namespace desktop {

/// Pixels in main memory.
using Picture = Owned<SDL_Surface, SDL_FreeSurface>;

/// Null unless the bytes are a whole PNG.
Picture DecodePng(std::string_view png);
/// Empty on failure.
std::string EncodePng(SDL_Surface& picture);
/// Looks at the header alone, so that a huge picture is refused before it takes any memory.
bool IsPngOfSize(std::string_view png, int width, int height);

}  // namespace desktop
