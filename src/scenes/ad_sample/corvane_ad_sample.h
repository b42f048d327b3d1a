#pragma once

#include <string>

#include "ads/ad_manager.h"
#include "scenes/ad_sample/control_rows.h"

namespace scenes {

/// The advert library's test screen, for debug builds: drives every flow and network by hand.
class CorvaneAdSample final : public engine::SceneController {
 public:
  enum class State { Top, Banner, Interstitial, Movie };

  static constexpr const char* AD_TYPE_BOTTOM = ads::AdManager::kHouseAdType;
  static constexpr char KEY_ENV[] = "B8vIRAV0GZ";

  void EachStep() override;

  engine::Ref<ControlRows> controls;

 private:
  using Rows = std::vector<ControlRows::Row>;

  void WhenCreated() override;
  void WhenStarted() override;

  Rows Describe();
  void AddTopPage(Rows& rows);
  void AddBannerPage(Rows& rows);
  void AddInterstitialPage(Rows& rows);
  void AddMoviePage(Rows& rows);
  ControlRows::Row InterstitialRow(engine::Ref<ads::AdNetworkInterstitial> slot);
  ControlRows::Row MovieRow(engine::Ref<ads::AdNetworkMovie> slot);

  void OpenPage(State page, ads::AdManager& manager);
  engine::Routine Fetch();
  engine::Routine ShowAlone(engine::Ref<ads::AdNetworkInterstitial> slot);
  engine::Routine ShowAlone(engine::Ref<ads::AdNetworkMovie> slot);
  /// A callback that logs the line and sets a status line, if this screen is still there.
  std::function<void(bool)> Reporter(std::string CorvaneAdSample::* status, std::string line,
                                     const char* success, const char* failure);

  State state = State::Top;
  engine::Ref<ads::AdManager> adCurrent;
  ads::AdPlugin::Position position = ads::AdPlugin::Position::Top;
  /// The open page's lists have been fetched.
  bool initialized = false;
  float statusBarHeight = 0;
  engine::Vec2 bannerSize{0};
  std::string mesasgeInterstitial;
  std::string movieResult;
  bool waitReadyMovie = false;
  bool wasTyping = false;
};

void BuildAdSampleScene(engine::Node& root);

}  // namespace scenes
