/*
 * Each advert network that the game can ask for gets a local implementation here, registered with
 * the runtime under its interface. Most are thin adapters: a request goes to a `BannerAdvert` or
 * an `AdvertSupply`, and the result comes back in the network's own form, whether callbacks, text
 * messages to a node or calls to listeners. The networks share the presenter but no loaded
 * adverts, since each format has its own supply.
 */
#include "desktop/adverts/networks.h"

#include "desktop/adverts/banner_advert.h"
#include "desktop/adverts/full_screen_advert.h"
#include "desktop/adverts/local_nend.h"
#include "desktop/adverts/presenter.h"
#include "device/admob.h"
#include "device/applovin.h"
#include "device/engine_ads.h"
#include "device/native_adverts.h"
#include "engine/scenes.h"

namespace desktop {
namespace {

namespace admob = device::admob;
namespace applovin = device::applovin;
using Ending = FullScreenAdvert::Ending;
using Kind = FullScreenAdvert::Kind;

constexpr char kNoAdvert[] = "no advert";

std::function<void(bool)> LoadAnswer(const admob::Events& events) {
  // The events are copied into the answer, so it does not depend on the view that asked for the
  // load.
  return [events](bool loaded) { loaded ? events.loaded() : events.failedToLoad(kNoAdvert); };
}

class AdMobBanner final : public admob::BannerView {
 public:
  AdMobBanner(const admob::Place& place, admob::Events events)
      : events(std::move(events)),
        advert(BannerAdvert::Create(AdvertPresenter::instance().GetNode(), AnchorOf(place))) {
    // `this->` is needed: the parameter of the same name was moved from in the initialiser and is
    // no longer usable.
    advert->onClick = this->events.opening;
  }

  void Load(const admob::Request&) override { advert->Load(LoadAnswer(events)); }
  void Show() override { advert->SetVisible(true); }
  void Hide() override { advert->SetVisible(false); }
  // The strip hangs below the presenter's node and not below this view, so it stays on the screen
  // until this is called.
  void Destroy() override { advert->GetNode().Destroy(); }

 private:
  static engine::Vec2 AnchorOf(const admob::Place& place) {
    // The table is indexed by the value of `admob::Edge`, so its order must follow the
    // enumerators.
    constexpr engine::Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
    // A point only ever steps round a status bar, which a window lacks.
    const auto* edge = std::get_if<admob::Edge>(&place);
    // A place given as a point has no edge and falls back to the top left corner.
    return kAnchors[static_cast<size_t>(edge ? *edge : admob::Edge::TopLeft)];
  }

  const admob::Events events;
  const engine::Ref<BannerAdvert> advert;
};

class AdMobInterstitial final : public admob::Interstitial {
 public:
  explicit AdMobInterstitial(admob::Events events) : events(std::move(events)) {}

  void Load(const admob::Request&) override { supply.Load(LoadAnswer(events)); }
  bool IsLoaded() const override { return supply.IsLoaded(); }
  void Show() override {
    // Every ending counts as closed, so a show with nothing loaded gives `closed` without
    // `opening`. Clicks are not passed on.
    supply.Show({.onShown = events.opening, .onEnd = [this](Ending) { events.closed(); }});
  }

 private:
  const admob::Events events;
  AdvertSupply supply{Kind::Still};
};

class LocalAdMob final : public admob::Sdk {
 public:
  std::unique_ptr<admob::BannerView> CreateBannerView(const std::string&, admob::Size,
                                                      admob::Place place,
                                                      admob::Events events) override {
    // The unit's id and the size are ignored: all banners have the one size of `BannerAdvert`.
    return std::make_unique<AdMobBanner>(place, std::move(events));
  }
  std::unique_ptr<admob::Interstitial> CreateInterstitial(const std::string&,
                                                          admob::Events events) override {
    return std::make_unique<AdMobInterstitial>(std::move(events));
  }
};

class LocalAppLovin final : public applovin::Sdk {
 public:
  // The local adverts are silent and need no account.
  void SetSdkKey(const std::string&) override {}
  void SetVerboseLogging(std::string_view) override {}
  void SetMuted(std::string_view) override {}
  void Initialize() override {}
  // Only the name is kept. The node is looked up at each message, so it may be created later or
  // replaced.
  void SetReceiver(const std::string& nodeName) override { receiver = nodeName; }

