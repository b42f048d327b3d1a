#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "desktop/clocks.h"
#include "desktop/game.h"
#include "driver/inspection.h"
#include "engine/input.h"

namespace driver {

struct Options : desktop::LaunchOptions {
  /// The screen, in pixels.
  int width = 640, height = 1136;
  /// What the wall clock reads at the launch, in UTC; the machine's time when empty.
  std::optional<base::DateTime> startTime;
};

/// Something that left the game; see `engine::ReportOutput`.
struct Event {
  std::string kind, name;

  bool operator==(const Event&) const = default;
};

/// The driver cannot do what it was asked, and says why.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Key { Back, Enter, Backspace };

/// Runs the real game without a window or a sound device, on a virtual clock, as fast as it can.
/// Positions are in root units. While it lives its runtime is the current one, so a test can also
/// call the game's code directly.
class Driver {
 public:
  /// How many seconds of play the waits allow unless told otherwise.
  static constexpr float kPatience = 30;

  /// Returns with the first scene loaded and started. Throws as `desktop::Game` does.
  explicit Driver(const Options& options);

  /// Steps keep to real time only while a transfer over a socket runs. None follows a quit.
  void Step(int count = 1);
  void Wait(float seconds);
  /// Tests at once and after every step; false when the time is up.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
  /// These three refuse when the time is up.
  void WaitForScene(std::string_view name, float seconds = kPatience);
  void WaitForText(std::string_view part, float seconds = kPatience);
  /// Presses as soon as the widget can be reached and has stopped moving.
  void WaitAndPress(std::string_view name, float seconds = kPatience);

  /// Each finger or key event takes one step.
  void Down(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Up(engine::Vec2 point);
  void Tap(engine::Vec2 point);
  /// Down, that many even moves, up.
  void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
  /// Taps what `AimAt` finds, through real hit testing; refuses with the obstacle.
  void Press(std::string_view name);
  bool CanPress(std::string_view name) const { return AimAt(name).point.has_value(); }
  void Type(std::string text);
  void PressKey(Key key);

  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  /// Moves the wall clock of the game and of the embedded backend.
  void MoveClock(base::Ticks span) { clock->Move(span); }
  base::DateTime UtcNow() const { return clock->UtcNow(); }

  std::string Scene() const;
  int64_t Frame() const { return game.runtime.frame; }
  bool HasQuit() const { return game.runtime.quitRequested; }
  std::vector<WidgetInfo> Widgets() const { return ListWidgets(); }
  /// The frontmost of `Widgets()` whose path ends in these whole names.
  std::optional<WidgetInfo> Find(std::string_view pathEnd) const;
  /// The text of that widget; refuses when it is not on the screen.
  std::string TextOf(std::string_view pathEnd) const;
  /// What the labels on the screen say, back to front.
  std::vector<std::string> Texts() const;
  bool ShowsText(std::string_view part) const;
  bool ShowsSprite(std::string_view name) const;

  /// What has left the game since the last call.
  std::vector<Event> TakeEvents();
  /// The error-level lines of the log so far.
  const std::vector<std::string>& Errors() const { return errors; }
  const std::string& Clipboard() const { return game.host->Copied(); }
  /// Draws the frame into a PNG file.
  void Shot(const std::string& file);

 private:
  void Send(engine::InputEvent event);
  void SendFinger(engine::InputEvent::Kind kind, engine::Vec2 point);
  void SetPaused(bool on);
  [[noreturn]] void GiveUp(std::string_view reason) const;

  std::vector<std::string> errors;
  std::vector<Event> events;
  bool paused = false;
  const base::LogListener listener;
  const std::shared_ptr<desktop::VirtualClock> clock;
  desktop::Game game;
};

}  // namespace driver
