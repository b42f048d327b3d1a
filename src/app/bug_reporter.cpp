/*
 * Catches a logged error in `BugReporter` and keeps a report of it through `MyBugReporterManager`.
 * The log listener fills `logBuffer`, and a full buffer turns away later errors. The manager polls
 * that buffer on each step, adds device, screen and scene, and stores the result in the
 * preferences. A stored report blocks the next one until `ClearLog` empties buffer, counter and
 * preferences together.
 */
#include "app/bug_reporter.h"

#include "base/files.h"
#include "base/settings.h"
#include "base/stack_trace.h"
#include "device/plugin_utility.h"
#include "device/util_lib.h"
#include "engine/machine.h"
#include "engine/scenes.h"
#include "engine/screen.h"

namespace app {
namespace {

constexpr char kReportKey[] = "BugReporte";
constexpr char kMailIntroduction[] =
    "\n可能であれば、ここに詳細を書いてください。"
    "\n可能であれば、スクリーンショットを添付してください。"
    "\n===========================";

engine::Preferences& Store() { return engine::Provided<engine::Preferences>(); }

std::string Report(std::string_view error) {
  const engine::DeviceInfo device = engine::Provided<engine::Host>().Device();
  const engine::Screen& screen = engine::Screen::Current();
  // Screen sizes come in pairs of actual and root size: a width of 1080 over a root width of 720
  // prints as [1080/720].
  return fmt::format("[{}][{}][{}][{}][{}/{}][{}/{}]\n{}/Scene:{}\n{}",
                     device::PluginUtility::BundleVersion(), device.operatingSystem, device.model,
                     device.graphicsDevice, screen.width, screen.rootWidth, screen.height,
                     screen.rootHeight, engine::Provided<engine::Clock>().LocalNow().ToString(),
                     engine::ActiveScene().name, error);
}

}  // namespace

void BugReporter::WhenCreated() { engine::BecomeInstance(*this); }

void BugReporter::WhenEnabled() {
  // An exception is logged where it is caught, so its trace ends there.
  listener.emplace([this](base::LogLevel type, std::string_view text) {
    if (Wants(type)) HandleLog(text, base::StackTrace(), type);
  });
}

void BugReporter::WhenStarted() {
  // Starts with an empty buffer, so an error caught between enabling and this point is dropped. A
  // missing file reads as empty and is not written.
  logBuffer.clear();
  if (!Load().empty()) ClearBugReport();
}

void BugReporter::HandleLog(std::string_view logString, std::string_view stackTrace,
                            base::LogLevel type) {
  // The listener has tested this already, but the method is public and must not overwrite the
  // first error for other callers.
  if (!Wants(type)) return;
  logBuffer = fmt::format("{}:{}\n{}", type == base::LogLevel::Error ? "Error" : "Exception",
                          logString, stackTrace);
}

void BugReporter::SendBugReport() const {
  // Mails the error in the buffer, not the report that the manager keeps from an earlier run.
  if (logBuffer.empty()) return;
  const engine::DeviceInfo device = engine::Provided<engine::Host>().Device();
  device::UtilLib::MailTo(sendAddress(), sendSubject,
                          fmt::format("{}\n{} {}\n{}", kMailIntroduction, device.model,
                                      device.graphicsDevice, logBuffer));
}

void BugReporter::ClearBugReport() {
  logBuffer.clear();
  Save("");
}

std::string BugReporter::sendAddress() { return engine::Settings().bugReportAddress; }
std::string BugReporter::savePath() { return engine::DataFolder() + "/bugReport.txt"; }
std::string BugReporter::Load() { return base::ReadFile(savePath()).value_or(""); }
void BugReporter::Save(std::string_view text) { base::WriteFile(savePath(), text); }

MyBugReporterManager& MyBugReporterManager::instance() {
  return engine::Service<MyBugReporterManager>("MyBugReporterManager");
}

void MyBugReporterManager::WhenCreated() {
  bugReporter = GetNode().GetOrAdd<BugReporter>();
  sendData = Store().Get(kReportKey);
  // A report from an earlier run counts as one caught now, which keeps `EachStep` from replacing
  // it.
  if (ExistErrorLog()) stackCounter = 1;
}

void MyBugReporterManager::EachStep() {
  if (stackCounter != 0 || !bugReporter || bugReporter->logBuffer.empty()) return;
  sendData = Report(bugReporter->logBuffer);
  ++stackCounter;
  // Reaches the disk with the next save of any record.
  Store().Set(kReportKey, sendData);
}

void MyBugReporterManager::ClearLog() {
  sendData.clear();
  if (!bugReporter) return;
  bugReporter->ClearBugReport();
  // Goes with the emptied buffer: a counter of 0 beside a full buffer would store the same error
  // again on the next step.
  stackCounter = 0;
  Store().Delete(kReportKey);
  // Written out at once, so that the cleared report does not return at the next launch.
  Store().Flush();
}

}  // namespace app
