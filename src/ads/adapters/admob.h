#pragma once

#include "ads/ad_plugin.h"
#include "device/admob.h"

namespace ads {

/// AdMob's banner, and its mediation banner.
class AdPluginAdMob final : public AdPlugin {
 public:
  /// The one request of all AdMob adverts. It takes the test devices known at its first use.
  static const device::admob::Request& GetRequest();

  void SetParameter(const ParameterList& parameter) override;
  void CreateBanner(Position position) override;
  void DestroyBanner() override;
  void SetVisible(bool visible) override;
  void Reload() override;

  bool isMediation = false;

 private:
  std::string adUnitId;
  std::unique_ptr<device::admob::BannerView> bannerView;
};

/// Never hears of a click.
class AdPluginInterstitialAdMob final : public AdPluginInterstitial {
 public:
  void SetParameter(const ParameterList& parameter) override;
  void Ready() override;
  bool IsReady() const override { return interstitial && interstitial->IsLoaded(); }

 private:
  void StartInterstitial() override;

  std::string adUnitId;
  std::unique_ptr<device::admob::Interstitial> interstitial;
};

}  // namespace ads
