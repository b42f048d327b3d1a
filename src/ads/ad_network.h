#pragma once

#include <functional>

#include "ads/ad_plugin.h"

namespace ads {

/// One network in one of a manager's lists: what the server said about it, and its adapter, which
/// is made on first use. The slots of a manager that need the same adapter share it.
template <class NetworkId, class Plugin>
class NetworkSlot : public engine::Component {
 public:
  using Id = NetworkId;

  void Init(Id networkId) { id = networkId; }

  void SetParameter(const ParameterList& newParameter, int newPriority) {
    parameter = newParameter;
    priority = newPriority;
    if (plugin) plugin->SetParameter(parameter);
  }

  /// Finds or adds the adapter for `id`. Throws for a network that has none.
  virtual Plugin* GetPlugin() = 0;

  Id id = Id::None;
  ParameterList parameter;
  /// A weight for banners and interstitials, a rank for movies.
  int priority = 0;
  engine::Ref<Plugin> plugin;

 protected:
  void EnsurePlugin() {
    if (plugin) return;
    plugin = GetPlugin();
    if (plugin) plugin->SetParameter(parameter);
  }
};

/// A banner slot.
class AdNetwork final : public NetworkSlot<BannerId, AdPlugin> {
 public:
  AdPlugin* GetPlugin() override;

  void CreateBanner(AdPlugin::Position at);
  void DestroyBanner();
  /// Showing and reloading create a banner that does not exist yet.
  void SetVisible(bool visible);
  void Reload();

  bool createdBanner = false;
  AdPlugin::Position position = AdPlugin::Position::Top;

 private:
  void WhenDestroyed() override;
};

template <class NetworkId, class Plugin>
class FullScreenSlot : public NetworkSlot<NetworkId, Plugin> {
 public:
  bool IsReady() const { return this->plugin && this->plugin->IsReady(); }
  bool IsError() const { return this->plugin && this->plugin->isError; }

  /// `onFinish` is called when the load has ended, well or not.
  void Ready(std::function<void()> onFinish) {
    const bool ready = IsReady();
    this->EnsurePlugin();
    if (ready || !this->plugin) {
      if (onFinish) onFinish();
      return;
    }
    if (onFinish) this->plugin->onFinishReady.push_back(std::move(onFinish));
    this->plugin->Ready();
  }

  /// Lasts until the advert has closed, even when a fetch destroys this slot meanwhile.
  engine::Routine Show() { return ShowWith(this->plugin); }

 private:
  static engine::Routine ShowWith(engine::Ref<Plugin> adapter) {
    if (adapter) co_await adapter->Show();
  }
};

class AdNetworkInterstitial final : public FullScreenSlot<InterstitialId, AdPluginInterstitial> {
 public:
  AdPluginInterstitial* GetPlugin() override;
  bool IsClick() const { return plugin && plugin->isClick; }
};

class AdNetworkMovie final : public FullScreenSlot<MovieId, AdPluginMovie> {
 public:
  /// Null for the networks that have no placeholder, where placeholders are in use.
  AdPluginMovie* GetPlugin() override;
  bool IsComplete() const { return plugin && plugin->isComplete; }
};

}  // namespace ads
