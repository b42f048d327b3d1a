/*
 * Fetches the picture packs that the unlocked windows call for, one after another, and lends out
 * their atlases. `Download` and `ReDownload` both stop the current run and start `Run`, which
 * awaits `_DownloadSub` for each wanted pack while `CheckTimeout` watches the same transfer. These
 * routines share `www` and `downloadSubSuccessFlg`, so two runs side by side would disturb each
 * other. The requested windows are stored only after a run that met no error.
 */
#include "server/kk_asset_bundle_manager.h"

#include "base/log.h"
#include "data/asset_bundle_data.h"
#include "data/server_art_data.h"
#include "data/url_constants.h"
#include "engine/scenes.h"

namespace server {
namespace {

using data::ArtGroupData;
using Windows = KkAssetBundleManager::Windows;

/// A transfer that has not moved for this long is given up.
constexpr float kStallSeconds = 10;

/// What each of the `Windows` stands for.
constexpr std::pair<data::CollectionType, data::ArtRank> kShelves[] = {
    {ArtGroupData::NORMAL, ArtGroupData::RANK_S}, {ArtGroupData::NORMAL, ArtGroupData::RANK_A},
    {ArtGroupData::NORMAL, ArtGroupData::RANK_B}, {ArtGroupData::CHAIN, ArtGroupData::RANK_S},
    {ArtGroupData::CHAIN, ArtGroupData::RANK_A},  {ArtGroupData::CHAIN, ArtGroupData::RANK_B}};

data::KkAssetBundleData& Unlocked() { return data::KkDataManager::instance().assetbundleData(); }

Windows StoredWindows() {
  Windows windows{};
  for (size_t i = 0; i < windows.size(); ++i) {
    windows[i] = Unlocked().Window(kShelves[i].first, kShelves[i].second);
  }
  return windows;
}

/// From group name to pack version.
base::OrderedMap<std::string, int> WantedPacks(const Windows& windows) {
  base::OrderedMap<std::string, int> packs;
  for (size_t i = 0; i < windows.size(); ++i) {
    const auto [type, rank] = kShelves[i];
    int taken = 0;
    for (const auto& group : data::ServerArtData::instance().GetArtGroupDataList(type, rank)) {
      // Built-in groups use up their place in the window but need no transfer: a window of 3 whose
      // second group is built in yields two packs. A window of 0 yields none.
      if (++taken > windows[i]) break;
      if (!group->inApp) packs.Add(group->groupName, group->resVer);
    }
  }
  return packs;
}

}  // namespace

KkAssetBundleManager& KkAssetBundleManager::instance() {
  return engine::Service<KkAssetBundleManager>("KkAssetBundleManager");
}

void KkAssetBundleManager::WhenCreated() {
  URL_BASE = {data::UrlConstants::ASSET_BUNDLE_1ST(), data::UrlConstants::ASSET_BUNDLE_2ND()};
}

bool KkAssetBundleManager::IsResources(const std::string& groupName) {
  const auto group = data::ServerArtData::instance().GetArtGroupDataFromGroupName(groupName);
  return group && group->inApp;
}

engine::AtlasPtr KkAssetBundleManager::LoadUIAtlas(const std::string& groupName) {
  if (IsResources(groupName)) {
    // The server may call a group built in that this version of the game does not have.
    return engine::HasAtlas(groupName) ? engine::LoadAtlas(groupName) : nullptr;
  }
  KkAssetBundleManager& self = instance();
  const auto pack = self.bundles.find(groupName);
  if (pack == self.bundles.end()) return nullptr;
  // Only a weak reference is kept, so scenes that ask while a copy is alive share it, and once the
  // last of them lets go the next call makes a new copy from the pack.
  std::weak_ptr<const engine::Atlas>& lent = self.lent[groupName];
  engine::AtlasPtr atlas = lent.lock();
  if (!atlas) lent = atlas = engine::Reissue(*pack->second);
  return atlas;
}

void KkAssetBundleManager::UnloadBundles() {
  bundles.clear();
  lent.clear();
}

void KkAssetBundleManager::Download() {
  if (Unlocked().clearCache) {
    engine::PackRequest::ClearCache();
    Unlocked().clearCache = false;
    Unlocked().OnSave();
  }
  const Windows w = StoredWindows();
  base::LogDebug(
      "Download  Normal_S[{}] Normal_A[{}] Normal_B[{}] Chain_S[{}] Chain_A[{}] Chain_B[{}]", w[0],
      w[1], w[2], w[3], w[4], w[5]);
  ReDownload(w);
}

void KkAssetBundleManager::ReDownload() { ReDownload(StoredWindows()); }

void KkAssetBundleManager::ReDownload(const Windows& windows) {
  StopRoutines();
  StartRoutine(Run(windows));
}

void KkAssetBundleManager::CleanCache() {
  Unlocked().clearCache = true;
  Unlocked().OnSave();
  UnloadBundles();
  engine::PackRequest::ClearCache();
}

// Takes the windows by value, because a routine can outlive the call that starts it and a
// reference could dangle after the first suspension.
engine::Routine KkAssetBundleManager::Run(Windows requested) {
  base::LogDebug("Download Start");
  downloadEndFlg = false;
  error.clear();
  UnloadBundles();

  const auto wanted = WantedPacks(requested);
  bundleNum = static_cast<int>(wanted.size());
  for (const auto& [groupName, version] : wanted) {
    co_await _DownloadSub(URL_BASE[0], groupName, version);
    if (!downloadSubSuccessFlg) {
      // The run ends at the first failure and the wanted number shrinks to what is loaded: if the
      // third of five packs fails, both `BundleIndex` and `BundleNum` give 2.
      bundleNum = BundleIndex();
      error = "AssetBundle error";
      base::LogWarning("{}", error);
      break;
    }
    co_await engine::NextFrame{};
  }

  www.reset();
  downloadedNewPrize = false;
  if (error.empty()) StoreWindows(requested);
  base::LogInfo("Download End");
  downloadEndFlg = true;
}

engine::Routine KkAssetBundleManager::_DownloadSub(std::string urlBase, std::string groupName,
                                                   int version) {
  downloadSubSuccessFlg = false;
  www = std::make_unique<engine::PackRequest>(
      data::UrlConstants::GetAssetBundleUrl(urlBase, groupName), version);
  const engine::RoutineHandle watchdog = StartRoutine(CheckTimeout());
  while (www && !www->IsDone()) co_await engine::NextFrame{};
  // Left running, it would wake up later and measure the next pack's transfer against this one's
  // progress.
  watchdog.Stop();
  // `CheckTimeout` has dropped the transfer; the success flag is still false, so `Run` takes this
  // as a failure.
  if (!www) co_return;

  downloadSubSuccessFlg = www->Error().empty();
  if (downloadSubSuccessFlg) {
    bundles[groupName] = www->Pack();
    lent.erase(groupName);
  } else {
    base::LogWarning("{}: {}", groupName, www->Error());
  }
  www.reset();
}

engine::Routine KkAssetBundleManager::CheckTimeout() {
  // The -1 keeps the first look from matching, so a transfer stuck at 0 is dropped at the second
  // look, ten seconds later. One that stalls just after a look is noticed only after nearly
  // twenty.
  for (float last = -1; www && !www->IsDone();) {
    if (www->Progress() == last) {
      base::LogWarning("timeout");
      www.reset();
      co_return;
    }
    last = www->Progress();
    co_await engine::Seconds{kStallSeconds};
  }
}

void KkAssetBundleManager::StoreWindows(const Windows& requested) {
  for (size_t i = 0; i < requested.size(); ++i) {
    const auto [type, rank] = kShelves[i];
    // A window never shrinks here: with 5 stored, a run for 3 leaves the 5 in place.
    if (Unlocked().Window(type, rank) >= requested[i]) continue;
    Unlocked().SetWindow(type, rank, requested[i]);
    downloadedNewPrize = true;
  }
  if (downloadedNewPrize) Unlocked().OnSave();
}

}  // namespace server
