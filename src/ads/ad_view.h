#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ad_types.h"
#include "toolkit/sprite.h"

namespace ads {

/// The point of the screen's edge, and of the banner's, that a position stands for.
toolkit::Pivot PivotOf(BannerPosition position);

/// Shows one house advert, whose picture comes as a pack, and opens its link when it is tapped.
class AdView final : public engine::Component {
 public:
  static AdView& Create(engine::Node& parent);

  void SetPosition(BannerPosition position, float statusBarHeight);
  /// Does nothing, and does not call `onFinish`, during a load or for the picture that it shows.
  void LoadAd(const std::string& bannerUrl, const std::string& link,
              std::function<void(bool)> onFinish);
  void SetVisible(bool on);
  /// Shows a pack without the cache, for whoever is drawing one.
  engine::Routine TestAd(std::string assetBundlePath);

 private:
  engine::Routine Load(std::string bannerUrl, std::function<void(bool)> onFinish);
  engine::Routine LoadBannerImage(std::string bannerUrl, std::optional<int> cacheVersion);
  void CreateBannerImage(const engine::AtlasPtr& pack);
  void SetBannerSize();
  void UpdateVisible();
  void OnClickBanner();
  void OpenURL() const;

  engine::Ref<engine::Node> bannerRectT;
  engine::Ref<engine::Collider> bannerButton;
  engine::Ref<toolkit::Sprite> bannerImage;
  toolkit::Pivot pivot = toolkit::Pivot::Top;
  /// Empty while no picture is shown.
  std::string bannerUrlLast;
  std::string clickUrl;
  bool visible = false;
  /// In pixels: what keeps the picture clear of the screen's cut-outs.
  float offsetY = 0;
  bool loadingAd = false;
};

}  // namespace ads
