#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "base/date_time.h"
#include "base/random.h"
#include "engine/geometry.h"

namespace ads {

/// Serves one advert type: keeps the server's lists of networks, picks among them and puts their
/// adverts on the screen. Its slots and their adapters are further components of its node.
class AdManager final : public engine::Component {
 public:
  template <class Slot>
  using Slots = std::vector<engine::Ref<Slot>>;

  static constexpr char KEY_LAST_MEDIATION[] = "ORCMx24uVEi5";
  /// The advert type of the house banner; the default manager's is empty.
  static constexpr char kHouseAdType[] = "corvane";

  explicit AdManager(std::string adType);
  static AdManager& GetInstance(const std::string& adType);
  static AdManager& instance() { return GetInstance(""); }

  // The lists (ad_manager.cpp). A routine that is started here runs on the manager, so that it
  // always comes to its end, whatever becomes of the caller.

  /// Fetches the lists, unless a fetch is running. A failed one leaves them as they were.
  engine::RoutineHandle GetAdNetwork() { return StartRoutine(_GetAdNetwork()); }
  bool EnableGetAdNetworkOnResume() const;
  void UpdateAdNetworks(const std::vector<NetworkInfo<BannerId>>& infos);
  void UpdateMovies(const std::vector<NetworkInfo<MovieId>>& infos);
  void UpdateInterstitials(const std::vector<NetworkInfo<InterstitialId>>& infos);

  /// A pick by weight, where a negative one counts as 0; -1 from an empty list.
  int ChoiceRandomIndex(const std::vector<int>& weights);
  /// The same among handles to things with a `priority`; an empty handle from an empty list.
  template <class Handle>
  Handle ChoiceRandom(const std::vector<Handle>& list) {
    std::vector<int> weights;
    weights.reserve(list.size());
    for (const Handle& each : list) weights.push_back(each->priority);
    return list.empty() ? Handle() : list[ChoiceRandomIndex(weights)];
  }

  AdNetwork::Id GetAdNetworkIdCurrent() const;
  void SetAdNetworkCurrent() { SetAdNetworkCurrent(ChoiceRandom(adNetworks)); }
  void SetAdNetworkCurrent(engine::Ref<AdNetwork> adNetwork);

  /// What the banner falls back on when a launch gets no list.
  static std::string lastAdmobMediationId();
  static void SetLastAdmobMediationId(const std::string& id);

  /// Runs the action on the main thread in the next step. Any thread may call this.
  void EnqueueEvent(std::function<void()> action);

  // The banner (ad_manager_banner.cpp).

  void CreateBanner(AdPlugin::Position position);
  void DestroyBanner();
  void SetVisible(bool on);
  void Reload();
  void StartReloadAuto();
  void StopReloadAuto();
  bool isCreatedBanner() const { return adNetworkCurrent && adNetworkCurrent->createdBanner; }
  static float GetStatusBarHeight();
  static engine::Vec2 GetBannerSize();

  /// The adapters' replies. They are booked to the slot that is current when they arrive.
  void OnFinishCreateBanner(const std::string& param);
  void OnFinishReloadBanner(const std::string& param);
  void OnClickBanner(const std::string& param);

  // Interstitials and movies (ad_manager_shows.cpp). A show hides the banner and mutes the game
  // while it lasts; one that is begun during another shows nothing.

  void ReadyInterstitial(std::function<void(bool)> onFinish);
  bool IsReadyInterstitial() const;
  engine::RoutineHandle ShowInterstitial(std::function<void()> onFinish);

  void ReadyMovie() { StartRoutine(_ReadyMovie()); }
  bool IsReadyMovie() const;
  /// `onFinish` hears whether the movie was watched to the end.
  void ShowMovie(std::function<void(bool)> onFinish);

  const std::string adType;
  Slots<AdNetwork> adNetworks;
  engine::Ref<AdNetwork> adNetworkCurrent;
  /// Highest priority first.
  Slots<AdNetworkMovie> movies;
  Slots<AdNetworkInterstitial> interstitials;
  /// The first fetch has ended, well or not.
  bool isInitialized = false;
  /// Seconds between two banners; below 1 they are not reloaded by the clock.
  int reloadTime = 0;
  /// Asks the networks that can do so to mute their own adverts.
  bool isMute = false;
  bool visible = false;

  void EachStep() override;

 private:
  /// What a show has to put back.
  struct Interruption {
    bool bannerWasVisible;
    float volume;
  };

  void WhenPaused(bool paused) override;
  engine::Routine _GetAdNetwork();
  template <class Slot>
  void Rebuild(Slots<Slot>& slots, const std::vector<NetworkInfo<typename Slot::Id>>& infos);
  /// Empty when the queue is.
  std::function<void()> TakeEvent();

  engine::Routine _ReadyInterstitial(std::function<void(bool)> onFinish);
  engine::Routine _ShowInterstitial(std::function<void()> onFinish);
  engine::Routine _ReadyMovie();
  engine::Routine _ShowMovie(std::function<void(bool)> onFinish);
  Interruption BeginShow();
  void EndShow(const Interruption& interruption);

  base::Random random;
  AdPlugin::Position bannerPosition = AdPlugin::Position::Top;
  std::vector<engine::RoutineHandle> scheduledReloads;
  base::DateTime lastTimeGetAdNetwork;
  bool connecting = false;
  bool showing = false;
  bool showingMovie = false;

  std::mutex eventLock;
  std::deque<std::function<void()>> eventOnSubThraed;
};

}  // namespace ads
