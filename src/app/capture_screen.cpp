/*
 * Captures the screen to a file in the data folder and then hands that file to the gallery through
 * the device plugin. `TakeCaptureScreen` starts `Capture`, which awaits the permission request and
 * the gallery routine in turn. Each wait for an outside answer has a time limit, and `result`
 * changes from `INIT` once the outcome is known.
 */
#include "app/capture_screen.h"

#include <memory>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "data/server_data.h"
#include "device/native.h"
#include "device/plugin_utility.h"
#include "engine/machine.h"
#include "engine/scenes.h"

namespace app {
namespace {

// In seconds.
constexpr float kPermissionWait = 0.5f;
constexpr float kFileWait = 3;
constexpr float kPauseBeforeGallery = 0.3f;
constexpr float kGalleryWait = 5;

bool MayWrite() {
  return engine::Provided<device::Permissions>().IsGranted(device::kWriteStoragePermission);
}

// The limit runs from this call. The wait does not tell which of the two ended it, so callers look
// at the condition again afterwards.
engine::Until Within(float seconds, std::function<bool()> condition) {
  return {[end = engine::Now() + seconds, condition = std::move(condition)] {
    return condition() || engine::Now() > end;
  }};
}

std::string DefaultFileName() {
  const auto now = data::ServerData::instance().Now().Split();
  // Zero padding, such as 07 for a minute of 7, makes the names sort by time.
  return "SS_" +
         fmt::format(CaptureScreen::FILE_NAME_DATETIME_FORMAT, now.year, now.month, now.day,
                     now.hour, now.minute, now.second) +
         ".png";
}

}  // namespace

CaptureScreen& CaptureScreen::instance() { return engine::Service<CaptureScreen>("CaptureScreen"); }

std::string CaptureScreen::SavePath() { return engine::DataFolder() + "/"; }

void CaptureScreen::TakeCaptureScreen(std::string fileName, bool /*withScan*/) {
  // Ends a capture that still runs, so that it cannot write its `result` over that of the new one.
  StopRoutines();
  result = INIT;
  StartRoutine(Capture(SavePath() + (fileName.empty() ? DefaultFileName() : fileName)));
}

engine::Routine CaptureScreen::Capture(std::string path) {
  if (!MayWrite()) {
    co_await RequestUserPermission(device::kWriteStoragePermission);
    co_await engine::NextFrame{};
    // The permission itself decides, however the wait for the answer ended.
    if (!MayWrite()) {
      result = FAILD_PERMISSION;
      co_return;
    }
  }
  base::LogDebug("path:{}", path);
  // An old file of the same name would pass the test for a readable file before the new picture is
  // written.
  if (base::FileExists(path)) {
    base::RemovePath(path);
    co_await engine::NextFrame{};
  }
  co_await engine::EndOfFrame{};
  engine::Provided<engine::Host>().CaptureScreen(path);
  const auto readable = [path] { return base::ReadFile(path).has_value(); };
  co_await Within(kFileWait, readable);
  if (readable()) {
    co_await SaveToGallery(path);
  } else {
    result = FAILD_COMMON;
  }
}

engine::Routine CaptureScreen::RequestUserPermission(std::string_view permission) {
  isRequesting = true;
  engine::Provided<device::Permissions>().Request(permission);
  co_await Within(kPermissionWait, [this] { return !isRequesting; });
  isRequesting = false;
}

engine::Routine CaptureScreen::SaveToGallery(std::string path) {
  co_await engine::Seconds{kPauseBeforeGallery};
  // Shared with the callback, which may come after this routine has given up.
  const auto answer = std::make_shared<std::optional<std::string>>();
  device::PluginUtility::instance().SaveScreenShot(
      path, [answer](const std::string& code) { *answer = code; });
  co_await Within(kGalleryWait, [answer] { return answer->has_value(); });
  // After a timeout the answer is empty, which equals no code and so counts as a failure.
  result = *answer == device::PluginUtility::kScreenShotSaved ? SUCCESS : FAILD_COMMON;
}

}  // namespace app
