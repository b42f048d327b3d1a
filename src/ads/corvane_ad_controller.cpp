/*
 * Fills a bar with banners or icons from lists, a picture pack and a page counter that the bars
 * share. The static calls prepare these: set the pack's name and version, add the entries, sort
 * them, load the pack. When a bar starts it takes the current page and moves the counter on, so
 * the next bar shows the next page. SetView then slides or puts the bar into or out of sight.
 */
#include "ads/corvane_ad_controller.h"

#include <algorithm>

#include "base/log.h"
#include "data/url_constants.h"
#include "device/util_lib.h"
#include "engine/pack_request.h"
#include "tween/my_tween.h"

namespace ads {
namespace {

using IconParam = CorvaneAdController::IconParam;

constexpr engine::Vec3 kShownAt{0, 10, 0}, kHiddenAt{0, -80, 0};
constexpr float kSlideSeconds = 1, kSlideDelay = 0.5f;

/// What all bars of a launch share.
struct Supply {
  std::string assetBundleName;
  int assetBundleVersion = 0;
  std::optional<data::TimeLimitChecker> checker;
  std::vector<IconParam> iconParamList, bunnerParamList, bunnerParamList2;
  size_t viewIndex = 0;
  engine::AtlasPtr asb;

  bool HasEntries() const { return !iconParamList.empty() || !bunnerParamList.empty(); }
};

Supply& Shared() { return engine::Singleton<Supply>(); }

bool IsInstalled(const IconParam& param) { return device::UtilLib::CheckInstalled(param.appId); }

/// Null when it is the icons' turn.
const std::vector<IconParam>* BannersToShow(const Supply& supply) {
  // Ordinary banners come first. The fallback banners take over when the apps of the icon list are
  // all installed, which also holds for an empty icon list; otherwise it is the icons' turn.
  if (!supply.bunnerParamList.empty()) return &supply.bunnerParamList;
  const bool fallBack =
      !supply.bunnerParamList2.empty() && std::ranges::all_of(supply.iconParamList, IsInstalled);
  return fallBack ? &supply.bunnerParamList2 : nullptr;
}

}  // namespace

void CorvaneAdController::SetAdInfo(std::string name, int version,
                                    std::optional<data::TimeLimitChecker> timeChecker) {
  Shared().assetBundleName = std::move(name);
  Shared().assetBundleVersion = version;
  Shared().checker = timeChecker;
}

// Entries not meant for view are dropped. A banner of priority -1 goes to the fallback list
// whether or not its app is installed, one of priority 0 or more is kept just if its app is
// absent, and icons are kept either way.
void CorvaneAdController::AddAdIconList(const IconParam& param) {
  if (!param.viewFlg) return;
  if (param.iconType == IconParam::kIcon) {
    Shared().iconParamList.push_back(param);
  } else if (param.iconType == IconParam::kBanner && param.priority < 0) {
    Shared().bunnerParamList2.push_back(param);
  } else if (param.iconType == IconParam::kBanner && !IsInstalled(param)) {
    Shared().bunnerParamList.push_back(param);
  }
}

// Highest priority first, and equal ones keep the order in which they were added. Entries added
// later go to the end until this is called again.
void CorvaneAdController::SortAdIconList() {
  Supply& supply = Shared();
  for (auto* list : {&supply.iconParamList, &supply.bunnerParamList, &supply.bunnerParamList2}) {
    std::ranges::stable_sort(*list, std::greater(), &IconParam::priority);
  }
}

void CorvaneAdController::ClearAdIconList() {
  Shared().iconParamList.clear();
  Shared().bunnerParamList.clear();
  // The counter belongs to the old lists; new ones start at their first page.
  Shared().viewIndex = 0;
}

// Without a checker there is no time limit.
bool CorvaneAdController::isCanView() {
  return (!Shared().checker || Shared().checker->Check()) && Shared().HasEntries();
}

// SetAdInfo must have run, as the name and version come from there. A failed download leaves the
// pack that was there before.
engine::Routine CorvaneAdController::LoadAssetBundle() {
  const std::string url = data::UrlConstants::GetAssetBundleUrl(
      data::UrlConstants::ASSET_BUNDLE_1ST(), Shared().assetBundleName);
  base::LogDebug("LoadAssetBundle start url:{}", url);
  engine::PackRequest request(url, Shared().assetBundleVersion);
  while (!request.IsDone()) co_await engine::NextFrame{};
  if (!request.Pack()) {
    base::LogWarning("error download CorvaneAd:{}", request.Error());
    co_return;
  }
  Shared().asb = request.Pack();
  base::LogDebug("LoadAssetBundle end");
}

void CorvaneAdController::SetView(bool show, bool tweenFlg) {
  // Holds the outcome, not the wish: a request to show while isCanView is false sends the bar to
  // its hidden place.
  viewFlg = show && isCanView();
  // An earlier slide has to end first, or it would go on moving the bar against the new place.
  if (auto* running = GetNode().Get<tween::MyTween>()) {
    running->Stop();
    running->Clear();
  }
  const engine::Vec3 place = viewFlg ? kShownAt : kHiddenAt;
  if (tweenFlg) {
    tween::MyTween::Move(GetNode(), place, kSlideSeconds, kSlideDelay);
  } else {
    GetNode().position = place;
  }
}

void CorvaneAdController::WhenStarted() {
  const Supply& supply = Shared();
  // A bar gets its entries just here, so the pack must be loaded before the bar starts.
  if (supply.asb) {
    AddNextPage();
  } else if (supply.assetBundleName.empty() || !supply.HasEntries()) {
    return;
  } else {
    base::LogDebug("asb null");
  }
  dlEndFlg = true;
}

void CorvaneAdController::AddNextPage() {
  Supply& supply = Shared();
  if (supply.asb->sprites.empty()) {
    base::LogDebug("atlus null assetBundleName:{}", supply.assetBundleName);
  }
  const std::vector<IconParam>* banners = BannersToShow(supply);
  const std::vector<IconParam>& entries = banners ? *banners : supply.iconParamList;
  if (entries.empty()) return;
  const size_t perPage = banners ? 1 : ICON_VIEW_MAX;
  const size_t first = supply.viewIndex * perPage;
  for (size_t k = 0; k < perPage && first + k < entries.size(); ++k) {
    // Five icons stand at x -224, -112, 0, 112 and 224, centred on the bar.
    AddIcon(entries[first + k],
            banners ? BUNNER_POS : ICON_START_POS + engine::Vec3{ICON_OFFSET_POS * k, 0, 0});
  }
  // The division rounds up: 12 icons at 5 a page make (12 + 4) / 5 = 3 pages, the last with two
  // icons, and the counter runs 0, 1, 2, 0.
  supply.viewIndex = (supply.viewIndex + 1) % ((entries.size() + perPage - 1) / perPage);
}

void CorvaneAdController::AddIcon(const IconParam& param, engine::Vec3 at) {
  CorvaneAdIcon& icon = CorvaneAdIcon::CreateObject(GetNode(), param);
  icon.GetNode().position = at;
  // The pack comes from outside and may lack the picture.
  if (Shared().asb->Find(param.imgName)) icon.SetImage(Shared().asb);
  adIconObjList.emplace_back(icon);
}

}  // namespace ads
