#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace device {

/// The bridge to the native utility plug-in, whose callbacks arrive as messages to its node.
class PluginUtility final : public engine::Component {
 public:
  using ScreenShotAction = std::function<void(const std::string& code)>;
  /// The code of a screenshot that has reached the gallery.
  static constexpr char kScreenShotSaved[] = "SUCCESS";

  PluginUtility();
  static PluginUtility& instance();
  /// For the native side: the callback is delivered in the next step.
  static void PostCallback(std::string name, std::string text);

  /// The app's version name; "0.0.0" when the plug-in knows none.
  static std::string BundleVersion();
  /// The engine's device id. When that is one that many devices share, a digest of the first
  /// hardware id that is not; empty when there is none.
  static std::string GetUniqueId();

  static std::string getIMEI();
  static std::string getIMSI();
  static std::string getMacAddress(const std::string& key);
  static std::string GetHardwareInfo();
  static std::string GetInstalledApp();
  static bool CheckInstalledApp(const std::string& checkString);
  static void LaunchApp(const std::string& checkString);
  static bool IsBatteryCharged();
  static int getCurrentBattery();
  static void PluginVibration(int ms);

  void Share(const std::string& text, const std::string& title);
  void CopyText(const std::string& text);
  void SaveScreenShot(const std::string& tmpPath, ScreenShotAction endAction);
  void OpenDatePicker(int year, int month, int day);

  // These have a meaning only on another platform.
  static std::string GetVendorId() { return {}; }
  static int getConnectLevel() { return -1; }
  static void LaunchReview() {}
  static void ClearNotifycationBadgeCount() {}
  static void SetIdentifierKeychain(std::string_view /*key*/, std::string_view /*id*/) {}
  static std::string GetIdentifierKeychain(std::string_view /*key*/) { return {}; }

 private:
  void CallBackFinishSaveScreenShot(const std::string& code);
  void CallBackFinishDateSet(const std::string& dateString);
  void CallBackBatteryChanged(const std::string& /*batteryInfo*/) {}

  ScreenShotAction screenShotEndAction;
};

/// Keeps the screen from resizing under the keyboard, which needs no work on this platform.
class NotScreenResizeAndroid final : public engine::Component {
 public:
  void NotScreenResizeAndroidSetting() {}
  void RunOnUiThread() {}
};

}  // namespace device
