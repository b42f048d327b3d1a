/*
 * Shows a house banner made of a lasting node with a collider and a button, and of a picture that
 * each load replaces. A load runs as a routine: the old picture goes, the pack is polled frame by
 * frame, then the new sprite is sized and shown if the view is visible. SetPosition() must come
 * before the load, because the sizing reads the pivot and offset that it stores. A tap comes back
 * to the view as a message and opens the stored link after a short delay.
 */
#include "ads/ad_view.h"

#include <stdexcept>

#include "ads/ad_manager.h"
#include "base/log.h"
#include "device/advert_overlay.h"
#include "engine/pack_request.h"
#include "toolkit/button.h"

namespace ads {
namespace {

using toolkit::Pivot;

/// In the order of `BannerPosition`.
constexpr Pivot kPivots[] = {Pivot::Top,      Pivot::Bottom,     Pivot::TopLeft,
                             Pivot::TopRight, Pivot::BottomLeft, Pivot::BottomRight};

constexpr char kClickMessage[] = "OnClickBanner";
constexpr int kCacheVersion = 0;
constexpr float kOpenDelay = 0.1f;

}  // namespace

// A value outside the table throws; the cast would turn a negative one into a huge index, so one
// comparison covers both ends.
Pivot PivotOf(BannerPosition position) {
  const auto index = static_cast<size_t>(position);
  if (index < std::size(kPivots)) return kPivots[index];
  throw std::invalid_argument("unsupported position=" + NameOf(position));
}

AdView& AdView::Create(engine::Node& parent) {
  engine::Node& root = device::AddAdvertNode(parent, "AdView", device::AdvertDepth::Banner);
  auto& view = root.Add<AdView>();
  view.Receive(kClickMessage, &AdView::OnClickBanner);
  view.bannerRectT = root.AddChild("HouseBanner");
  view.bannerButton = view.bannerRectT->Add<engine::Collider>();
  view.bannerRectT->Add<toolkit::Button>(root, kClickMessage);
  // There is no picture yet, so this turns the collider off and the empty banner takes no taps.
  view.UpdateVisible();
  return view;
}

void AdView::SetPosition(BannerPosition position, float /*statusBarHeight*/) {
  pivot = PivotOf(position);
  const engine::Vec2 anchor = toolkit::PivotOffset(pivot);
  bannerRectT->position = {device::AnchorPoint(anchor), 0};
  const engine::Screen& screen = engine::Screen::Current();
  const engine::Rect safe = screen.SafeArea();
  const float halfCut = (screen.height - safe.Size().y) / 2;
  offsetY = (anchor.y > 0 ? -halfCut : halfCut) - safe.min.y;
}

void AdView::LoadAd(const std::string& bannerUrl, const std::string& link,
                    std::function<void(bool)> onFinish) {
  if (loadingAd) return;
  // Stored before the picture is compared, so the same picture with a new link needs no download.
  // The return above keeps the link unchanged while a load runs.
  clickUrl = link;
  if (bannerImage && bannerUrl == bannerUrlLast) return;
  StartRoutine(Load(bannerUrl, std::move(onFinish)));
}

void AdView::SetVisible(bool on) {
  visible = on;
  UpdateVisible();
}

engine::Routine AdView::TestAd(std::string assetBundlePath) {
  co_await LoadBannerImage(assetBundlePath, std::nullopt);
  if (bannerImage) SetVisible(true);
}

engine::Routine AdView::Load(std::string bannerUrl, std::function<void(bool)> onFinish) {
  loadingAd = true;
  co_await LoadBannerImage(bannerUrl, kCacheVersion);
  // LoadBannerImage() has emptied the address, so after a failure it stays empty and the next
  // LoadAd() for the same picture tries again.
  if (bannerImage) bannerUrlLast = bannerUrl;
  // Runs while loadingAd is still true, so a LoadAd() made from inside the callback returns at
  // once.
  if (onFinish) onFinish(static_cast<bool>(bannerImage));
  loadingAd = false;
}

engine::Routine AdView::LoadBannerImage(std::string bannerUrl, std::optional<int> cacheVersion) {
  bannerUrlLast.clear();
  // The old picture goes before the download starts, so a failed load leaves none, and
  // UpdateVisible() then turns the collider off.
  if (bannerImage) std::exchange(bannerImage, nullptr)->GetNode().Destroy();
  UpdateVisible();
  engine::PackRequest request(bannerUrl, cacheVersion);
  while (!request.IsDone()) co_await engine::NextFrame{};
  if (!request.Pack()) {
    base::LogWarning("{}", request.Error());
    co_return;
  }
  CreateBannerImage(request.Pack());
  co_await engine::NextFrame{};
}

void AdView::CreateBannerImage(const engine::AtlasPtr& pack) {
  // Leaves bannerImage null, which Load() reports as a failure.
  if (pack->sprites.empty()) return;
  bannerImage = bannerRectT->AddChild("Picture").Add<toolkit::Sprite>();
  bannerImage->SetAtlas(pack);
  bannerImage->SetSpriteName(pack->sprites.begin()->first);
  SetBannerSize();
  UpdateVisible();
}

void AdView::SetBannerSize() {
  bannerImage->MakePixelPerfect();
  // A width of zero would make the division below meaningless.
  if (bannerImage->width == 0 || bannerImage->height == 0) return;
  const engine::Screen& screen = engine::Screen::Current();
  // Fits the width to the short side of the root: with a root of 640 by 1136, a picture 320 wide
  // gets the scale 2, and its height doubles too.
  const float scale =
      static_cast<float>(std::min(screen.rootWidth, screen.rootHeight)) / bannerImage->width;
  const engine::Vec2 offset{0, offsetY / screen.PixelsPerUnit()};
  bannerImage->pivot = pivot;
  bannerImage->GetNode().scale = {scale, scale, 1};
  bannerImage->GetNode().position = {offset, 0};
  // The collider sits on the parent node, which is not scaled, so the picture's scale and offset
  // are worked into its box here.
  bannerButton->size = bannerImage->Box().Size() * scale;
  bannerButton->center = bannerImage->Box().Centre() * scale + offset;
}

void AdView::UpdateVisible() {
  if (bannerImage) bannerImage->GetNode().SetActive(visible);
  bannerButton->SetEnabled(visible && bannerImage);
}

void AdView::OnClickBanner() {
  if (auto* manager = GetNode().GetInParents<AdManager>()) manager->OnClickBanner("");
  // The link is read when the delay ends, not at the tap.
  After(kOpenDelay, [this] { OpenURL(); });
}

void AdView::OpenURL() const {
  if (clickUrl.empty()) return;
  base::LogDebug("OpenURL({})", clickUrl);
  engine::OpenUrl(clickUrl);
}

}  // namespace ads
