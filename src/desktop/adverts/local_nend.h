/*
 * This SDK creates nend's advert formats from local ones. Banners and interstitials are components
 * of the node passed in, whereas full boards and videos belong to the caller through a
 * `unique_ptr`.
 */
#pragma once

#include "device/nend.h"

namespace desktop {

class LocalNend final : public device::nend::Sdk {
 public:
  using Spot = device::nend::Spot;
  using FullBoard = device::nend::FullBoard;
  using Video = device::nend::Video;

  device::nend::Banner& AddBanner(engine::Node& node, const std::string& parameters) override;
  // Null until `AddInterstitial` has been called.
  device::nend::InterstitialController* SharedInterstitial() override { return shared.Get(); }
  device::nend::InterstitialController& AddInterstitial(engine::Node& node) override;
  std::unique_ptr<FullBoard> CreateFullBoard(const Spot&, FullBoard::Listener listener) override;
  std::unique_ptr<Video> CreateInterstitialVideo(const Spot&, Video::Listener listener) override;
  std::unique_ptr<Video> CreateRewardedVideo(const Spot&, Video::Listener listener) override;

 private:
  // It refers to the interstitial without owning it; the node does.
  engine::Ref<device::nend::InterstitialController> shared;
};

}  // namespace desktop
