/*
 * Keeps one manager for each advert type, refreshes its lists of networks and picks the current
 * banner network by weighted chance. A fetch is a routine: a connector component brings the
 * answer, the lists are rebuilt around slots that already exist, and a new current network is
 * drawn. Coming back from a pause starts another fetch once the last one is three hours old.
 * Actions from other threads pass through a locked queue, which each step empties.
 */
#include "ads/ad_manager.h"

#include <algorithm>

#include "ads/connector.h"
#include "engine/machine.h"
#include "engine/scenes.h"

namespace ads {
namespace {

constexpr std::chrono::hours kRefetchInterval{3};

base::DateTime LocalNow() { return engine::Provided<engine::Clock>().LocalNow(); }

/// Uniform below a bound that may not fit an `int`.
int64_t Draw(base::Random& random, int64_t bound) {
  if (std::in_range<int>(bound)) return random.Next(static_cast<int>(bound));
  // Needed when the weights add up to more than an int holds, such as two of 2147483647. The
  // 64-bit `high` leaves room for the shift by 31.
  const int64_t high = random.Next();
  return (high << 31 | random.Next()) % bound;
}

}  // namespace

AdManager::AdManager(std::string adType) : adType(std::move(adType)), random(engine::NewSeed()) {}

// Looks the type up in a shared list and creates the manager on the first request, so equal types
// share one manager.
AdManager& AdManager::GetInstance(const std::string& adType) {
  auto& instanceList = engine::Singleton<std::vector<engine::Ref<AdManager>>>();
  for (const auto& manager : instanceList) {
    if (manager->adType == adType) return *manager;
  }
  const std::string name = adType.empty() ? "CorvaneAdManager" : "CorvaneAdManager_" + adType;
  return *instanceList.emplace_back(engine::PersistentRoot().AddChild(name).Add<AdManager>(adType));
}

engine::Routine AdManager::_GetAdNetwork() {
  // A call during a running fetch ends here, so two connectors never work for one manager at once.
  if (std::exchange(connecting, true)) co_return;
  auto& connector = GetNode().Add<ConnectorGetAdNetwork>();
  co_await connector.Connect(adType);
  connecting = false;
  if (connector.success) {
    UpdateAdNetworks(connector.adInfos);
    reloadTime = connector.reloadTime;
    UpdateMovies(connector.movieInfos);
    UpdateInterstitials(connector.interstitialInfos);
  }
  connector.Destroy();

  // Also applies when a fetch succeeds but lists no banner network. The stored id then stands in
  // as a list of one.
  if (const std::string id = lastAdmobMediationId(); adNetworks.empty() && !id.empty()) {
    UpdateAdNetworks({{.id = BannerId::AdMobMediation, .parameter = {id}}});
  }
  // Set after a failure too, so a resume does not retry before the interval is over.
  lastTimeGetAdNetwork = LocalNow();
  isInitialized = true;
}

bool AdManager::EnableGetAdNetworkOnResume() const {
  return isInitialized && !showingMovie && LocalNow() >= lastTimeGetAdNetwork + kRefetchInterval;
}

void AdManager::WhenPaused(bool paused) {
  if (!paused && !AdConfig::InEditor() && EnableGetAdNetworkOnResume()) GetAdNetwork();
}

// Makes the slots follow the order of `infos`, reusing those with a matching id. Slots A and B
// with infos B and C give B as it was and a new C, and A is destroyed. An id listed twice gets a
// second slot, since a reused one leaves the candidates.
template <class Slot>
void AdManager::Rebuild(Slots<Slot>& slots,
                        const std::vector<NetworkInfo<typename Slot::Id>>& infos) {
  Slots<Slot> candidates = std::exchange(slots, {});
  for (const auto& info : infos) {
    const auto old = std::ranges::find(candidates, info.id, [](auto& slot) { return slot->id; });
    if (old != candidates.end()) {
      slots.push_back(*old);
      candidates.erase(old);
    } else {
      slots.emplace_back(GetNode().Add<Slot>())->Init(info.id);
    }
    slots.back()->SetParameter(info.parameter, info.priority);
  }
  for (const auto& unlisted : candidates) unlisted->Destroy();
}

void AdManager::UpdateAdNetworks(const std::vector<NetworkInfo<BannerId>>& infos) {
  Rebuild(adNetworks, infos);
  for (const auto& info : infos) {
    if (info.id != BannerId::AdMobMediation) continue;
    // The first parameter has to be present and a string; `at` or `get` throws otherwise.
    SetLastAdmobMediationId(std::get<std::string>(info.parameter.at(0)));
  }
  // Draws again because the rebuild may have destroyed the slot that was current.
  SetAdNetworkCurrent();
}

void AdManager::UpdateMovies(const std::vector<NetworkInfo<MovieId>>& infos) {
  Rebuild(movies, infos);
  // Stable, so networks of equal priority stay in the order they were listed.
  std::ranges::stable_sort(movies, std::greater(), [](auto& slot) { return slot->priority; });
}

void AdManager::UpdateInterstitials(const std::vector<NetworkInfo<InterstitialId>>& infos) {
  Rebuild(interstitials, infos);
}

int AdManager::ChoiceRandomIndex(const std::vector<int>& weights) {
  const int count = static_cast<int>(weights.size());
  // Gives -1 for an empty list and 0 for a single entry, without using up a random number.
  if (count <= 1) return count - 1;
  std::vector<int64_t> totals;
  totals.reserve(weights.size());
  int64_t sum = 0;
  for (const int weight : weights) totals.push_back(sum += std::max(weight, 0));
  // With no positive weight, every entry gets the same chance.
  if (sum == 0) return random.Next(count);
  // Finds the first running total above the draw. Weights 2, 0, 3 give totals 2, 2, 5: draws 0 and
  // 1 pick index 0, draws 2 to 4 pick index 2, and the zero weight is never picked.
  return static_cast<int>(std::ranges::upper_bound(totals, Draw(random, sum)) - totals.begin());
}

AdNetwork::Id AdManager::GetAdNetworkIdCurrent() const {
  return adNetworkCurrent ? adNetworkCurrent->id : AdNetwork::Id::None;
}

void AdManager::SetAdNetworkCurrent(engine::Ref<AdNetwork> adNetwork) {
  adNetworkCurrent = adNetwork;
  // A network that takes over creates its banner where the manager's belongs.
  if (adNetworkCurrent) adNetworkCurrent->position = bannerPosition;
}

std::string AdManager::lastAdmobMediationId() {
  return engine::Provided<engine::Preferences>().Get(KEY_LAST_MEDIATION);
}

void AdManager::SetLastAdmobMediationId(const std::string& id) {
  // Spares a flush when a fetch brings the id that is already stored.
  if (id == lastAdmobMediationId()) return;
  auto& preferences = engine::Provided<engine::Preferences>();
  preferences.Set(KEY_LAST_MEDIATION, id);
  preferences.Flush();
}

void AdManager::EnqueueEvent(std::function<void()> action) {
  const std::lock_guard guard(eventLock);
  eventOnSubThraed.push_back(std::move(action));
}

// Moves the oldest action out under the lock and returns it to run after the lock is released. An
// action can therefore enqueue another without blocking on the mutex.
std::function<void()> AdManager::TakeEvent() {
  const std::lock_guard guard(eventLock);
  if (eventOnSubThraed.empty()) return {};
  std::function<void()> action = std::move(eventOnSubThraed.front());
  eventOnSubThraed.pop_front();
  return action;
}

// Runs actions in the order they were queued, including those that are added while it is running.
void AdManager::EachStep() {
  while (const std::function<void()> action = TakeEvent()) action();
}

}  // namespace ads
