#pragma once

#include "ads/ad_plugin.h"

namespace ads {

/// Sets up AppLovin's plug-in for both of its adapters.
class AppLovinManager {
 public:
  /// After the first call, only moves the plug-in's messages to the node of that name.
  static void Initialize(const std::string& gameObjectName);
  static void SetMute();

 private:
  bool initialized = false;
};

class AdPluginInterstitialAppLovin final : public AdPluginInterstitial {
 public:
  AdPluginInterstitialAppLovin();

  void SetParameter(const ParameterList&) override {}
  void Ready() override;
  bool IsReady() const override;

 private:
  void StartInterstitial() override;
  void onAppLovinEventReceived(const std::string& ev);
};

/// Counts every video that closes as watched.
class AdPluginMovieAppLovin final : public AdPluginMovie {
 public:
  AdPluginMovieAppLovin();

  void SetParameter(const ParameterList&) override {}
  void Ready() override;
  bool IsReady() const override;

 private:
  void StartMovie() override;
  void onAppLovinEventReceived(const std::string& ev);
};

}  // namespace ads
