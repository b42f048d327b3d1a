/*
 * Keeps the wanted visibility and position of the banner and applies them to the current network's
 * slot. Reloads form a chain: the end of one schedules the next, and hiding the banner or starting
 * another reload cancels what is scheduled. A failed reload takes the network's weight away and
 * leads to a new choice.
 */
#include "ads/ad_manager.h"
#include "ads/ad_result.h"
#include "ads/adapters/native.h"
#include "base/log.h"
#include "base/text.h"

namespace ads {

void AdManager::CreateBanner(AdPlugin::Position position) {
  visible = true;
  bannerPosition = position;
  if (adNetworkCurrent) adNetworkCurrent->CreateBanner(position);
}

void AdManager::DestroyBanner() {
  visible = false;
  if (!adNetworkCurrent) return;
  StopReloadAuto();
  for (const auto& slot : adNetworks) slot->DestroyBanner();
}

void AdManager::SetVisible(bool on) {
  visible = on;
  if (!adNetworkCurrent) return;
  StopReloadAuto();
  if (visible) StartReloadAuto();
  // The current slot comes last, since another may share its adapter and would hide its banner.
  for (const auto& slot : adNetworks) {
    if (slot != adNetworkCurrent) slot->SetVisible(false);
  }
  adNetworkCurrent->SetVisible(visible);
}

void AdManager::Reload() {
  StopReloadAuto();
  if (adNetworkCurrent && visible) adNetworkCurrent->Reload();
}

void AdManager::StartReloadAuto() {
  // A reloadTime below 1 turns automatic reloads off; with 30, one Reload is scheduled 30 seconds
  // ahead.
  if (reloadTime < 1) return;
  scheduledReloads.push_back(After(static_cast<float>(reloadTime), [this] { Reload(); }));
}

void AdManager::StopReloadAuto() {
  for (const auto& reload : std::exchange(scheduledReloads, {})) reload.Stop();
}

float AdManager::GetStatusBarHeight() { return AdPluginNative::GetStatusBarHeight(); }

engine::Vec2 AdManager::GetBannerSize() { return AdPluginNative::GetBannerSize(); }

void AdManager::OnFinishCreateBanner(const std::string& param) {
  base::LogDebug("OnFinishCreateBanner({})", param);
  // The banner may have been hidden while it was being made, so the stored wish is applied again.
  SetVisible(visible);
  Reload();
}

void AdManager::OnFinishReloadBanner(const std::string& param) {
  base::LogDebug("OnFinishReload({})", param);
  if (!adNetworkCurrent) return;
  const bool result = base::ToLower(param) == "true";
  // Recorded before the choice below, after which the current id may be that of another network.
  AdResult::instance().OnFinishReloadBanner(GetAdNetworkIdCurrent(), result);
  if (!result) {
    adNetworkCurrent->priority = 0;
    SetAdNetworkCurrent();
  }
  StartReloadAuto();
}

void AdManager::OnClickBanner(const std::string& param) {
  base::LogDebug("OnClickBanner({})", param);
  AdResult::instance().OnClickBanner(GetAdNetworkIdCurrent());
}

}  // namespace ads
