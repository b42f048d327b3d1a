#include "desktop/window_loop.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "desktop/clocks.h"
#include "desktop/display.h"
#include "desktop/window_input.h"
#include "engine/guard.h"
#include "engine/scenes.h"

namespace desktop {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// After a longer stall the game carries on from where it was, instead of racing.
constexpr int kMaxStepsPerFrame = 6;
/// A screen that has stood still this long is stepped several steps at a time, until input comes.
constexpr std::chrono::seconds kDozeAfter{2};
constexpr int kStepsPerDoze = kMaxStepsPerFrame - 1;
/// Left to itself, the allocator learns to keep blocks the size of a picture after they are freed.
constexpr int kReturnBlocksFrom = 256 << 10;

engine::Screen ScreenOf(const Window& window) {
  const Viewport viewport = window.GetViewport();
  return {.width = viewport.width, .height = viewport.height};
}

class WindowLoop {
 public:
  explicit WindowLoop(Game& game) : game(game), display(game.window), input(*game.window) {}

  void Run() {
    Draw();
    base::LogInfo("the first frame is on the screen");
    // Only now, so that loading the sound library does not hold the first frame up.
    game.mixer->OpenSpeaker();
    while (!game.runtime.quitRequested) {
      if (minimised) {
        SDL_WaitEvent(nullptr);
        nextStep = Stopwatch::now();
      } else {
        // A scene that is only passed through would show as a flash.
        if (!engine::IsSceneLoadPending()) Draw();
        Sleep();
      }
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      if (!minimised) TakeDueSteps();
    }
  }

 private:
  void Draw() {
    engine::Guarded([this] {
      if (display.Refresh()) lastActivity = Stopwatch::now();
    });
  }

  void Sleep() const {
    if (nextStep - lastActivity > kDozeAfter) {
      const auto doze = nextStep + (kStepsPerDoze - 1) * kStepTime - Stopwatch::now();
      const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(doze).count();
      if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    }
    std::this_thread::sleep_until(nextStep);
  }

  void TakeDueSteps() {
    game.mixer->Poll();
    const Stopwatch::time_point now = Stopwatch::now();
    nextStep = std::max(nextStep, now - (kMaxStepsPerFrame - 1) * kStepTime);
    for (; nextStep <= now && !game.runtime.quitRequested; nextStep += kStepTime) {
      game.runtime.Step();
    }
  }

  void Handle(const SDL_Event& event) {
    lastActivity = Stopwatch::now();
    if (event.type == SDL_QUIT) {
      game.runtime.quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window.event);
    } else {
      input.Handle(event);
    }
  }

  void HandleWindowEvent(int change) {
    switch (change) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        engine::Screen::Current() = ScreenOf(*game.window);
        return display.Invalidate();
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return input.LiftFinger();
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        return SetMinimised(false);
      default:
        return;
    }
  }

  void SetMinimised(bool on) {
    if (minimised == on) return;
    minimised = on;
    input.LiftFinger();
    game.mixer->SetPaused(on);
    game.runtime.SetPaused(on);
    display.Invalidate();
  }

  Game& game;
  Display display;
  WindowInput input;
  Stopwatch::time_point nextStep = Stopwatch::now();
  Stopwatch::time_point lastActivity = nextStep;
  bool minimised = false;
};

}  // namespace

void PlayInWindow(const LaunchOptions& options) {
  mallopt(M_MMAP_THRESHOLD, kReturnBlocksFrom);
  Game game(options, Game::Mode::Windowed, std::make_shared<SystemClock>());
  game.Start(ScreenOf(*game.window));
  WindowLoop(game).Run();
}

}  // namespace desktop
