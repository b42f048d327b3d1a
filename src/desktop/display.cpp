#include "desktop/display.h"

#include <utility>

#include "toolkit/stage.h"

namespace desktop {

bool Display::Refresh() {
  toolkit::BuildDrawList(next);
  // Equal lists are not enough: a new texture may have come to lie at an old one's address.
  if (valid && next == shown && Renderer::IsUpToDate(next)) return false;
  renderer.Present(next);
  std::swap(next, shown);
  valid = true;
  return true;
}

}  // namespace desktop
