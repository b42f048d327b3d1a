#pragma once

#include "ads/ad_plugin.h"
#include "engine/node.h"

/// Plain buttons in the place of the networks' adverts, for trying the flows without any SDK. They
/// always load. The setting `advert_placeholders` turns them on.
namespace ads {

class AdPluginEditor final : public AdPlugin {
 public:
  void SetParameter(const ParameterList& parameter) override;
  void CreateBanner(Position at) override;
  void DestroyBanner() override;
  void SetVisible(bool on) override;
  void Reload() override;

  BannerId id = BannerId::None;

 private:
  void WhenCreated() override;
  void Redraw();

  bool createdBanner = false;
  Position position = Position::Top;
  bool visible = false;
  int reloadCnt = 0;
  float statusBarHeight = 0;
  engine::Vec2 bannerSize{0};
  engine::Ref<engine::Node> view;
};

class AdPluginInterstitialEditor final : public AdPluginInterstitial {
 public:
  void SetParameter(const ParameterList& parameter) override;
  void Ready() override;
  bool IsReady() const override { return loaded; }

  InterstitialId id = InterstitialId::None;

 private:
  void FinishReady();
  void StartInterstitial() override;

  bool loaded = false;
};

}  // namespace ads
