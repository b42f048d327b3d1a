/*
 * Serves AdMob banners and interstitials through the device layer, with one shared request for
 * both. A banner's view is made by CreateBanner() and filled by Reload(); its events go to the
 * manager's queue as replies. An interstitial is made at the first Ready(), kept, and loaded again
 * at each later one. SetParameter() has to come before either is made, because the unit id is
 * handed over at that moment.
 */
#include "ads/adapters/admob.h"

#include <optional>
#include <stdexcept>

#include "ads/ad_config.h"
#include "ads/ad_manager.h"
#include "ads/adapters/native.h"
#include "base/log.h"
#include "engine/runtime.h"

namespace ads {
namespace {

namespace admob = device::admob;

/// In the order of `AdPlugin::Position`.
constexpr admob::Edge kEdges[] = {admob::Edge::Top,        admob::Edge::Bottom,
                                  admob::Edge::TopLeft,    admob::Edge::TopRight,
                                  admob::Edge::BottomLeft, admob::Edge::BottomRight};

// The range is checked first, so an unknown position throws whatever the status bar is. Only Top
// moves down below the bar: with the setting on and a height of 20.5, it becomes the point (0,
// 21). The corners keep their edges.
admob::Place PlaceOf(AdPlugin::Position position) {
  const auto index = static_cast<size_t>(position);
  if (index >= std::size(kEdges)) {
    throw std::invalid_argument("unknown position=" + NameOf(position));
  }
  const float statusBar = AdPluginNative::GetStatusBarHeightNative();
  if (position == AdPlugin::Position::Top && statusBar > 0 &&
      AdSetting::instance().enableBannerOffsetTop) {
    return admob::Point{0, static_cast<int>(std::lround(statusBar))};
  }
  return kEdges[index];
}

// An empty list makes at() throw, and std::get throws if the first entry is not a string.
std::string AdUnitIdOf(const ParameterList& parameter) {
  const auto& id = std::get<std::string>(parameter.at(0));
  base::LogDebug("SetParameter({})", id);
  return id;
}

}  // namespace

const admob::Request& AdPluginAdMob::GetRequest() {
  auto& request = engine::Singleton<std::optional<admob::Request>>();
  if (!request) {
    // Built once and then kept, so later changes to the configured test devices do not reach it.
    request.emplace();
    if (engine::IsDebugBuild()) request->testDevices = AdConfig::instance().adMobTestDevices;
  }
  return *request;
}

void AdPluginAdMob::SetParameter(const ParameterList& parameter) {
  adUnitId = AdUnitIdOf(parameter);
}

void AdPluginAdMob::CreateBanner(Position position) {
  // Drops the previous view, so the adapter holds one at most.
  DestroyBanner();
  // The queued replies leave this adapter out: it may be gone by the time they run.
  const auto reply = [manager = adManager](auto method, const char* param) {
    // Copies everything it needs. The text parameter is a bare pointer, which holds because the
    // callers below pass string literals.
    manager->EnqueueEvent([=] { (manager->*method)(param); });
  };
  admob::Events events;
  events.loaded = [reply] {
    base::LogDebug("AdMob banner: loaded");
    reply(&AdManager::OnFinishReloadBanner, "true");
  };
  events.failedToLoad = [reply](const std::string& message) {
    base::LogDebug("AdMob banner: failed to load ({})", message);
    reply(&AdManager::OnFinishReloadBanner, "false");
  };
  events.opening = [reply] {
    base::LogDebug("AdMob banner: opening");
    reply(&AdManager::OnClickBanner, "admob");
  };
  bannerView = engine::Provided<admob::Sdk>().CreateBannerView(
      adUnitId, isMediation ? admob::Size::Standard : admob::Size::Smart, PlaceOf(position),
      std::move(events));
  // Comes after bannerView is set, so a manager that answers with SetVisible() or Reload() finds
  // the banner there.
  adManager->OnFinishCreateBanner("admob");
}

void AdPluginAdMob::DestroyBanner() {
  // The member is emptied first, so a second call does nothing.
  if (bannerView) std::exchange(bannerView, nullptr)->Destroy();
}

void AdPluginAdMob::SetVisible(bool visible) {
  if (bannerView) visible ? bannerView->Show() : bannerView->Hide();
}

void AdPluginAdMob::Reload() {
  if (bannerView) bannerView->Load(GetRequest());
}

void AdPluginInterstitialAdMob::SetParameter(const ParameterList& parameter) {
  adUnitId = AdUnitIdOf(parameter);
}

void AdPluginInterstitialAdMob::Ready() {
  if (!interstitial) {
    admob::Events events;
    events.loaded = [this] {
      base::LogDebug("AdMob interstitial: loaded");
      EnqueueFinishReady();
    };
    // A failure ends the wait just as a load does; IsReady() tells the two apart.
    events.failedToLoad = [this](const std::string& message) {
      base::LogDebug("AdMob interstitial: failed to load ({})", message);
      EnqueueFinishReady();
    };
    events.opening = [] { base::LogDebug("AdMob interstitial: opening"); };
    events.closed = [this] {
      base::LogDebug("AdMob interstitial: closed");
      isShowing = false;
    };
    // The object keeps the unit id and handlers it got here; later calls to Ready() only load it
    // again.
    interstitial = engine::Provided<admob::Sdk>().CreateInterstitial(adUnitId, std::move(events));
  }
  interstitial->Load(AdPluginAdMob::GetRequest());
}

void AdPluginInterstitialAdMob::StartInterstitial() {
  // Fails only if Ready() has never run. Whether an advert has loaded is for IsReady() to say.
  interstitial ? interstitial->Show() : FailShow();
}

}  // namespace ads
