#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace base {

/// `Error` and `Exception` mean a fault of the program or its assets, and fail every journey test.
/// Trouble that comes from outside and is handled (a server that is down) is a `Warning`.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// Writes one line to stderr and tells the listeners.
void Log(LogLevel level, std::string_view text);

/// Debug lines are dropped unless this is on.
void SetDebugLog(bool on);
bool IsDebugLog();

/// Lines below this level reach only the listeners.
void SetConsoleLogLevel(LogLevel level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsDebugLog()) Log(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears the lines logged on its own thread for as long as it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler handler;
};

}  // namespace base
