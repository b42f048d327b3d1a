/*
 * Drives the game through a line-based text protocol. Serve splits each line into a command name
 * and its argument, and Answer looks the name up in kCommands and runs the entry with a Call,
 * through which it reaches the driver and the answer. Parsing helpers throw a Refusal for bad
 * input, and Answer turns exceptions from a command into an error reply, so the loop goes on.
 * Replies also carry the scene, the frame and the error count as they stand after the command.
 */
#include "driver/protocol.h"

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "base/text.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kMaxWaitSeconds = 1e6;
constexpr double kMaxClockSeconds = 1e11;
constexpr double kMaxCoordinate = 1e6;

/// One command under way: the rest of its line, and the answer that it may add to.
struct Call {
  Driver& driver;
  std::string_view argument;
  Json& answer;

  std::string Text() const {
    if (argument.empty()) throw Refusal("an argument is missing");
    return std::string(argument);
  }
};

/// The first word, and all that follows the blank after it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Only one blank is dropped: "tap 10 20" gives "tap" and "10 20", while "type" followed by two
  // blanks and "a" keeps one blank before the "a". Without a blank, the second part is empty.
  const size_t blank = text.find(' ');
  return {text.substr(0, blank), blank == text.npos ? "" : text.substr(blank + 1)};
}

double ToNumber(std::string_view text, double least, double most) {
  const auto number = base::ParseNumber<double>(base::Trim(text));
  // NaN fails both comparisons and is therefore refused like a number out of range.
  if (number && *number >= least && *number <= most) return *number;
  throw Refusal(fmt::format("'{}' is not a number from {} to {}", text, least, most));
}

engine::Vec2 ToPoint(std::string_view text) {
  const auto [x, y] = SplitWord(text);
  return {ToNumber(x, -kMaxCoordinate, kMaxCoordinate),
          ToNumber(y, -kMaxCoordinate, kMaxCoordinate)};
}

Key ToKey(std::string_view name) {
  if (name == "back") return Key::Back;
  if (name == "enter") return Key::Enter;
  if (name == "backspace") return Key::Backspace;
  throw Refusal(fmt::format("there is no key '{}'", name));
}

void MoveClock(const Call& call) {
  const std::chrono::duration<double> span(
      ToNumber(call.argument, -kMaxClockSeconds, kMaxClockSeconds));
  // Negative spans are allowed here, unlike in `wait`. The span is rounded to the nearest tick,
  // not cut off.
  call.driver.MoveClock(std::chrono::round<base::Ticks>(span));
}

// Three decimals hide the noise of widening a float: 0.1f becomes about 0.1000000015 as a double,
// is scaled to 100.0000015, rounded to 100 and written as 0.1.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

void AnswerWidgets(const Call& call) {
  // An ordered_json object keeps its members in a vector, so `list` must not be used after another
  // member has been added to the answer. Likewise `entry` holds only until the next emplace_back.
  Json& list = call.answer["widgets"] = Json::array();
  for (const WidgetInfo& widget : call.driver.Widgets()) {
    Json& entry = list.emplace_back();
    entry["path"] = widget.path;
    entry["x"] = Rounded(widget.centre.x);
    entry["y"] = Rounded(widget.centre.y);
    entry["w"] = Rounded(widget.size.x);
    entry["h"] = Rounded(widget.size.y);
    entry["alpha"] = Rounded(widget.alpha);
    entry["touchable"] = widget.touchable;
    if (widget.sprite) entry["sprite"] = *widget.sprite;
    if (widget.text) entry["text"] = *widget.text;
    if (widget.message) entry["message"] = *widget.message;
  }
}

void AnswerEvents(const Call& call) {
  Json& list = call.answer["events"] = Json::array();
  for (const Event& event : call.driver.TakeEvents()) {
    // Two pairs that each start with a string make one JSON object, not nested arrays.
    list.push_back({{"kind", event.kind}, {"name", event.name}});
  }
}

struct Command {
  std::string_view name;
  // A plain function pointer lets the table be constexpr, so the lambdas in it cannot capture
  // anything and get their state through the Call.
  void (*run)(const Call&);
};

// Names must match exactly. `quit` does nothing here because Serve ends the loop once it has been
// answered.
constexpr Command kCommands[] = {
    {"wait", [](const Call& c) { c.driver.Wait(ToNumber(c.argument, 0, kMaxWaitSeconds)); }},
    {"tap", [](const Call& c) { c.driver.Tap(ToPoint(c.argument)); }},
    {"down", [](const Call& c) { c.driver.Down(ToPoint(c.argument)); }},
    {"move", [](const Call& c) { c.driver.Move(ToPoint(c.argument)); }},
    {"up", [](const Call& c) { c.driver.Up(ToPoint(c.argument)); }},
    {"press", [](const Call& c) { c.driver.Press(c.Text()); }},
    {"type", [](const Call& c) { c.driver.Type(c.Text()); }},
    {"key", [](const Call& c) { c.driver.PressKey(ToKey(c.argument)); }},
    {"pause", [](const Call& c) { c.driver.Pause(); }},
    {"resume", [](const Call& c) { c.driver.Resume(); }},
    {"clock", MoveClock},
    {"ui", AnswerWidgets},
    {"events", AnswerEvents},
    {"shot", [](const Call& c) { c.driver.Shot(c.Text()); }},
    {"quit", [](const Call&) {}},
};

std::string Answer(Driver& driver, std::string_view name, std::string_view argument) {
  Json answer{{"ok", true}};
  try {
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
      throw Refusal(fmt::format("there is no command '{}'", name));
    // Blanks are part of what is typed.
    command->run({driver, name == "type" ? argument : base::Trim(argument), answer});
  } catch (const std::exception& failure) {
    // Overwriting "ok" keeps it first in the reply. Whatever the command had added before it
    // failed stays in the answer.
    answer["ok"] = false;
    answer["error"] = failure.what();
  }
  answer["scene"] = driver.Scene();
  answer["frame"] = driver.Frame();
  answer["errors"] = driver.Errors().size();
  // An indent of -1 keeps the reply on one line, and line breaks inside strings are escaped.
  // Invalid UTF-8 is replaced, where the default handler would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Serve(Driver& driver, std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    // With CRLF input the carriage return would otherwise stick to the last word, and "quit" would
    // not be recognised.
    if (line.ends_with('\r')) line.pop_back();
    const auto [name, argument] = SplitWord(line);
    // The flush lets a client that waits for each reply see it at once. An empty line is answered
    // too, with an error about the command ''.
    out << Answer(driver, name, argument) << '\n' << std::flush;
    if (name == "quit") return;
  }
}

}  // namespace driver
