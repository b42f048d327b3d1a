/*
 * Passes the game's requests on to SDL when there is a window; without one they are dropped,
 * except that copied text is still remembered. Screenshots work either way: the stage is turned
 * into a draw list, which a renderer on the window, or on an offscreen one, captures as a PNG.
 */
#include "desktop/desktop_host.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "base/files.h"
#include "base/log.h"
#include "data/url_constants.h"
#include "desktop/picture.h"
#include "desktop/renderer.h"
#include "toolkit/stage.h"

namespace desktop {
namespace {

/// The input method lists its candidates below this many units of the field.
constexpr float kFieldHeight = 56;

}  // namespace

engine::DeviceInfo DesktopHost::Device() const {
  utsname system{};
  uname(&system);
  // The name stays "none" when there is no window to ask.
  SDL_RendererInfo graphics{.name = "none"};
  if (window) SDL_GetRendererInfo(window->Context(), &graphics);
  return {deviceId, fmt::format("{} {}", system.sysname, system.release),
          fmt::format("PC {}", system.machine), graphics.name};
}

void DesktopHost::OpenUrl(const std::string& url) {
  if (window && SDL_OpenURL(data::UrlConstants::ForBrowser(url).c_str()) != 0) {
    base::LogWarning("cannot open an address: {}", SDL_GetError());
  }
}

void DesktopHost::KeepScreenAwake(bool awake) {
  if (window) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::SetClipboard(const std::string& text) {
  // Kept even without a window, so that `Copied` works in a headless run.
  copied = text;
  if (window) SDL_SetClipboardText(text.c_str());
}

void DesktopHost::StartTextInput(float x, float y) {
  if (!window) return;
  // SDL wants window pixels: at 2 pixels per unit the 56 units become 112. Screen y grows upwards,
  // so the lower edge is at y - height.
  const float height = kFieldHeight * engine::Screen::Current().PixelsPerUnit();
  const glm::ivec2 top = window->FromScreen({x, y}), bottom = window->FromScreen({x, y - height});
  const SDL_Rect field{top.x, top.y, 1, bottom.y - top.y};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&field);
}

void DesktopHost::StopTextInput() {
  if (window) SDL_StopTextInput();
}

bool DesktopHost::CaptureScreen(const std::string& path) {
  try {
    // Drawing may throw where writing returns false; the caller sees false for both.
    return base::WriteFile(path, DrawFrame());
  } catch (const std::runtime_error& failure) {
    base::LogError("cannot capture the screen: {}", failure.what());
    return false;
  }
}

bool DesktopHost::IsPicture(std::string_view png, int width, int height) const {
  return IsPngOfSize(png, width, height) && DecodePng(png);
}

std::string DesktopHost::DrawFrame() {
  // Opened at the first capture without a window and kept for later ones.
  if (!window && !offscreen) offscreen = Window::OpenOffscreen();
  engine::DrawList list;
  toolkit::BuildDrawList(list);
  const engine::Screen& screen = engine::Screen::Current();
  return Renderer(window ? window : offscreen).Capture(list, screen.width, screen.height);
}

}  // namespace desktop
