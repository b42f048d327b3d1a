#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_types.h"

namespace ads {

/// Which server the advert library talks to, as which app, and that server's codes for networks.
class AdConfig {
 public:
  enum class Env { Development, Staging, Production };
  enum class ResultType { Success = 1, Failed, Click };
  enum class ResultTypeMovie { Success = 1, Failed, Show };
  enum class ResultSendMode { EveryTime, InBoot, Stop };

  static constexpr char LIBRARY_VERSION[] = "2.0.2";
  static constexpr int OS_CODE_OTHER = 0, OS_CODE_ANDROID = 1, OS_CODE_IOS = 2;

  static constexpr char AD_CODE_ADMOB_MEDIATION[] = "admob_mediation";
  static constexpr char AD_CODE_NEND[] = "nend";
  static constexpr char AD_CODE_CORVANE[] = "corvane";
  static constexpr char AD_CODE_ADMOB[] = "admob";
  static constexpr char AD_CODE_ENGINE_ADS[] = "engine_ads";
  static constexpr char AD_CODE_APPLOVIN[] = "applovin";
  static constexpr char AD_CODE_NEND_VIDEO[] = "nend_video";
  static constexpr char AD_CODE_NEND_FULLBOARD[] = "nend_full";

  AdConfig();
  static AdConfig& instance();

  static void Init(std::string appCode, std::string appVersion);
  static void AddAdMobTestDevice(const std::string& deviceId);
  /// Throws when `env` is none of the three.
  static std::string AD_SERVER_URL();
  /// Whether the library behaves as in an editor, with placeholders for the networks' adverts.
  static bool InEditor();

  /// An unknown code gives `None`.
  static BannerId Code2Id(std::string_view code);
  static InterstitialId Code2IdInterstitial(std::string_view code);
  static MovieId Code2IdMovie(std::string_view code);
  /// An id without a code gives its name.
  static std::string Id2Code(BannerId id);
  static std::string Id2Code(InterstitialId id);
  static std::string Id2Code(MovieId id);

  Env env;
  std::string appCode;
  std::string appVersion;
  std::vector<std::string> adMobTestDevices;
};

/// How banners keep clear of the screen's edges.
struct AdSetting {
  static AdSetting& instance();

  float bannerOffsetBottomForIPhoneX = 0;
  bool ignoreStatusBarHeightForIPhoneX = false;
  bool enableBannerOffsetTop = true;
};

}  // namespace ads
