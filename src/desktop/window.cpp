/*
 * Opens an SDL window with its renderer, on the player's display or offscreen, and converts
 * between window points and the game's screen. Hints are set before the constructor starts the
 * video subsystem, because the driver is chosen then. `Create` makes the window and renderer, with
 * a second attempt on X11, and the destructor undoes it all. The conversions are worked out from
 * the window's current size at each call, so a resize needs no bookkeeping here.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/files.h"
#include "desktop/picture.h"

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded, or what its globals point to would be reported as leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace desktop {
namespace {

using engine::Vec2;

constexpr char kTitle[] = "コルカ NAVELO";
// The default screen, whose shape the viewport keeps and whose size caps the first window.
constexpr engine::Screen kRoot;
/// Leaves room for the title bar and some air.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestFraction = 4;

// Call it directly after the failing SDL call, while `SDL_GetError` still describes that failure.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, the library would settle for a window that nobody can see.
void ChooseVideoDriver() {
  const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!x11 && !wayland && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  // On X11, EGL has a context ready sooner than GLX, which first makes one of its own to learn what
  // the driver can do.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
}

Viewport FirstSize() {
  // Preset to the root's size, which serves if the display's bounds cannot be had.
  SDL_Rect usable{0, 0, kRoot.width, kRoot.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  return Viewport::Letterboxed(std::min<int>(usable.w * kShareOfDisplay, kRoot.width),
                               std::min<int>(usable.h * kShareOfDisplay, kRoot.height));
}

}  // namespace

// If the root were 1200 x 800, a window of 1000 x 1000 would get a width of min(1000, 1500) =
// 1000, a height of 666 and a top margin of 167. Neither side drops below 1, even for an empty
// window.
Viewport Viewport::Letterboxed(int windowWidth, int windowHeight) {
  const int width = std::max(std::min(windowWidth, windowHeight * kRoot.width / kRoot.height), 1);
  const int height = std::max(width * kRoot.height / kRoot.width, 1);
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

std::shared_ptr<Window> Window::Open() {
  ChooseVideoDriver();
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole as `SDL_TEXTEDITING_EXT`, which `WindowInput` handles.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  const std::shared_ptr<Window> opened(new Window);
  const Viewport size = FirstSize();
  opened->Create(size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                 SDL_RENDERER_PRESENTVSYNC);
  SDL_SetWindowMinimumSize(opened->window, kRoot.width / kSmallestFraction,
                           kRoot.height / kSmallestFraction);
  const Picture icon = DecodePng(base::ReadFile(base::AssetFolder() + "/icon.png").value_or(""));
  if (icon) SDL_SetWindowIcon(opened->window, icon.get());
  // SDL may switch text input on by itself when video starts; it should be on only while a field
  // wants it.
  SDL_StopTextInput();
  // The window was created hidden, so it appears with its icon and minimum size in place.
  SDL_ShowWindow(opened->window);
  return opened;
}

std::shared_ptr<Window> Window::OpenOffscreen() {
  // The override priority wins over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const std::shared_ptr<Window> opened(new Window);
  // Both hints matter only while the subsystem starts; resetting them keeps them from affecting a
  // later window.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  opened->Create(1, 1, 0, 0);
  return opened;
}

Window::Window() {
  // When this throws, the destructor does not run, so a failed start is not matched by a quit.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
}

Window::~Window() {
  // The renderer draws into the window, so it goes first, and the subsystem goes last.
  if (context) SDL_DestroyRenderer(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Create(int width, int height, unsigned windowFlags, unsigned contextFlags) {
  if (TryToCreate(width, height, windowFlags, contextFlags)) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "x11" &&
      SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
    // On X11 without EGL, the display is opened again for GLX, whatever the environment asked for.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "0", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    if (TryToCreate(width, height, windowFlags, contextFlags)) return;
  }
  Fail("cannot draw with OpenGL in a window");
}

bool Window::TryToCreate(int width, int height, unsigned windowFlags, unsigned contextFlags) {
  window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            windowFlags | SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  // The library's own software renderer cannot blend premultiplied colours; Mesa's can.
  if (window) context = SDL_CreateRenderer(window, -1, contextFlags | SDL_RENDERER_ACCELERATED);
  // Nulling the pointer lets `Create` try again and keeps the destructor from destroying the
  // window twice.
  if (!context && window) SDL_DestroyWindow(std::exchange(window, nullptr));
  return context;
}

Viewport Window::GetViewport() const {
  const Vec2 size = PixelSize();
  return Viewport::Letterboxed(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Points become pixels first, as the viewport is in pixels. The y axis is flipped to run up from
// the viewport's bottom: with a top of 50 and a height of 600, pixel row 650 becomes 0 and row 50
// becomes 600.
Vec2 Window::ToScreen(Vec2 point) const {
  const Viewport viewport = GetViewport();
  const Vec2 pixel = point * PixelsPerPoint();
  return {pixel.x - viewport.x, viewport.y + viewport.height - pixel.y};
}

// The inverse of `ToScreen`, so the two must change together.
Vec2 Window::FromScreen(Vec2 pixel) const {
  const Viewport viewport = GetViewport();
  return Vec2{pixel.x + viewport.x, viewport.y + viewport.height - pixel.y} / PixelsPerPoint();
}

Vec2 Window::PixelSize() const {
  int width = 1, height = 1;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  return {width, height};
}

Vec2 Window::PixelsPerPoint() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window, &width, &height);
  // On a high-density display, 1600 pixels across 800 points give 2.
  return PixelSize() / Vec2{width, height};
}

}  // namespace desktop
