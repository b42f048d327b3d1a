#pragma once

#include "ads/ad_plugin.h"
#include "device/engine_ads.h"

namespace ads {

/// The movies of the engine's own network, which loads them by itself.
class AdPluginMovieEngineAds final : public AdPluginMovie, private device::EngineAds::Listener {
 public:
  void SetParameter(const ParameterList& parameter) override;
  void Ready() override;
  bool IsReady() const override;

 private:
  void StartMovie() override;
  void Listen();

  void OnReady(const std::string& placementId) override;
  void OnError(const std::string& message) override;
  void OnStart(const std::string& placementId) override;
  void OnFinish(const std::string& placementId, device::EngineAds::Result result) override;

  bool isSupportedEngineAds = false;
  bool isAddListner = false;
};

}  // namespace ads
