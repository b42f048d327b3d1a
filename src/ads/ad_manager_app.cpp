/*
 * Passes the game's advert calls on to two managers: one for the top banner, the interstitials and
 * the movies, the other for the house banner at the bottom. Both are looked up on creation, and
 * Init sets the configuration and environment before either fetches its networks. An interstitial
 * gets a bounded time to become ready, and its finish callback runs whether or not one was shown.
 */
#include "ads/ad_manager_app.h"

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "ads/timed_wait.h"
#include "data/build_const.h"
#include "device/plugin_utility.h"
#include "engine/machine.h"
#include "engine/scenes.h"

namespace ads {
namespace {

constexpr char kAppCode[] = "koikard";
/// The last chance for an interstitial that was not ready in time.
constexpr float kGraceSeconds = 1;

AdConfig::Env EnvOfBuild() {
  switch (data::BuildConst::APP_ENV()) {
    case data::BuildConst::STAGING:
      return AdConfig::Env::Staging;
    case data::BuildConst::PRODUCTION:
      return AdConfig::Env::Production;
    default:
      return AdConfig::Env::Development;
  }
}

// The flag is set by the first call, so a later one returns at once, even with another viewFlg.
// Hiding has to follow CreateBanner, which marks the banner as visible.
void CreateOnce(bool& created, AdManager& manager, AdPlugin::Position position, bool viewFlg) {
  if (std::exchange(created, true)) return;
  manager.CreateBanner(position);
  if (!viewFlg) manager.SetVisible(false);
}

// Visibility goes first, because the manager's Reload does nothing while the banner counts as
// hidden.
void SetVisible(AdManager& manager, bool visible) {
  manager.SetVisible(visible);
  if (visible) manager.Reload();
}

}  // namespace

AdManagerApp& AdManagerApp::instance() { return engine::Service<AdManagerApp>("AdManagerApp"); }

void AdManagerApp::OnCleate() {
  adManager = AdManager::instance();
  adManagerCorvane = AdManager::GetInstance(AdManager::kHouseAdType);
}

engine::Routine AdManagerApp::Init() {
  AdConfig::Init(kAppCode, device::PluginUtility::BundleVersion());
  AdConfig::instance().env = EnvOfBuild();
  co_await adManager->GetAdNetwork();
  co_await adManagerCorvane->GetAdNetwork();
  adManager->ReadyMovie();
}

void AdManagerApp::CreateBunner(bool viewFlg) {
  CreateOnce(flgCreateBunner, *adManager, AdPlugin::Position::Top, viewFlg);
}

void AdManagerApp::SetVisibleBunner(bool visible) { SetVisible(*adManager, visible); }

void AdManagerApp::ReloadBunner() { adManager->Reload(); }

void AdManagerApp::CreateBunnerCorvane(bool viewFlg) {
  CreateOnce(flgCreateBunnerCorvane, *adManagerCorvane, AdPlugin::Position::Bottom, viewFlg);
}

void AdManagerApp::SetVisibleBunnerCorvane(bool visible) { SetVisible(*adManagerCorvane, visible); }

void AdManagerApp::ReloadBunnerCorvane() { adManagerCorvane->Reload(); }

void AdManagerApp::ShowMovie(std::function<void(bool)> onResult) {
  lastTimeShowMovie = engine::Provided<engine::Clock>().LocalNow();
  adManager->ShowMovie(std::move(onResult));
}

engine::Routine AdManagerApp::ShowInterstitial(std::function<void()> onFinish) {
  // Returns at once when an interstitial is ready. Otherwise the wait is at most 10 seconds here
  // and 1 more below, so about 11 before the show is given up.
  co_await ReadyInterstitial(INTERSTITIAL_READY_WAIT_MAX);
  if (!IsReadyInterstitial()) co_await engine::Seconds{kGraceSeconds};
  if (IsReadyInterstitial()) {
    co_await adManager->ShowInterstitial(std::move(onFinish));
  } else if (onFinish) {
    onFinish();
  }
}

engine::Routine AdManagerApp::ReadyInterstitial(float maxWait) {
  if (IsReadyInterstitial()) co_return;
  const WaitingFlag waiting;
  // The manager may spend longer than maxWait, as it tries one slot after another. The flag is
  // cleared when its run ends, which ends the wait early.
  adManager->ReadyInterstitial(waiting.Clearer());
  co_await waiting.Wait(maxWait);
}

bool AdManagerApp::IsReadyInterstitial() const { return adManager->IsReadyInterstitial(); }

}  // namespace ads
