#include "driver/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/scenes.h"

namespace driver {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// A widget that moves less than this many units in a step is at rest, or only swaying.
constexpr float kRestingSpeed = 2;

int StepsIn(float seconds) {
  return static_cast<int>(std::lround(seconds * engine::kStepsPerSecond));
}

}  // namespace

Driver::Driver(const Options& options)
    : listener([this](base::LogLevel level, std::string_view text) {
        if (level >= base::LogLevel::Error) errors.emplace_back(text);
      }),
      clock(std::make_shared<desktop::VirtualClock>(
          options.startTime.value_or(base::DateTime::SystemUtcNow()))),
      game(options, desktop::Game::Mode::Headless, clock) {
  game.runtime.onOutput = [this](std::string_view kind, std::string_view name) {
    events.push_back({std::string(kind), std::string(name)});
  };
  game.Start(engine::Screen::OfSize(options.width, options.height));
}

void Driver::Step(int count) {
  for (; count > 0 && !HasQuit(); --count) {
    game.runtime.Step();
    if (game.network->IsBusy()) {
      game.network->ServeUntil(std::chrono::steady_clock::now() + desktop::kStepTime);
    }
  }
}

void Driver::Wait(float seconds) { Step(std::max(StepsIn(seconds), seconds > 0 ? 1 : 0)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (int left = StepsIn(seconds); !condition(); --left) {
    if (left <= 0 || HasQuit()) return false;
    Step();
  }
  return true;
}

void Driver::WaitForScene(std::string_view name, float seconds) {
  if (!WaitUntil([&] { return Scene() == name; }, seconds)) {
    GiveUp(fmt::format("the scene {} did not come", name));
  }
}

void Driver::WaitForText(std::string_view part, float seconds) {
  if (!WaitUntil([&] { return ShowsText(part); }, seconds)) {
    GiveUp(fmt::format("the text '{}' did not come", part));
  }
}

void Driver::WaitAndPress(std::string_view name, float seconds) {
  Aim aim;
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(aim, AimAt(name)).point;
    return before && aim.point && engine::Length({*aim.point - *before, 0}) < kRestingSpeed;
  };
  if (!WaitUntil(isAtRest, seconds)) {
    GiveUp(aim.point ? fmt::format("{} keeps moving", name) : aim.obstacle);
  }
  Tap(*aim.point);
}

void Driver::Down(Vec2 point) { SendFinger(Kind::FingerDown, point); }
void Driver::Move(Vec2 point) { SendFinger(Kind::FingerMove, point); }
void Driver::Up(Vec2 point) { SendFinger(Kind::FingerUp, point); }

void Driver::Tap(Vec2 point) {
  Down(point);
  if (!HasQuit()) Up(point);
}

void Driver::Drag(Vec2 from, Vec2 to, int moves) {
  Down(from);
  for (int move = 1; move <= moves; ++move) {
    Move(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
  }
  Up(to);
}

void Driver::Press(std::string_view name) {
  const Aim aim = AimAt(name);
  if (!aim.point) throw Refusal(aim.obstacle);
  Tap(*aim.point);
}

void Driver::Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }

void Driver::PressKey(Key key) {
  Send({key == Key::Back ? Kind::Back : key == Key::Enter ? Kind::Enter : Kind::Backspace});
}

std::string Driver::Scene() const { return engine::ActiveScene().name; }

std::optional<WidgetInfo> Driver::Find(std::string_view pathEnd) const {
  const std::string ending = fmt::format("/{}", pathEnd);
  std::optional<WidgetInfo> front;
  for (WidgetInfo& widget : Widgets()) {
    if (("/" + widget.path).ends_with(ending)) front = std::move(widget);
  }
  return front;
}

std::string Driver::TextOf(std::string_view pathEnd) const {
  const std::optional<WidgetInfo> widget = Find(pathEnd);
  if (!widget || !widget->text) GiveUp(fmt::format("no label {} shows a text", pathEnd));
  return *widget->text;
}

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (WidgetInfo& widget : Widgets()) {
    if (widget.text && widget.alpha > 0) texts.push_back(std::move(*widget.text));
  }
  return texts;
}

bool Driver::ShowsText(std::string_view part) const {
  return std::ranges::any_of(Texts(), [&](auto& text) { return text.find(part) != text.npos; });
}

bool Driver::ShowsSprite(std::string_view name) const {
  return std::ranges::any_of(Widgets(), [&](const WidgetInfo& widget) {
    return widget.sprite == name && widget.alpha > 0;
  });
}

std::vector<Event> Driver::TakeEvents() { return std::exchange(events, {}); }

void Driver::Shot(const std::string& file) {
  const std::string png = game.host->DrawFrame();
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw Refusal("cannot write " + file);
  }
}

void Driver::Send(engine::InputEvent event) {
  if (HasQuit()) throw Refusal("the game has quit");
  engine::Input::Current().Push(std::move(event));
  Step();
}

void Driver::SendFinger(Kind kind, Vec2 point) {
  Send({kind, engine::Screen::Current().ToPixel(point)});
}

void Driver::SetPaused(bool on) {
  if (std::exchange(paused, on) != on) game.runtime.SetPaused(on);
}

void Driver::GiveUp(std::string_view reason) const {
  throw Refusal(
      fmt::format("{} (the scene {} shows: {})", reason, Scene(), fmt::join(Texts(), " | ")));
}

}  // namespace driver
