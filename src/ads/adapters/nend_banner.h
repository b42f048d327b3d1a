#pragma once

#include "ads/ad_plugin.h"
#include "device/nend.h"

namespace ads {

/// The layout of the nend banner on whose node it sits.
class NendAdBannerParams final : public engine::Component {
 public:
  /// In the form that the plug-in reads.
  std::string MakeParams() const;
  static int PositionToGravity(AdPlugin::Position position);
  static int GetMarginTop(AdPlugin::Position) { return 0; }

  std::string apiKey;
  int spotID = 0;
  AdPlugin::Position position = AdPlugin::Position::Top;
};

/// nend's banner looks after itself, and reports nothing to the manager.
class AdPluginNend final : public AdPlugin {
 public:
  void SetParameter(const ParameterList& parameter) override;
  void CreateBanner(Position at) override;
  void DestroyBanner() override;
  void SetVisible(bool visible) override;
  /// Replaces the banner with a new one.
  void Reload() override;

 private:
  device::nend::Banner& CreateNendAdBanner();

  engine::Ref<device::nend::Banner> banner;
  std::string apiKey;
  int spotID = 0;
  Position position = Position::Top;
};

}  // namespace ads
