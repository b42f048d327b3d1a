/*
 * Sets up, steps and tears down one launch, and gives the rest of the engine access to it through
 * the `current` pointer. Services sit in two lists: `slots` finds them by a number for each type,
 * and `kept` owns them in order of creation. A step advances the frame count first, then delivers
 * network results and input, and then hands over to the world.
 */
#include "engine/runtime.h"

#include <stdexcept>

#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "engine/guard.h"
#include "engine/input.h"
#include "engine/machine.h"
#include "engine/world.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(const base::Settings& settings, std::string dataFolder, uint32_t seed)
    : settings(std::make_unique<base::Settings>(settings)),
      dataFolder(std::move(dataFolder)),
      random(seed),
      world(std::make_unique<World>()) {
  // Throwing here leaves `current` with the Runtime that is running, as the destructor of a
  // half-built object does not run.
  if (current) throw std::logic_error("another Runtime is still running");
  current = this;
  base::SetDebugLog(settings.debugBuild);
}

Runtime::~Runtime() {
  world->Close();
  world.reset();
  // Newest first, so that the machine's services outlive what was built on them.
  while (!kept.empty()) kept.pop_back();
  // Cleared last, because destructors of nodes and services may still call `Current()`.
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no Runtime is running");
  return *current;
}

void Runtime::Step() {
  ++frame;
  // `Find` does not create the service, so a launch without one skips the poll.
  if (Http* http = Find<Http>()) Guarded([http] { http->Poll(); });
  Singleton<Input>().Deliver();
  world->Step();
}

void Runtime::SetPaused(bool paused) { world->NotifyPause(paused); }

size_t Runtime::NewKey() {
  // Numbers are shared by all launches of the process. If a new launch first keeps key 5, `slots`
  // grows to six entries and 0 to 4 stay null.
  static size_t keys = 0;
  return keys++;
}

void Runtime::Keep(size_t key, std::shared_ptr<void> object) {
  if (key >= slots.size()) slots.resize(key + 1);
  slots[key] = object.get();
  // Replacing a service changes only its slot; the former object lives on here, so references to
  // it stay valid.
  kept.push_back(std::move(object));
}

void ThrowNotProvided() { throw std::logic_error("a service of the machine was not provided"); }

bool IsDebugBuild() { return Settings().debugBuild; }

void ReportOutput(std::string_view kind, std::string_view name) {
  if (const auto& listener = Runtime::Current().onOutput) listener(kind, name);
}

void Quit() {
  // Only reports and sets a flag; the current step runs to its end.
  ReportOutput("quit", "");
  Runtime::Current().quitRequested = true;
}

void OpenUrl(std::string_view url) {
  const std::string address = base::ReplaceAll(url, " ", "%20");
  ReportOutput("url", address);
  Provided<Host>().OpenUrl(address);
}

void Vibrate() { ReportOutput("vibrate", ""); }

}  // namespace engine