  void PreloadInterstitial() override {
    Load(interstitial, applovin::kInterstitialLoaded, applovin::kInterstitialFailed);
  }
  bool IsInterstitialPreloaded() const override { return interstitial.IsLoaded(); }
  void ShowInterstitial() override { Show(interstitial, applovin::kInterstitialHidden); }

  void LoadRewardedVideo() override {
    Load(rewarded, applovin::kRewardedLoaded, applovin::kRewardedFailed);
  }
  bool IsRewardedVideoReady() const override { return rewarded.IsLoaded(); }
  void ShowRewardedVideo() override { Show(rewarded, applovin::kRewardedHidden); }

 private:
  void Load(AdvertSupply& supply, std::string_view success, std::string_view failure) {
    // The texts are captured as views, so they must outlive the load; the callers pass the
    // interface's constants.
    supply.Load([=, this](bool loaded) { Send(loaded ? success : failure); });
  }
  void Show(AdvertSupply& supply, std::string_view hidden) {
    // The same text is sent for every ending, a failed show included, so the receiver cannot tell
    // them apart.
    supply.Show({.onClick = [this] { Send(applovin::kClicked); },
                 .onEnd = [this, hidden](Ending) { Send(hidden); }});
  }
  void Send(std::string_view text) const {
    engine::Node* node = engine::PersistentRoot().Find(receiver);
    // Without a node of that name the message is dropped.
    if (node) node->Send(applovin::kEventMessage, {.text = std::string(text)});
  }

  std::string receiver;
  AdvertSupply interstitial{Kind::Still};
  /// This network cannot tell a skipped movie from a watched one.
  AdvertSupply rewarded{Kind::UnskippableMovie};
};

class LocalEngineAds final : public device::EngineAds {
 public:
  bool IsSupported() const override { return true; }
  // Loading starts at once, and the id is not used. The answer goes to the listeners registered
  // when it arrives, so one added after this call can still hear it.
  void Initialize(const std::string&) override { Load(); }
  // Listeners are not owned and cannot be removed, so they must live as long as this object is in
  // use.
  void AddListener(Listener& listener) override { listeners.push_back(&listener); }
  bool IsReady() const override { return supply.IsLoaded(); }

  void Show() override {
    supply.Show({.onShown =
                     [this] {
                       for (Listener* listener : listeners) listener->OnStart(kPlacement);
                     },
                 .onEnd = [this](Ending ending) { End(ending); }});
  }

 private:
  static constexpr char kPlacement[] = "video";

  void Load() {
    supply.Load([this](bool loaded) {
      for (Listener* listener : listeners) {
        loaded ? listener->OnReady(kPlacement) : listener->OnError(kNoAdvert);
      }
    });
  }

  void End(Ending ending) {
    const Result result = ending == Ending::Finished  ? Result::Finished
                          : ending == Ending::Skipped ? Result::Skipped
                                                      : Result::Failed;
    // Listeners hear the result before the next load starts, so the supply is still empty during
    // `OnFinish`.
    for (Listener* listener : listeners) listener->OnFinish(kPlacement, result);
    // Each ending refills the supply, so the game never asks for a load itself. A `Show` with
    // nothing loaded ends here as `Failed` too, which makes it a new attempt after a failed load.
    Load();
  }

  std::vector<Listener*> listeners;
  AdvertSupply supply{Kind::Movie};
};

/// A desktop has neither other apps nor native banners.
class NoNativeAdverts final : public device::NativeAdverts {
 public:
  bool isInstalledApp(const std::string&) override { return false; }
  std::unique_ptr<device::NativeBanner> CreateObject(const std::string&, const std::string&,
                                                     bool) override {
    // Null stands for no banner, so callers must check the result.
    return nullptr;
  }
};

}  // namespace

// This must run before the first use of a network, since the game reaches them through the runtime
// by interface type.
void ProvideAdvertNetworks(engine::Runtime& runtime) {
  runtime.Provide<admob::Sdk>(std::make_shared<LocalAdMob>());
  runtime.Provide<device::nend::Sdk>(std::make_shared<LocalNend>());
  runtime.Provide<applovin::Sdk>(std::make_shared<LocalAppLovin>());
  runtime.Provide<device::EngineAds>(std::make_shared<LocalEngineAds>());
  runtime.Provide<device::NativeAdverts>(std::make_shared<NoNativeAdverts>());
}

}  // namespace desktop
