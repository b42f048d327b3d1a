/*
 * Sends each line to a stderr console shared by all threads, then to the handlers registered on
 * the calling thread. The switch and the console level are atomics that any thread may change,
 * while the list of listeners is thread-local and so needs no lock.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <vector>

namespace base {
namespace {

std::atomic<bool> debugLog = false;
std::atomic<LogLevel> consoleLevel = LogLevel::Debug;
// Points into live `LogListener` objects, so each must stay where it is and be destroyed on the
// thread that made it: the destructor searches only its own thread's list.
thread_local std::vector<const LogListener::Handler*> listeners;

spdlog::logger MakeConsole() {
  spdlog::logger console("koikoi", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  console.set_pattern("%H:%M:%S.%e %l: %v");
  console.set_level(spdlog::level::debug);
  return console;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::err};
  // Built by the first line logged; the language makes that safe when threads race.
  static spdlog::logger console = MakeConsole();
  if (level >= consoleLevel) console.log(kLevels[static_cast<int>(level)], text);
  for (const auto* handler : listeners) (*handler)(level, text);
}

void SetDebugLog(bool on) { debugLog = on; }
bool IsDebugLog() { return debugLog; }
void SetConsoleLogLevel(LogLevel level) { consoleLevel = level; }

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  listeners.push_back(&this->handler);
}

LogListener::~LogListener() { std::erase(listeners, &handler); }

}  // namespace base
