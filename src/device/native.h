#pragma once

#include <string>
#include <string_view>

/// What the game needs of a phone beyond the engine. A port implements these, and installs them
/// with `Runtime::Provide`. The game itself goes through `PluginUtility` and `UtilLib`.
namespace device {

/// The native utility plug-in. It reports back with `PluginUtility::PostCallback`.
class NativeUtility {
 public:
  virtual ~NativeUtility() = default;

  /// Each text is empty where the device has none.
  virtual std::string getVersionName() = 0;
  virtual std::string getIMEI() = 0;
  virtual std::string getIMSI() = 0;
  virtual std::string getMacAddress(const std::string& interfaceName) = 0;
  virtual std::string getHardwareInfo() = 0;
  virtual std::string getInstalledApp() = 0;

  virtual bool checkInstalled(const std::string& appId) = 0;
  virtual void launchApp(const std::string& appId) = 0;
  virtual bool getCurrentBatteryCharged() = 0;
  /// In per cent.
  virtual int getCurrentBattery() = 0;
  /// Offers the text to other apps.
  virtual void startActivity(const std::string& text) = 0;
  virtual void CopyClipBoard(const std::string& text) = 0;
  /// Copies the picture into that folder of the gallery; answers "CallBackFinishSaveScreenShot".
  virtual void saveScreenShot(const std::string& path, const std::string& folderName) = 0;
  /// Answers "CallBackFinishDateSet".
  virtual void openDatePicker(int year, int month, int day) = 0;
  virtual void PluginVibration(int milliseconds) = 0;
};

/// The second native utility class.
class NativeApplications {
 public:
  virtual ~NativeApplications() = default;
  virtual bool checkInstalledApplication(const std::string& appId) = 0;
  virtual void launchApplication(const std::string& appId) = 0;
  virtual bool checkSimOperator(int simOperator) = 0;
  virtual std::string getVersionName() = 0;
};

inline constexpr std::string_view kWriteStoragePermission =
    "android.permission.WRITE_EXTERNAL_STORAGE";

class Permissions {
 public:
  virtual ~Permissions() = default;
  virtual bool IsGranted(std::string_view permission) = 0;
  /// Asks the player. The answer shows in `IsGranted`, some time later.
  virtual void Request(std::string_view permission) = 0;
};

}  // namespace device
