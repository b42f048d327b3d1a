/*
 * Runs the house adverts: keeps a weighted list, picks one entry for each reload and has an AdView
 * show it. SetParameter() fills the list, CreateBanner() makes or moves the view, and Reload()
 * picks an advert and starts its load, whose result goes to the manager.
 */
#include "ads/adapters/corvane.h"

#include <limits>

#include "ads/ad_manager.h"
#include "ads/ad_view.h"
#include "base/log.h"
#include "device/native_adverts.h"

namespace ads {

void AdPluginCorvane::SetParameter(const ParameterList& parameter) {
  constexpr int kMost = std::numeric_limits<int>::max();
  adInfos.clear();
  int smallest = kMost;
  for (const auto& entry : parameter) {
    // The entries are copied, so the changes of weight below leave the caller's list alone.
    AdInfo& info = *adInfos.emplace_back(std::make_shared<AdInfo>(std::get<AdInfo>(entry)));
    info.priority = std::max(info.priority, 0);
    smallest = std::min(smallest, info.priority);
  }
  // Where the smallest weight cannot be halved, the others are doubled instead.
  const bool doubled = smallest / 2 == 0;
  // Weights 6 and 10 stay as they are, and an installed app gets 3. Weights 1 and 4 become 2 and
  // 8, and an installed app gets 1.
  const int priorityMin = doubled ? 1 : smallest / 2;
  for (const auto& info : adInfos) {
    // Capped at half the largest int first, so that doubling cannot overflow.
    if (doubled) info->priority = std::min(info->priority, kMost / 2) * 2;
    if (IsInstalledApp(info->urlScheme + "://")) info->priority = priorityMin;
  }
}

bool AdPluginCorvane::IsInstalledApp(const std::string& packegeId) {
  return engine::Provided<device::NativeAdverts>().isInstalledApp(packegeId);
}

void AdPluginCorvane::CreateBanner(Position position) {
  base::LogDebug("CreateBanner({})", NameOf(position));
  // A second call keeps the view and its picture, and only sets the position.
  if (!adView) adView = AdView::Create(GetNode());
  adView->SetPosition(position, AdManager::GetStatusBarHeight());
  adManager->OnFinishCreateBanner("corvane");
}

void AdPluginCorvane::DestroyBanner() {
  base::LogDebug("DestroyBanner()");
  if (adView) std::exchange(adView, nullptr)->GetNode().Destroy();
}

void AdPluginCorvane::SetVisible(bool visible) {
  base::LogDebug("SetVisible({})", NameOf(visible));
  if (adView) adView->SetVisible(visible);
}

void AdPluginCorvane::Reload() {
  base::LogDebug("Reload()");
  SetAdInfoCurrent();
  if (!adView || !adInfoCurrent) return;
  adView->LoadAd(adInfoCurrent->bannerUrl, adInfoCurrent->clickUrl,
                 [manager = adManager](bool ok) { manager->OnFinishReloadBanner(NameOf(ok)); });
}

void AdPluginCorvane::SetAdInfoCurrent() {
  std::vector<std::shared_ptr<AdInfo>> candidates = adInfos;
  // A single advert may repeat. Entries are compared by pointer, so after a new SetParameter() the
  // old choice matches none of them and the whole list takes part.
  if (candidates.size() > 1) std::erase(candidates, adInfoCurrent);
  adInfoCurrent = ChoiceRandom(candidates);
}

std::shared_ptr<HouseAdInfo> AdPluginCorvane::ChoiceRandom(
    const std::vector<std::shared_ptr<AdInfo>>& list) {
  return AdManager::instance().ChoiceRandom(list);
}

}  // namespace ads
