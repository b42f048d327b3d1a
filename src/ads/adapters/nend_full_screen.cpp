/*
 * Loads and shows nend's full-screen adverts: the shared interstitial, the full board, the
 * interstitial video and the rewarded video. Ready creates the SDK object if needed and starts a
 * load, SDK callbacks then set the flags and finish the ready step, and StartInterstitial or
 * StartMovie shows the advert or calls FailShow when there is no object. A finished ready step
 * does not mean success: the caller has to ask IsReady. The end of a show is signalled by clearing
 * isShowing.
 */
#include "ads/adapters/nend_full_screen.h"

#include "ads/ad_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/runtime.h"

namespace ads {
namespace {

namespace nend = device::nend;
using Controller = nend::InterstitialController;
using VideoEvent = nend::Video::Event;

/// In the order of `nend::Video::Event`.
constexpr std::string_view kVideoEventWords[] = {
    "AdLoaded",    "AdFailedToLoad", "AdFailedToPlay",     "AdShown",  "AdStarted", "AdStopped",
    "AdCompleted", "AdClicked",      "InformationClicked", "AdClosed", "Rewarded",
};

nend::Sdk& Sdk() { return engine::Provided<nend::Sdk>(); }

// The event is the index into the word table, so the two must stay in step. The error code is
// added just for a failed load, and the currency just for a reward.
void LogVideoEvent(std::string_view prefix, const nend::Video::Report& report) {
  std::string details;
  if (report.event == VideoEvent::FailedToLoad) {
    details = fmt::format("(errorCode={})\n", report.errorCode);
  } else if (report.event == VideoEvent::Rewarded) {
    details = fmt::format("(currencyName={},currencyAmount={})\n", report.currencyName,
                          report.currencyAmount);
  }
  base::LogDebug("{}{}{}", prefix, kVideoEventWords[static_cast<size_t>(report.event)], details);
}

}  // namespace

// The spot id is read as text here, unlike the banner's int, because the movie and interstitial
// lists in connector.cpp deliver it as text.
void NendAccount::Read(const ParameterList& parameter) {
  apiKey = std::get<ApiKey>(parameter.at(0)).text;
  spotId = std::get<std::string>(parameter.at(1));
}

// Blanks around the number are dropped first. Text that is no number gives nullopt, which the
// callers treat as a load that cannot start.
std::optional<nend::Spot> NendAccount::Spot() const {
  const std::optional<int> number = base::ParseNumber(base::Trim(spotId));
  if (!number) return std::nullopt;
  return nend::Spot{*number, apiKey};
}

void AdPluginInterstitialNend::CreateNendAdInterstitial() {
  interstitial = Sdk().SharedInterstitial();
  // A controller that the SDK already holds is used as it is; the settings and callbacks below
  // belong to one that is newly added.
  if (interstitial) return;
  interstitial = Sdk().AddInterstitial(GetNode().AddChild("NendAdInterstitial"));
  interstitial->autoReload = false;
  interstitial->onLoaded = [this](int status, int spotId) {
    base::LogDebug("e.StatusCode={}, e.SpotId={}", status, spotId);
    // Set before OnFinishReady, so that whoever reacts to the finish sees the right answer from
    // IsReady.
    isLoaded = status == Controller::kSuccess;
    OnFinishReady();
  };
  interstitial->onShown = [this](int result, int spotId) {
    base::LogDebug("e.ShowResult={}, e.SpotId={}", result, spotId);
    isError = result != Controller::kSuccess;
    isShowing = false;
  };
  interstitial->onClicked = [this](int clickType, int spotId) {
    base::LogDebug("e.ClickType={}, e.SpotId={}", clickType, spotId);
    // Clicks of other types, such as one on something besides the advert, are logged but not
    // counted.
    if (clickType == Controller::kAdvert) isClick = true;
  };
}

void AdPluginInterstitialNend::Ready() {
  CreateNendAdInterstitial();
  // Cleared before the load, so an earlier success cannot make IsReady true while the new load
  // runs or when the spot is unusable.
  isLoaded = false;
  const std::optional<nend::Spot> spot = account.Spot();
  spot ? interstitial->Load(*spot) : OnFinishReady();
}

void AdPluginInterstitialNend::StartInterstitial() {
  // One load serves one show; IsReady stays false until a later load succeeds.
  isLoaded = false;
  interstitial ? interstitial->Show() : FailShow();
}

void AdPluginInterstitialNendFullBoard::CreateFullboard() {
  const std::optional<nend::Spot> spot = account.Spot();
  // An existing board is kept, so account data that arrives after its creation does not reach it.
  if (fullboard || !account.IsComplete() || !spot) return;
  fullboard = Sdk().CreateFullBoard(
      *spot, std::bind_front(&AdPluginInterstitialNendFullBoard::OnEvent, this));
}

void AdPluginInterstitialNendFullBoard::Ready() {
  CreateFullboard();
  if (fullboard) {
    isReady = false;
    fullboard->Load();
  } else if (account.IsComplete()) {  // but its spot id is no number
    OnFinishReady();
  }
}

// Loaded and FailedToLoad both finish the ready step and differ in isReady, which is set before
// the finish is queued. The flag is atomic, so the event may come on another thread than the one
// that calls IsReady.
void AdPluginInterstitialNendFullBoard::OnEvent(nend::FullBoard::Event event, int errorKind) {
  switch (event) {
    using enum nend::FullBoard::Event;
    case Loaded:
      base::LogDebug("Fullboard_AdLoaded");
      isReady = true;
      return EnqueueFinishReady();
    case FailedToLoad:
      base::LogDebug("Fullboard_AdFailedToLoad error:{}", errorKind);
      isReady = false;
      return EnqueueFinishReady();
    case Shown:
      return base::LogDebug("Fullboard_AdShown");
    case Clicked:
      isClick = true;
      return base::LogDebug("Fullboard_AdClicked");
    case Dismissed:
      isShowing = false;
      return base::LogDebug("Fullboard_AdDismissed");
  }
}

void AdPluginInterstitialNendFullBoard::StartInterstitial() {
  isReady = false;
  fullboard ? fullboard->Show() : FailShow();
}

void AdPluginInterstitialNendVideo::CreateRewardedVideoAd() {
  const std::optional<nend::Spot> spot = account.Spot();
  // After a show the pointer is null again, which is what lets the next Ready make a fresh video.
  if (interstitialVideoAd || !account.IsComplete() || !spot) return;
  interstitialVideoAd = Sdk().CreateInterstitialVideo(
      *spot, std::bind_front(&AdPluginInterstitialNendVideo::OnEvent, this));
  // The fallback's spot comes from the full-board adapter on the same node, so that adapter must
  // have its parameters before the video is created. Without it, or with a spot id that is no
  // number, the video gets no fallback.
  const auto* fullBoard = GetNode().Get<AdPluginInterstitialNendFullBoard>();
  if (const auto fallback = fullBoard ? fullBoard->account.Spot() : std::nullopt) {
    interstitialVideoAd->SetFallbackFullBoard(*fallback);
  }
}

void AdPluginInterstitialNendVideo::Ready() {
  CreateRewardedVideoAd();
  if (interstitialVideoAd) {
    interstitialVideoAd->Load();
  } else if (account.IsComplete()) {  // but its spot id is no number
    OnFinishReady();
  }
}

// A show ends with FailedToPlay as an error or with Closed as a success. The events under default
// are just logged.
void AdPluginInterstitialNendVideo::OnEvent(const nend::Video::Report& report) {
  LogVideoEvent("NendInterstitial:", report);
  switch (report.event) {
    case VideoEvent::Loaded:
    case VideoEvent::FailedToLoad:
      return EnqueueFinishReady();
    case VideoEvent::FailedToPlay:
      return FinishShow(false);
    case VideoEvent::Closed:
      return FinishShow(true);
    case VideoEvent::Clicked:
      isClick = true;
      return;
    default:
      return;
  }
}

void AdPluginInterstitialNendVideo::StartInterstitial() {
  interstitialVideoAd ? interstitialVideoAd->Show() : FailShow();
}

void AdPluginInterstitialNendVideo::FinishShow(bool result) {
  isError = !result;
  isShowing = false;
  // This runs inside the video's own callback. Releasing the video here would destroy the object
  // that is still calling, so the release waits in the manager's queue.
  adManager->EnqueueEvent([this] { ReleaseRewardedVideoAd(); });
}

void AdPluginMovieNend::CreateRewardedVideoAd() {
  const std::optional<nend::Spot> spot = account.Spot();
  if (rewardedVideoAd || !account.IsComplete() || !spot) return;
  rewardedVideoAd =
      Sdk().CreateRewardedVideo(*spot, std::bind_front(&AdPluginMovieNend::OnEvent, this));
}

void AdPluginMovieNend::Ready() {
  CreateRewardedVideoAd();
  // With no video, for whatever reason, the ready step finishes at once and IsReady stays false.
  rewardedVideoAd ? rewardedVideoAd->Load() : OnFinishReady();
}

void AdPluginMovieNend::OnEvent(const nend::Video::Report& report) {
  LogVideoEvent("NendMovie:", report);
  switch (report.event) {
    case VideoEvent::Loaded:
    case VideoEvent::FailedToLoad:
      return EnqueueFinishReady();
    case VideoEvent::FailedToPlay:
      isError = true;
      return FinishShow();
    case VideoEvent::Closed:
      return FinishShow();
    case VideoEvent::Completed:
    case VideoEvent::Rewarded:
      // Either event is enough to count the movie as watched, and it arrives apart from the end of
      // the show, which Closed reports.
      isComplete = true;
      return;
    default:
      return;
  }
}

void AdPluginMovieNend::StartMovie() { rewardedVideoAd ? rewardedVideoAd->Show() : FailShow(); }

void AdPluginMovieNend::FinishShow() {
  isShowing = false;
  // The reload is queued so that it does not start from within the video's callback. The null
  // check covers a video that was released before the queue got to it. Its Loaded or FailedToLoad
  // event finishes a ready step again, as after Ready.
  adManager->EnqueueEvent([this] {
    if (rewardedVideoAd) rewardedVideoAd->Load();
  });
}

}  // namespace ads
