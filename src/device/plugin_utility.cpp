#include "device/plugin_utility.h"

#include <algorithm>

#include "base/digest.h"
#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "device/native.h"
#include "engine/machine.h"
#include "engine/scenes.h"

namespace device {
namespace {

constexpr char kGalleryFolder[] = "koikard";

NativeUtility& Native() { return engine::Provided<NativeUtility>(); }

bool IsRefused(std::string_view id) {
  return std::ranges::any_of(
      base::Split(engine::Settings().refusedDeviceIds, ','),
      [id](const std::string& refused) { return base::Trim(refused) == id; });
}

std::string DigestOf(const std::string& hardwareId) {
  return hardwareId.empty() ? "" : base::Md5(hardwareId);
}

}  // namespace

PluginUtility::PluginUtility() {
  Receive("CallBackFinishSaveScreenShot", &PluginUtility::CallBackFinishSaveScreenShot);
  Receive("CallBackFinishDateSet", &PluginUtility::CallBackFinishDateSet);
  Receive("CallBackBatteryChanged", &PluginUtility::CallBackBatteryChanged);
}

PluginUtility& PluginUtility::instance() { return engine::Service<PluginUtility>("PluginUtility"); }

void PluginUtility::PostCallback(std::string name, std::string text) {
  instance().After(0, [name = std::move(name), text = std::move(text)] {
    instance().GetNode().Send(name, {.text = text});
  });
}

std::string PluginUtility::BundleVersion() {
  const std::string version = Native().getVersionName();
  return version.empty() ? "0.0.0" : version;
}

std::string PluginUtility::GetUniqueId() {
  std::string engineId = engine::Provided<engine::Host>().Device().uniqueId;
  if (!IsRefused(engineId)) return engineId;
  for (const auto read : {&getIMEI, &getIMSI, +[] { return getMacAddress("wlan0"); }}) {
    const std::string digest = DigestOf(read());
    if (!digest.empty() && !IsRefused(digest)) return digest;
  }
  return DigestOf(getMacAddress("eth0"));
}

std::string PluginUtility::getIMEI() { return Native().getIMEI(); }
std::string PluginUtility::getIMSI() { return Native().getIMSI(); }
std::string PluginUtility::getMacAddress(const std::string& key) {
  return Native().getMacAddress(key);
}
std::string PluginUtility::GetHardwareInfo() { return Native().getHardwareInfo(); }
std::string PluginUtility::GetInstalledApp() { return Native().getInstalledApp(); }
bool PluginUtility::CheckInstalledApp(const std::string& checkString) {
  return Native().checkInstalled(checkString);
}
void PluginUtility::LaunchApp(const std::string& checkString) { Native().launchApp(checkString); }
bool PluginUtility::IsBatteryCharged() { return Native().getCurrentBatteryCharged(); }
int PluginUtility::getCurrentBattery() { return Native().getCurrentBattery(); }
void PluginUtility::PluginVibration(int ms) { Native().PluginVibration(ms); }

void PluginUtility::Share(const std::string& text, const std::string& /*title*/) {
  Native().startActivity(text);
}

void PluginUtility::CopyText(const std::string& text) { Native().CopyClipBoard(text); }

void PluginUtility::SaveScreenShot(const std::string& tmpPath, ScreenShotAction endAction) {
  screenShotEndAction = std::move(endAction);
  Native().saveScreenShot(tmpPath, kGalleryFolder);
}

void PluginUtility::OpenDatePicker(int year, int month, int day) {
  Native().openDatePicker(year, month, day);
}

void PluginUtility::CallBackFinishSaveScreenShot(const std::string& code) {
  if (const ScreenShotAction action = screenShotEndAction) action(code);
}

void PluginUtility::CallBackFinishDateSet(const std::string& dateString) {
  base::LogInfo("{}", dateString);
}

}  // namespace device
