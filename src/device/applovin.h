#pragma once

#include <string>
#include <string_view>

/// What the advert library needs of AppLovin's plug-in. It reports on the main thread, by sending
/// `kEventMessage` with one of the texts below to the persistent node that was named as receiver.
namespace device::applovin {

inline constexpr char kEventMessage[] = "onAppLovinEventReceived";

inline constexpr std::string_view kInterstitialLoaded = "LOADEDINTER";
inline constexpr std::string_view kInterstitialFailed = "LOADINTERFAILED";
inline constexpr std::string_view kInterstitialHidden = "HIDDENINTER";
inline constexpr std::string_view kRewardedLoaded = "LOADEDREWARDED";
inline constexpr std::string_view kRewardedFailed = "LOADREWARDEDFAILED";
inline constexpr std::string_view kRewardedHidden = "HIDDENREWARDED";
inline constexpr std::string_view kClicked = "CLICKED";

class Sdk {
 public:
  virtual ~Sdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  /// The two switches take "true" or "false".
  virtual void SetVerboseLogging(std::string_view on) = 0;
  virtual void SetMuted(std::string_view on) = 0;
  virtual void SetReceiver(const std::string& nodeName) = 0;
  virtual void Initialize() = 0;

  virtual void PreloadInterstitial() = 0;
  virtual bool IsInterstitialPreloaded() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo() = 0;
};

}  // namespace device::applovin
