#pragma once

#include <functional>

#include "base/date_time.h"
#include "engine/component.h"

namespace ads {

class AdManager;

/// The game's one entry to the advert library. Nothing here fails: without networks, banners stay
/// away and a show simply ends.
class AdManagerApp final : public engine::Component {
 public:
  static constexpr float INTERSTITIAL_READY_WAIT_MAX = 10;

  static AdManagerApp& instance();

  /// Fetches the network lists of both managers, and starts to ready a movie.
  engine::Routine Init();

  /// The top banner. Only the first call of a launch does anything.
  void CreateBunner(bool viewFlg);
  /// Showing also reloads.
  void SetVisibleBunner(bool visible);
  void ReloadBunner();

  /// The same for the house banner at the bottom.
  void CreateBunnerCorvane(bool viewFlg);
  void SetVisibleBunnerCorvane(bool visible);
  void ReloadBunnerCorvane();

  /// `onResult` is called once, with true only for a movie that was watched to the end.
  void ShowMovie(std::function<void(bool)> onResult);

  /// Ends, and calls `onFinish`, when the advert has closed or none could be readied.
  engine::Routine ShowInterstitial(std::function<void()> onFinish = {});
  /// The manager goes on trying after `maxWait` seconds, when this has ended.
  engine::Routine ReadyInterstitial(float maxWait);
  bool IsReadyInterstitial() const;

  /// Serves the top banner, the interstitials and the movies.
  engine::Ref<AdManager> adManager;
  engine::Ref<AdManager> adManagerCorvane;

 private:
  void WhenCreated() override { OnCleate(); }
  void OnCleate();

  base::DateTime lastTimeShowMovie;
  bool flgCreateBunner = false;
  bool flgCreateBunnerCorvane = false;
};

}  // namespace ads
