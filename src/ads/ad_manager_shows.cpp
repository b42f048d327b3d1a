/*
 * Readies and shows interstitials and movies, one show at a time for both kinds. Readying tries
 * slots until one has an advert, and a show takes the first ready slot in list order. BeginShow
 * hides the banner and mutes the sound, and EndShow restores both from what BeginShow returned.
 * Outcomes go to AdResult, and a slot whose show failed is taken out of its list.
 */
#include <algorithm>

#include "ads/ad_manager.h"
#include "ads/ad_result.h"
#include "ads/timed_wait.h"
#include "engine/machine.h"

namespace ads {
namespace {

constexpr float kInterstitialReadySeconds = 30;
constexpr float kMovieReadySeconds = 10;

template <class Slot>
engine::Ref<Slot> FirstReady(const AdManager::Slots<Slot>& slots) {
  const auto found = std::ranges::find_if(slots, [](auto& slot) { return slot->IsReady(); });
  return found != slots.end() ? *found : nullptr;
}

/// Takes a slot out until a fetch lists its network again. A fetch may have done so already.
template <class Slot>
void Discard(AdManager::Slots<Slot>& slots, const engine::Ref<Slot>& slot) {
  // The slot is destroyed only by the call that removed it from the list, so not a second time
  // after a fetch.
  if (std::erase(slots, slot) != 0) slot->Destroy();
}

}  // namespace

void AdManager::ReadyInterstitial(std::function<void(bool)> onFinish) {
  StartRoutine(_ReadyInterstitial(std::move(onFinish)));
}

bool AdManager::IsReadyInterstitial() const { return static_cast<bool>(FirstReady(interstitials)); }

engine::RoutineHandle AdManager::ShowInterstitial(std::function<void()> onFinish) {
  return StartRoutine(_ShowInterstitial(std::move(onFinish)));
}

bool AdManager::IsReadyMovie() const { return static_cast<bool>(FirstReady(movies)); }

void AdManager::ShowMovie(std::function<void(bool)> onFinish) {
  StartRoutine(_ShowMovie(std::move(onFinish)));
}

// Draws untried slots through ChoiceRandom and gives each up to 30 seconds. Those that failed go
// to the back in the order they were tried: with A, B, C in the list, B and A failing and C ready,
// it ends as C, B, A. The callback hears whether any listed slot is ready, not just the last one
// tried.
engine::Routine AdManager::_ReadyInterstitial(std::function<void(bool)> onFinish) {
  // The list itself changes only at the end: other runs and fetches work on it meanwhile.
  Slots<AdNetworkInterstitial> setAside;
  for (;;) {
    // Copied anew in each round, so slots that a fetch added or removed during the wait are taken
    // into account.
    Slots<AdNetworkInterstitial> untried = interstitials;
    for (const auto& tried : setAside) std::erase(untried, tried);
    const engine::Ref<AdNetworkInterstitial> slot = ChoiceRandom(untried);
    if (!slot) break;
    const WaitingFlag waiting;
    slot->Ready(waiting.Clearer());
    co_await waiting.Wait(kInterstitialReadySeconds);
    // A fetch may have destroyed the slot during the wait, so the reference is tested again.
    if (slot && slot->IsReady()) break;
    setAside.push_back(slot);
  }
  for (const auto& slot : setAside) {
    // A slot that a fetch has removed meanwhile is not put back.
    if (std::erase(interstitials, slot) != 0) interstitials.push_back(slot);
  }
  if (onFinish) onFinish(IsReadyInterstitial());
}

// Goes through the movies in list order and stops at the first that is ready. Three that do not
// answer take 30 seconds in all.
engine::Routine AdManager::_ReadyMovie() {
  WaitingFlag waiting;
  for (size_t index = 0; index < movies.size(); ++index) {
    const engine::Ref<AdNetworkMovie> slot = movies[index];
    // The one flag serves all rounds, so it must be set again before each load.
    waiting.Set();
    slot->Ready(waiting.Clearer());
    co_await waiting.Wait(kMovieReadySeconds);
    if (slot && slot->IsReady()) break;
  }
}

engine::Routine AdManager::_ShowInterstitial(std::function<void()> onFinish) {
  // While another show runs, nothing is shown and the callback is called straight away.
  if (!showing) {
    const Interruption interruption = BeginShow();
    if (const auto slot = FirstReady(interstitials)) {
      // The adapter outlasts a slot that a fetch destroys during the show.
      const InterstitialId id = slot->id;
      const auto plugin = slot->plugin;
      co_await slot->Show();
      // The adapter's flags stay valid until its next show resets them, so they are read here,
      // after the show has ended.
      if (plugin->isClick) AdResult::instance().OnClickInterstitial(id);
      if (plugin->isError) Discard(interstitials, slot);
      AdResult::instance().OnFinishShowInterstitial(id, !plugin->isError);
    }
    co_await engine::NextFrame{};
    EndShow(interruption);
  }
  if (onFinish) onFinish();
}

engine::Routine AdManager::_ShowMovie(std::function<void(bool)> onFinish) {
  // Stays false when another show is running, no movie is ready or the movie was not completed.
  bool outcome = false;
  if (!showing) {
    showingMovie = true;
    const Interruption interruption = BeginShow();
    if (const auto slot = FirstReady(movies)) {
      const MovieId id = slot->id;
      const auto plugin = slot->plugin;
      AdResult::instance().OnShowMovie(id);
      co_await slot->Show();
      outcome = plugin->isComplete;
      if (plugin->isError) Discard(movies, slot);
      AdResult::instance().OnFinishMovie(id, outcome);
    }
    co_await engine::NextFrame{};
    EndShow(interruption);
    showingMovie = false;
  }
  if (onFinish) onFinish(outcome);
}

AdManager::Interruption AdManager::BeginShow() {
  auto& audio = engine::Provided<engine::Audio>();
  // Taken before the lines below change both values, since EndShow restores from this copy.
  const Interruption interruption{visible, audio.ListenerVolume()};
  showing = true;
  if (visible) SetVisible(false);
  audio.SetListenerVolume(0);
  return interruption;
}

void AdManager::EndShow(const Interruption& interruption) {
  showing = false;
  engine::Provided<engine::Audio>().SetListenerVolume(interruption.volume);
  if (interruption.bannerWasVisible) SetVisible(true);
}

}  // namespace ads
