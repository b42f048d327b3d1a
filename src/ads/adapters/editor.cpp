/*
 * Stands in for banners and interstitials with labelled buttons that report to the manager and the
 * base classes much as a network would. The banner is redrawn from its stored state whenever
 * visibility or the reload count changes. The interstitial pretends to load for a second, then
 * covers the screen until its close strip is tapped.
 */
#include "ads/adapters/editor.h"

#include "ads/ad_manager.h"
#include "ads/ad_view.h"
#include "ads/adapters/native.h"
#include "base/log.h"
#include "device/advert_overlay.h"
#include "toolkit/build.h"
#include "toolkit/touch.h"

namespace ads {
namespace {

using engine::Vec2;

constexpr float kLoadSeconds = 1;
constexpr float kCloseButtonPixels = 100;

void LogParameter(const ParameterList& parameter) {
  base::LogInfo("SetParameter({})", Describe(parameter));
}

Vec2 ScreenSize() { return {engine::Screen::Current().width, engine::Screen::Current().height}; }

/// `corner` is its bottom left; both are in pixels.
void AddButton(engine::Node& parent, std::string_view name, Vec2 corner, Vec2 size,
               std::string_view text, std::function<void()> onClick) {
  // Sprites are placed by their centre, hence the half size: a corner at (0, 0) with a size of 640
  // by 100 gives the centre (320, 50). Pixels are turned into world units here, so callers work in
  // pixels throughout.
  const engine::Screen& screen = engine::Screen::Current();
  toolkit::Sprite& face = toolkit::AddSprite(parent, name,
                                             {.atlas = "UI",
                                              .sprite = "dialog",
                                              .at = screen.ToWorld(corner + size / 2.f),
                                              .size = size / screen.PixelsPerUnit()});
  face.FitCollider();
  toolkit::EventListener::Of(face.GetNode()).onClick = std::move(onClick);
  toolkit::AddLabel(face.GetNode(), "Label", {.text = text, .depth = 1, .fontSize = 24});
}

}  // namespace

void AdPluginEditor::WhenCreated() {
  AdPlugin::WhenCreated();
  bannerSize = AdPluginNative::GetBannerSize();
}

void AdPluginEditor::SetParameter(const ParameterList& parameter) { LogParameter(parameter); }

void AdPluginEditor::CreateBanner(Position at) {
  position = at;
  // The flag and the position must be set before SetVisible(), whose redraw reads both.
  createdBanner = true;
  SetVisible(true);
  adManager->OnFinishCreateBanner("editor");
}

void AdPluginEditor::DestroyBanner() {
  createdBanner = false;
  SetVisible(false);
}

void AdPluginEditor::SetVisible(bool on) {
  visible = on;
  Redraw();
}

void AdPluginEditor::Reload() {
  // The count is part of the button's text, so each reload can be seen on the screen.
  ++reloadCnt;
  Redraw();
  adManager->OnFinishReloadBanner("true");
}

void AdPluginEditor::Redraw() {
  // Removes the old button first, so hiding and destroying need nothing more than a redraw.
  if (view) std::exchange(view, nullptr)->Destroy();
  if (!createdBanner || !visible) return;
  view = device::AddAdvertNode(GetNode(), "Placeholder", device::AdvertDepth::Banner);
  // The space left beside the banner, shared out by the pivot. A screen of 640 by 1136 and a
  // banner of 640 by 100 leave (0, 1036); a pivot offset of (0.5, 1) then puts the corner at (0,
  // 1036), and (0.5, 0) puts it at (0, 0).
  const Vec2 room = ScreenSize() - bannerSize - Vec2{0, statusBarHeight};
  AddButton(*view, "Banner", room * toolkit::PivotOffset(PivotOf(position)), bannerSize,
            fmt::format("{}\n reload count={}", NameOf(id), reloadCnt),
            [this] { adManager->OnClickBanner("editor"); });
}

void AdPluginInterstitialEditor::SetParameter(const ParameterList& parameter) {
  LogParameter(parameter);
}

void AdPluginInterstitialEditor::Ready() {
  loaded = false;
  After(kLoadSeconds, [this] { FinishReady(); });
}

void AdPluginInterstitialEditor::FinishReady() {
  // Set before the report, so whoever hears of it finds IsReady() true.
  loaded = true;
  OnFinishReady();
}

void AdPluginInterstitialEditor::StartInterstitial() {
  if (!loaded) return FailShow();
  const engine::Ref<engine::Node> view =
      device::AddAdvertNode(GetNode(), "Placeholder", device::AdvertDepth::FullScreen);
  device::ShieldScreen(*view);
  // The close button takes the bottom 100 pixels and the advert the rest: on a screen of 640 by
  // 1136, the advert is 640 by 1036.
  const Vec2 strip{0, kCloseButtonPixels};
  AddButton(*view, "Interstitial", strip, ScreenSize() - strip, NameOf(id),
            [this] { isClick = true; });
  AddButton(*view, "Close", {0, 0}, {ScreenSize().x, strip.y}, "Close", [this, view] {
    // The advert is used up, so the next show needs another Ready().
    loaded = false;
    isShowing = false;
    // Comes last, because the button that holds this handler goes with the view.
    view->Destroy();
  });
}

}  // namespace ads
