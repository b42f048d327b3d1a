#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "ads/ad_types.h"
#include "engine/component.h"

namespace ads {

class AdManager;

/// Joins one network to the manager on whose node it lives.
class Adapter : public engine::Component {
 public:
  /// Follows its creation, and every fetch.
  virtual void SetParameter(const ParameterList& parameter) = 0;

 protected:
  void WhenCreated() override;

  /// Not a `Ref`, since an SDK's threads use it. A manager lasts as long as the launch.
  AdManager* adManager = nullptr;
};

/// A banner adapter. It answers through the manager's `OnFinishCreateBanner`,
/// `OnFinishReloadBanner` and `OnClickBanner`.
class AdPlugin : public Adapter {
 public:
  using Position = BannerPosition;

  virtual void CreateBanner(Position position) = 0;
  virtual void DestroyBanner() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Reload() = 0;
};

/// What the adapters of interstitials and movies share. An SDK may set their flags from any thread.
class AdPluginFullScreen : public Adapter {
 public:
  /// Starts a load, which ends in `OnFinishReady` whether it succeeds or not.
  virtual void Ready() = 0;
  virtual bool IsReady() const = 0;

  /// Calls the waiting callbacks once and drops them.
  void OnFinishReady();

  std::vector<std::function<void()>> onFinishReady;
  std::atomic<bool> isShowing = false;
  std::atomic<bool> isError = false;

 protected:
  /// `OnFinishReady` from any thread.
  void EnqueueFinishReady();
  /// Ends a show that cannot take place.
  void FailShow();
};

class AdPluginInterstitial : public AdPluginFullScreen {
 public:
  /// Ends when the advert has closed or failed.
  engine::Routine Show();

  std::atomic<bool> isClick = false;

 protected:
  virtual void StartInterstitial() = 0;
};

class AdPluginMovie : public AdPluginFullScreen {
 public:
  /// Ends when the movie has closed or failed.
  engine::Routine Show();
  /// No network of ours hands out a reward of its own.
  virtual void SetCallback_GetReward(std::function<void(int)> /*callback*/) {}

  /// It was watched to the end. Set before `isShowing` is cleared.
  std::atomic<bool> isComplete = false;

 protected:
  virtual void StartMovie() = 0;
};

}  // namespace ads
