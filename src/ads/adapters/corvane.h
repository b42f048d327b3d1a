#pragma once

#include <memory>
#include <vector>

#include "ads/ad_plugin.h"

namespace ads {

class AdView;

/// The house adverts: banners that the advert server itself hands out.
class AdPluginCorvane final : public AdPlugin {
 public:
  using AdInfo = HouseAdInfo;

  /// Gives the adverts for installed apps half the smallest weight.
  void SetParameter(const ParameterList& parameter) override;
  void CreateBanner(Position position) override;
  void DestroyBanner() override;
  void SetVisible(bool visible) override;
  /// Picks by weight, but not the advert just shown where there is a choice.
  void Reload() override;

  std::vector<std::shared_ptr<AdInfo>> adInfos;
  std::shared_ptr<AdInfo> adInfoCurrent;

 private:
  static bool IsInstalledApp(const std::string& packegeId);
  static std::shared_ptr<AdInfo> ChoiceRandom(const std::vector<std::shared_ptr<AdInfo>>& list);
  void SetAdInfoCurrent();

  engine::Ref<AdView> adView;
};

}  // namespace ads
