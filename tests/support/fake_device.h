#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/files.h"
#include "desktop/phone_helpers.h"
#include "engine/machine.h"

namespace support {

/// A host without a window, which remembers what it was asked to do.
class FakeHost final : public engine::Host {
 public:
  engine::DeviceInfo Device() const override { return device; }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  void KeepScreenAwake(bool) override {}
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void StartTextInput(float, float) override {}
  void StopTextInput() override {}
  bool CaptureScreen(const std::string& path) override {
    return !screen.empty() && base::WriteFile(path, screen);
  }
  bool IsPicture(std::string_view, int, int) const override { return true; }

  engine::DeviceInfo device{"0123456789abcdef0123456789abcdef", "TestOS 1", "Model", "Graphics"};
  std::vector<std::string> urls;
  std::string clipboard;
  /// What a capture writes; it fails while this is empty.
  std::string screen;
};

/// The desktop's stand-ins, with a fixed version and with answers that a test can change.
class FakePhone final : public desktop::PhoneHelpers {
 public:
  using PhoneHelpers::PhoneHelpers;

  std::string getVersionName() override { return version; }
  std::string getIMEI() override { return hardwareIds["imei"]; }
  std::string getIMSI() override { return hardwareIds["imsi"]; }
  std::string getMacAddress(const std::string& name) override { return hardwareIds[name]; }
  void saveScreenShot(const std::string& path, const std::string& folderName) override {
    if (galleryAnswers) PhoneHelpers::saveScreenShot(path, folderName);
  }
  bool IsGranted(std::string_view) override { return granted; }

  std::string version = "1.2.3";
  std::map<std::string, std::string> hardwareIds;
  bool galleryAnswers = true;
  bool granted = true;
};

}  // namespace support
