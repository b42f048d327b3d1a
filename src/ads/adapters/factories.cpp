// Which adapter serves which network. Kept apart, so that the slots know no adapter.

#include <stdexcept>

#include "ads/ad_config.h"
#include "ads/ad_network.h"
#include "ads/adapters/admob.h"
#include "ads/adapters/applovin.h"
#include "ads/adapters/corvane.h"
#include "ads/adapters/editor.h"
#include "ads/adapters/engine_ads.h"
#include "ads/adapters/nend_banner.h"
#include "ads/adapters/nend_full_screen.h"
#include "engine/node.h"

namespace ads {
namespace {

// One class serves both kinds of AdMob banner, so an adapter found on the node is reused only if
// its kind matches; otherwise another is added. The flag must be set before CreateBanner(), which
// chooses the banner's size by it.
AdPluginAdMob* AdMobOn(engine::Node& node, bool isMediation) {
  AdPluginAdMob* adapter = node.Get<AdPluginAdMob>();
  if (!adapter || adapter->isMediation != isMediation) adapter = &node.Add<AdPluginAdMob>();
  adapter->isMediation = isMediation;
  return adapter;
}

// Repeated calls give the same adapter with its id renewed; the id is the text on its button.
template <class Placeholder, class Id>
Placeholder* PlaceholderOn(engine::Node& node, Id id) {
  Placeholder& adapter = node.GetOrAdd<Placeholder>();
  adapter.id = id;
  return &adapter;
}

}  // namespace

// The node owns the adapter, and asking again for the same network finds the one already there.
AdPlugin* AdNetwork::GetPlugin() {
  engine::Node& node = GetNode();
  // House adverts keep their real adapter in the editor. Every other id gets a placeholder, even
  // one that the switch below would refuse.
  if (AdConfig::InEditor() && id != Id::Corvane) return PlaceholderOn<AdPluginEditor>(node, id);
  switch (id) {
    case Id::AdMobMediation:
    case Id::AdMob:
      return AdMobOn(node, id == Id::AdMobMediation);
    case Id::Nend:
      return &node.GetOrAdd<AdPluginNend>();
    case Id::Corvane:
      return &node.GetOrAdd<AdPluginCorvane>();
    default:
      throw std::invalid_argument("not supported ad network=" + NameOf(id));
  }
}

AdPluginInterstitial* AdNetworkInterstitial::GetPlugin() {
  engine::Node& node = GetNode();
  // Here no network is exempt, so in the editor the switch is never reached.
  if (AdConfig::InEditor()) return PlaceholderOn<AdPluginInterstitialEditor>(node, id);
  switch (id) {
    case Id::Nend:
      return &node.GetOrAdd<AdPluginInterstitialNend>();
    case Id::AdMob:
      return &node.GetOrAdd<AdPluginInterstitialAdMob>();
    case Id::AppLovin:
      return &node.GetOrAdd<AdPluginInterstitialAppLovin>();
    case Id::NendVideo:
      return &node.GetOrAdd<AdPluginInterstitialNendVideo>();
    case Id::NendFullBoard:
      return &node.GetOrAdd<AdPluginInterstitialNendFullBoard>();
    default:
      throw std::invalid_argument("not supported interstitial network=" + NameOf(id));
  }
}

AdPluginMovie* AdNetworkMovie::GetPlugin() {
  engine::Node& node = GetNode();
  // Movies have no placeholder, so callers must expect null in the editor for every network but
  // the engine's own.
  if (AdConfig::InEditor() && id != Id::EngineAds) return nullptr;
  switch (id) {
    case Id::EngineAds:
      return &node.GetOrAdd<AdPluginMovieEngineAds>();
    case Id::AppLovin:
      return &node.GetOrAdd<AdPluginMovieAppLovin>();
    case Id::Nend:
      return &node.GetOrAdd<AdPluginMovieNend>();
    // An id without an adapter is an error in the setup, so it throws instead of returning null,
    // which already has a meaning above.
    default:
      throw std::invalid_argument("not supported ad network=" + NameOf(id));
  }
}

}  // namespace ads
