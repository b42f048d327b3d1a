#pragma once

#include <memory>
#include <string>

#include "desktop/window.h"
#include "engine/machine.h"

namespace desktop {

/// The desktop around the game. Without a window, nothing but screenshots leaves the process.
class DesktopHost final : public engine::Host {
 public:
  DesktopHost(std::string deviceId, std::shared_ptr<Window> window)
      : deviceId(std::move(deviceId)), window(std::move(window)) {}

  engine::DeviceInfo Device() const override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake(bool awake) override;
  void SetClipboard(const std::string& text) override;
  void StartTextInput(float x, float y) override;
  void StopTextInput() override;
  bool CaptureScreen(const std::string& path) override;
  bool IsPicture(std::string_view png, int width, int height) const override;

  /// The present frame as a PNG. Throws `std::runtime_error`.
  std::string DrawFrame();
  /// What the game last put on the clipboard.
  const std::string& Copied() const { return copied; }

 private:
  const std::string deviceId;
  const std::shared_ptr<Window> window;
  std::shared_ptr<Window> offscreen;
  std::string copied;
};

}  // namespace desktop
