#pragma once

#include <memory>

#include "ads/ad_plugin.h"
#include "device/native_adverts.h"
#include "engine/geometry.h"

namespace ads {

/// The base for a banner that lives in an object of the platform; also knows how large banners are.
class AdPluginNative : public AdPlugin {
 public:
  enum class AspectType { Unknown, iPad, iPhone6p, iPhone6, iPhone5, iPhone4 };

  static AspectType GetAspectType();
  /// In pixels. A banner spans the screen's short side.
  static engine::Vec2 GetBannerSize();
  static float GetStatusBarHeight() { return GetStatusBarHeightNative(); }
  static float GetStatusBarHeightNative() { return 0; }
  static bool IsIPhoneX() { return false; }

  void SetParameter(const ParameterList&) override {}
  void CreateBanner(Position position) override;
  void DestroyBanner() override;
  void SetVisible(bool visible) override;
  void Reload() override;

 protected:
  virtual std::string pluginClassName() const { return {}; }

  void WhenCreated() override;
  void WhenDestroyed() override;
  void WhenPaused(bool paused) override;

  std::unique_ptr<device::NativeBanner> adInstance;
};

}  // namespace ads
