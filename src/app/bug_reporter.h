#pragma once

#include <optional>
#include <string>

#include "base/log.h"
#include "engine/component.h"

namespace app {

/// Catches the first error that is logged.
class BugReporter final : public engine::Component {
 public:
  static constexpr char sendSubject[] = "[コルカNAVELO]バグレポ";

  void HandleLog(std::string_view logString, std::string_view stackTrace, base::LogLevel type);
  /// Opens a mail with the caught error, when there is one.
  void SendBugReport() const;
  /// Empties the buffer and the file.
  void ClearBugReport();

  static std::string sendAddress();
  static std::string savePath();
  static std::string Load();
  static void Save(std::string_view text);

  /// Empty until an error is caught.
  std::string logBuffer;

 private:
  bool Wants(base::LogLevel type) const {
    return type >= base::LogLevel::Error && logBuffer.empty();
  }
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenStarted() override;
  void WhenDisabled() override { listener.reset(); }

  std::optional<base::LogListener> listener;
};

/// Keeps a report of the caught error in the preferences, unless one is there already.
class MyBugReporterManager final : public engine::Component {
 public:
  static MyBugReporterManager& instance();

  bool ExistErrorLog() const { return !sendData.empty(); }
  const std::string& GetLog() const { return sendData; }
  /// Forgets the report, which makes room for the next.
  void ClearLog();

  void EachStep() override;

 private:
  void WhenCreated() override;

  engine::Ref<BugReporter> bugReporter;
  std::string sendData;
  int stackCounter = 0;
};

}  // namespace app
