#pragma once

#include <memory>
#include <string>

#include "device/native.h"

namespace engine {
class Runtime;
}

namespace desktop {

/// A phone's helpers as a desktop has them: the gallery is a folder, sharing is the clipboard,
/// there is no SIM, battery or other app, and every permission is granted.
class PhoneHelpers : public device::NativeUtility,
                     public device::NativeApplications,
                     public device::Permissions {
 public:
  explicit PhoneHelpers(std::string gallery) : gallery(std::move(gallery)) {}

  std::string getVersionName() override;
  std::string getIMEI() override { return {}; }
  std::string getIMSI() override { return {}; }
  std::string getMacAddress(const std::string&) override { return {}; }
  std::string getHardwareInfo() override;
  std::string getInstalledApp() override { return {}; }
  bool checkInstalled(const std::string&) override { return false; }
  void launchApp(const std::string&) override {}
  bool getCurrentBatteryCharged() override { return true; }
  int getCurrentBattery() override { return 100; }
  void startActivity(const std::string& text) override { CopyClipBoard(text); }
  void CopyClipBoard(const std::string& text) override;
  void saveScreenShot(const std::string& path, const std::string& folderName) override;
  void openDatePicker(int year, int month, int day) override;
  void PluginVibration(int milliseconds) override;

  bool checkInstalledApplication(const std::string&) override { return false; }
  void launchApplication(const std::string&) override {}
  bool checkSimOperator(int) override { return false; }

  bool IsGranted(std::string_view) override { return true; }
  void Request(std::string_view) override {}

 private:
  std::string gallery;
};

/// Installs the helpers under all three of their interfaces.
void ProvidePhoneHelpers(engine::Runtime& runtime, const std::shared_ptr<PhoneHelpers>& helpers);

/// The desktop's folder for pictures, whatever its language calls it.
std::string UserPicturesFolder();

}  // namespace desktop
