/*
 * Drives AppLovin's interstitials and rewarded videos through one plug-in that both adapters
 * share. Ready() sets the plug-in up, names the adapter's node as the receiver and starts a load;
 * the outcome returns as a text event, which the adapter turns into its flags and calls. In the
 * editor the adapters leave the plug-in alone: nothing gets ready and a show fails at once.
 */
#include "ads/adapters/applovin.h"

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "base/log.h"
#include "base/settings.h"
#include "device/applovin.h"
#include "engine/node.h"
#include "engine/runtime.h"

namespace ads {
namespace {

namespace applovin = device::applovin;

applovin::Sdk& Sdk() { return engine::Provided<applovin::Sdk>(); }

std::string_view Switch(bool on) { return on ? "true" : "false"; }

void LogEvent(const std::string& ev) { base::LogDebug("onAppLovinEventReceived(ev={})", ev); }

}  // namespace

void AppLovinManager::Initialize(const std::string& gameObjectName) {
  if (AdConfig::InEditor()) return;
  // The exchange returns the old flag: false on the first call, which goes on to the full setup,
  // and true afterwards, when only the receiver changes.
  if (std::exchange(engine::Singleton<AppLovinManager>().initialized, true)) {
    return Sdk().SetReceiver(gameObjectName);
  }
  Sdk().SetSdkKey(engine::Settings().appLovinSdkKey);
  Sdk().SetVerboseLogging(Switch(engine::IsDebugBuild()));
  Sdk().SetReceiver(gameObjectName);
  // Comes last, so the key, the logging and the receiver are in place when the plug-in starts.
  Sdk().Initialize();
}

// Called before each show, so the plug-in gets the manager's current setting and not the one from
// the time of loading.
void AppLovinManager::SetMute() { Sdk().SetMuted(Switch(AdManager::instance().isMute)); }

AdPluginInterstitialAppLovin::AdPluginInterstitialAppLovin() {
  Receive(applovin::kEventMessage, &AdPluginInterstitialAppLovin::onAppLovinEventReceived);
}

void AdPluginInterstitialAppLovin::Ready() {
  if (AdConfig::InEditor()) return;
  AppLovinManager::Initialize(GetNode().name);
  Sdk().PreloadInterstitial();
}

bool AdPluginInterstitialAppLovin::IsReady() const {
  return !AdConfig::InEditor() && Sdk().IsInterstitialPreloaded();
}

void AdPluginInterstitialAppLovin::StartInterstitial() {
  if (AdConfig::InEditor()) return FailShow();
  AppLovinManager::SetMute();
  Sdk().ShowInterstitial();
}

void AdPluginInterstitialAppLovin::onAppLovinEventReceived(const std::string& ev) {
  LogEvent(ev);
  // Both outcomes end the wait; IsReady() then asks the plug-in whether there is an advert.
  if (ev == applovin::kInterstitialLoaded || ev == applovin::kInterstitialFailed) {
    OnFinishReady();
  } else if (ev == applovin::kClicked) {
    isClick = true;
  } else if (ev == applovin::kInterstitialHidden) {
    isShowing = false;
  }
}

AdPluginMovieAppLovin::AdPluginMovieAppLovin() {
  Receive(applovin::kEventMessage, &AdPluginMovieAppLovin::onAppLovinEventReceived);
}

void AdPluginMovieAppLovin::Ready() {
  if (AdConfig::InEditor()) return;
  AppLovinManager::Initialize(GetNode().name);
  Sdk().LoadRewardedVideo();
}

bool AdPluginMovieAppLovin::IsReady() const {
  return !AdConfig::InEditor() && Sdk().IsRewardedVideoReady();
}

void AdPluginMovieAppLovin::StartMovie() {
  if (AdConfig::InEditor()) return FailShow();
  AppLovinManager::SetMute();
  Sdk().ShowRewardedVideo();
}

void AdPluginMovieAppLovin::onAppLovinEventReceived(const std::string& ev) {
  LogEvent(ev);
  if (ev == applovin::kRewardedLoaded || ev == applovin::kRewardedFailed) {
    OnFinishReady();
  } else if (ev == applovin::kRewardedHidden) {
    // Set before isShowing is cleared, so the result is in place once the show counts as over.
    isComplete = true;
    isShowing = false;
    // Asks for the next video at once, without waiting for another Ready().
    Sdk().LoadRewardedVideo();
  }
}

}  // namespace ads
