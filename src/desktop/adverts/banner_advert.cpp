/*
 * A banner is a node with a strip below it, and the strip holds a lasting plate and a replaceable
 * tip. A successful load asks the presenter for the next tip and passes it to `Show`, which swaps
 * the tip's panel and fades it in. A tap on the plate reports the click and then shows another tip
 * without a new load.
 */
#include "desktop/adverts/banner_advert.h"

#include "desktop/adverts/presenter.h"
#include "device/advert_overlay.h"
#include "ui/theme.h"

namespace desktop {
namespace {

using engine::Vec2;
using toolkit::Pivot;

constexpr float kFadeSeconds = 0.4f;
constexpr int kContentPanel = static_cast<int>(device::AdvertDepth::Banner) + 1;

constexpr Vec2 kCardSize{46, 74};
constexpr float kCardsCentre = -222, kCardsSpan = 122, kWidestPitch = 50;
constexpr float kTextLeft = -118;

void AddCards(engine::Node& parent, const Tip& tip) {
  const std::vector<std::string> sprites = tip.CardSprites();
  const int count = static_cast<int>(sprites.size());
  // Few cards keep the widest pitch and more are squeezed into the span: three stand 50 apart,
  // five 122 / 4 = 30.5. A single card divides by zero, which gives infinity in floating point, so
  // `min` still picks 50.
  const float pitch = std::min(kWidestPitch, kCardsSpan / (count - 1));
  for (int i = 0; i < count; ++i) {
    toolkit::AddSprite(parent, "Picture",
                       {.atlas = "Game",
                        .sprite = sprites[i],
                        .at = {kCardsCentre + pitch * (i - (count - 1) / 2.f), 0},
                        .size = kCardSize,
                        .depth = count - i});
  }
}

void AddTexts(engine::Node& parent, const Tip& tip) {
  const toolkit::Label& title = ui::AddHeading(
      parent, "TipTitle",
      {.text = tip.title, .at = {kTextLeft, 18}, .pivot = Pivot::Left, .fontSize = 28});
  // The tag follows the title on the same line, so the title must exist first for its width to be
  // measured.
  ui::AddHeading(parent, "TipTag",
                 {.text = tip.tag,
                  .at = {kTextLeft + title.TextSize().x + 16, 15},
                  .pivot = Pivot::Left,
                  .fontSize = 20,
                  .color = ui::kGold});
  ui::AddBody(parent, "TipLine",
              {.text = tip.line,
               .at = {kTextLeft, -20},
               .pivot = Pivot::Left,
               .fontSize = 21,
               .color = ui::kFadedPaper});
}

}  // namespace

BannerAdvert& BannerAdvert::Create(engine::Node& parent, Vec2 anchor) {
  engine::Node& node = device::AddAdvertNode(parent, "BannerAdvert", device::AdvertDepth::Banner);
  // The shift pulls the banner inwards by its own share of the anchor: at (0.5, 1) it moves down
  // by 50, half its height, and its top edge meets the screen's.
  node.position = {device::AnchorPoint(anchor) - (anchor - 0.5f) * kSize, 0};
  auto& banner = node.Add<BannerAdvert>();
  banner.strip = node.AddChild("Strip");
  return banner;
}

void BannerAdvert::Load(std::function<void(bool)> answer) {
  AdvertPresenter::instance().Load(*this, [this, answer](bool loaded) {
    // The banner may go while the load is under way; then the answer is dropped too.
    if (GetNode().IsDestroyed()) return;
    if (loaded) Show(AdvertPresenter::instance().NextTip());
    answer(loaded);
  });
}

void BannerAdvert::Show(const Tip& tip) {
  // Only the first tip finds `content` null and adds the plate; later ones remove their
  // predecessor and keep the plate.
  content ? content->Destroy() : AddPlate();
  toolkit::Panel& panel = toolkit::AddPanel(*strip, "Tip", kContentPanel);
  content = panel.GetNode();
  AddCards(*content, tip);
  AddTexts(*content, tip);
  StartRoutine(FadeIn(panel));
  if (AdvertPresenter::instance().script == AdvertPresenter::Script::Click) {
    // This calls `Click` and not the plate's handler, so a scripted click brings no further tip,
    // which would in turn schedule another click.
    After(AdvertPresenter::kScriptDelay, [this] { Click(); });
  }
}

void BannerAdvert::AddPlate() {
  toolkit::Sprite& plate =
      toolkit::AddSprite(*strip, "AdvertBanner", {.atlas = "Advert", .sprite = "banner"});
  plate.FitCollider();
  toolkit::EventListener::Of(plate.GetNode()).onClick = [this] {
    Click();
    // It leads nowhere, so it answers a tap with another tip.
    Show(AdvertPresenter::instance().NextTip());
  };
}

void BannerAdvert::Click() {
  if (onClick) onClick();
}

// The panel is held by a `Ref`, since a new tip can destroy it in mid-fade. The check on each
// frame then ends the routine.
engine::Routine BannerAdvert::FadeIn(engine::Ref<toolkit::Panel> panel) {
  for (float time = 0; panel && time < kFadeSeconds; time += engine::kFrameTime) {
    panel->alpha = time / kFadeSeconds;
    co_await engine::NextFrame{};
  }
  if (panel) panel->alpha = 1;
}

}  // namespace desktop
