/*
 * These classes answer the nend interfaces with the local adverts. The banner wraps a
 * `BannerAdvert`, and the other formats each own an `AdvertSupply`, whose load answer and show
 * events they translate into the callbacks of their interface. The formats differ mainly in how
 * they report an ending: some merge endings, and the video tells them apart because a reward
 * depends on it. Spots and their keys select nothing here; the interstitial alone keeps its spot's
 * id, to repeat it in reports.
 */
#include "desktop/adverts/local_nend.h"

#include "base/text.h"
#include "desktop/adverts/banner_advert.h"
#include "desktop/adverts/full_screen_advert.h"

namespace desktop {
namespace {

namespace nend = device::nend;
using Ending = FullScreenAdvert::Ending;
using Kind = FullScreenAdvert::Kind;

/// Every failure's status, kind or code.
constexpr int kFailure = 1;

engine::Vec2 AnchorIn(const std::string& parameters) {
  // Counted from the end, since a name or a key may hold colons of its own.
  constexpr size_t kGravityFromEnd = 9;
  // Of twelve fields the gravity is the one at index 12 - 9 = 3. With fewer than nine the
  // subtraction wraps and `at` throws.
  const std::vector<std::string> fields = base::Split(parameters, ':');
  const int gravity = base::ParseNumber(fields.at(fields.size() - kGravityFromEnd)).value_or(0);
  const auto along = [gravity](int low, int high) {
    // Gravity is a set of bits, read once per axis. Left with top gives (0, 1), no bit on an axis
    // gives its middle, and the low side wins if both are set. Text that is not a number counts as
    // 0 and so as the centre.
    return gravity & low ? 0.f : gravity & high ? 1.f : 0.5f;
  };
  return {along(nend::kLeft, nend::kRight), along(nend::kBottom, nend::kTop)};
}

class LocalBanner final : public nend::Banner {
 public:
  explicit LocalBanner(engine::Vec2 anchor) : anchor(anchor) {}

  // It never changes by itself, so there is nothing to pause.
  void Resume() override {}
  void Pause() override {}
  void Show() override { advert->SetVisible(true); }
  void Hide() override { advert->SetVisible(false); }

 private:
  // The click handler is in place before the load starts, so no click can be missed. Success is
  // reported as two events, `Received` before `Loaded`.
  void WhenCreated() override {
    advert = BannerAdvert::Create(GetNode(), anchor);
    advert->onClick = [this] { Report(Event::Clicked); };
    advert->Load([this](bool loaded) {
      if (!loaded) return Report(Event::FailedToReceive, "no advert");
      Report(Event::Received);
      Report(Event::Loaded);
    });
  }

  void Report(Event event, const std::string& message = "") {
    // The handler is looked up at each report, so it may be set or replaced after creation;
    // without one the event is lost.
    if (onEvent) onEvent(event, message);
  }

  const engine::Vec2 anchor;
  engine::Ref<BannerAdvert> advert;
};

class LocalInterstitial final : public nend::InterstitialController {
 public:
  void Load(const nend::Spot& spot) override {
    spotId = spot.spotId;
    // The callbacks read the member when they run, so reports carry the spot of the latest `Load`.
    supply.Load([this](bool loaded) { onLoaded(loaded ? kSuccess : kFailure, spotId); });
  }

  void Show() override {
    supply.Show({.onShown = [this] { onShown(kSuccess, spotId); },
                 .onClick = [this] { onClicked(kAdvert, spotId); },
                 .onEnd =
                     [this](Ending ending) {
                       // This interface has no event for an ending as such. A failure is told as
                       // an unsuccessful show and a skip as a click on the close button; an advert
                       // that runs out of time reports nothing here.
                       if (ending == Ending::Failed) onShown(kFailure, spotId);
                       if (ending == Ending::Skipped) onClicked(kCloseButton, spotId);
                     }});
  }

 private:
  AdvertSupply supply{Kind::Still};
  int spotId = 0;
};

class LocalFullBoard final : public nend::FullBoard {
 public:
  explicit LocalFullBoard(Listener listener) : listener(std::move(listener)) {}

  void Load() override {
    supply.Load([this](bool loaded) {
      loaded ? listener(Event::Loaded, 0) : listener(Event::FailedToLoad, kFailure);
    });
  }

  void Show() override {
    // Each ending becomes `Dismissed`, even a failure, which then arrives without a `Shown` before
    // it.
    supply.Show({.onShown = [this] { listener(Event::Shown, 0); },
                 .onClick = [this] { listener(Event::Clicked, 0); },
                 .onEnd = [this](Ending) { listener(Event::Dismissed, 0); }});
  }

 private:
  const Listener listener;
  AdvertSupply supply{Kind::Still};
};

class LocalVideo final : public nend::Video {
 public:
  LocalVideo(Listener listener, bool rewards) : listener(std::move(listener)), rewards(rewards) {}

  void Load() override {
    supply.Load([this](bool loaded) {
      listener(loaded ? Report{Event::Loaded} : Report{Event::FailedToLoad, kFailure});
    });
  }
  bool IsLoaded() const override { return supply.IsLoaded(); }
  void SetFallbackFullBoard(const nend::Spot&) override {}

  void Show() override {
    supply.Show({.onShown =
                     [this] {
                       listener({Event::Shown});
                       listener({Event::Started});
                     },
                 .onClick = [this] { listener({Event::Clicked}); },
                 .onEnd = [this](Ending ending) { End(ending); }});
  }

 private:
  void End(Ending ending) const {
    // A failure is the whole report: neither `Stopped` nor `Closed` follows.
    if (ending == Ending::Failed) return listener({Event::FailedToPlay});
    const bool watched = ending == Ending::Finished;
    listener({watched ? Event::Completed : Event::Stopped});
    // The reward needs both a rewarded video and a movie watched to its end. The order is then
    // `Completed`, `Rewarded`, `Closed`, so the reward is known before the closing; a skipped
    // movie gives `Stopped` and `Closed`.
    if (watched && rewards) {
      listener({.event = Event::Rewarded, .currencyName = "life", .currencyAmount = 1});
    }
    listener({Event::Closed});
  }

  const Listener listener;
  const bool rewards;
  AdvertSupply supply{Kind::Movie};
};

}  // namespace

nend::Banner& LocalNend::AddBanner(engine::Node& node, const std::string& parameters) {
  return node.Add<LocalBanner>(AnchorIn(parameters));
}

nend::InterstitialController& LocalNend::AddInterstitial(engine::Node& node) {
  // The newest interstitial becomes the one that `SharedInterstitial` returns, replacing any
  // earlier one.
  return *(shared = node.Add<LocalInterstitial>());
}

std::unique_ptr<nend::FullBoard> LocalNend::CreateFullBoard(const Spot&,
                                                            FullBoard::Listener listener) {
  return std::make_unique<LocalFullBoard>(std::move(listener));
}

std::unique_ptr<nend::Video> LocalNend::CreateInterstitialVideo(const Spot&,
                                                                Video::Listener listener) {
  // Both kinds of video play the same skippable movie and differ only in this flag.
  return std::make_unique<LocalVideo>(std::move(listener), /*rewards=*/false);
}

std::unique_ptr<nend::Video> LocalNend::CreateRewardedVideo(const Spot&, Video::Listener listener) {
  return std::make_unique<LocalVideo>(std::move(listener), /*rewards=*/true);
}

}  // namespace desktop
