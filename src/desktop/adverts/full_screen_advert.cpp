/*
 * A full-screen advert builds its whole picture once, when it starts, and then `Pose` places
 * everything as a function of the moment alone. A movie is posed anew on each step, while a still
 * is posed once at the movie's end. Time running out, the button or the presenter's script lead to
 * `End`, which removes the node and reports the ending. `AdvertSupply` stands in front of this: it
 * remembers whether a load succeeded, spends it on one show and filters the events.
 */
#include "desktop/adverts/full_screen_advert.h"

#include "desktop/adverts/presenter.h"
#include "device/advert_overlay.h"
#include "ui/theme.h"

namespace desktop {
namespace {

using engine::Vec2;
using Script = AdvertPresenter::Script;

constexpr int kWordsPanel = static_cast<int>(device::AdvertDepth::FullScreen) + 1;

// The cards lie on an arc around a point below the screen's middle.
constexpr Vec2 kFanCentre{0, 170};
// The step between neighbours is the smaller of 11 degrees and the fan's 27 shared out: three
// cards take 11, four take 9, five take 6.75.
constexpr float kFanRadius = 800, kFanDegrees = 27, kWidestStepDegrees = 11, kCardScale = 1.35f;
constexpr int kSparkleCount = 14;

// The movie: the cards rise, spread and turn over one by one, then the words appear.
constexpr float kRiseSeconds = 0.5f, kSpreadAt = 0.4f, kSpreadSeconds = 0.6f;
constexpr float kTurnAt = 1, kTurnInterval = 0.22f, kTurnSeconds = 0.36f;
// With five cards the last turn starts at 1 + 4 * 0.22 = 1.88 and ends at 2.24, so the heading
// begins to appear during it. The explanation is complete at 2.8, well before the movie's end.
constexpr float kHeadingAt = 1.9f, kExplanationAt = 2.3f, kFadeSeconds = 0.5f;

/// From 0 before the stretch to 1 after it, gently at both ends.
float Phase(float moment, float start, float seconds) {
  // The clamp holds the result at 0 and 1 outside the stretch, so callers can pass any moment. A
  // quarter of the way in, the result is 0.0625 * 2.5, about 0.16.
  const float x = std::clamp((moment - start) / seconds, 0.f, 1.f);
  return x * x * (3 - 2 * x);
}

/// Evenly scattered within [0, 1) for consecutive indices.
float Scatter(int index, float stride) { return std::fmod(index * stride, 1.f); }

}  // namespace

// The caller gets no handle: the advert hangs below the presenter's node and removes itself, so
// the events are the only way to follow it.
void FullScreenAdvert::Present(Kind kind, Events events) {
  device::AddAdvertNode(AdvertPresenter::instance().GetNode(), "FullScreenAdvert",
                        device::AdvertDepth::FullScreen)
      .Add<FullScreenAdvert>(kind, std::move(events));
}

void FullScreenAdvert::WhenStarted() {
  AdvertPresenter& presenter = AdvertPresenter::instance();
  // A scripted failure ends before anything is built and before `onShown`.
  if (presenter.script == Script::FailToPlay) return End(Ending::Failed);
  const Tip& tip = presenter.NextTip();
  device::ShieldScreen(GetNode());
  AddBackdrop();
  AddCards(tip);
  AddWords(tip);
  AddControls();
  // The pose needs the halo, the cards and both word panels, so it comes after they are added. It
  // precedes `onShown`, so the picture is already in place when the caller hears of it.
  Pose(kind == Kind::Still ? kMovieSeconds : 0);
  After(AdvertPresenter::kScriptDelay, [this] { FollowScript(); });
  if (events.onShown) events.onShown();
}

void FullScreenAdvert::EachStep() {
  time += engine::kFrameTime;
  progress->fillAmount = std::min(time / Duration(), 1.f);
  if (kind != Kind::Still) Pose(time);
  if (time >= Duration()) End(Ending::Finished);
}

void FullScreenAdvert::FollowScript() {
  const Script script = AdvertPresenter::instance().script;
  if (script == Script::Click) Click();
  // A script cannot skip what the player could not skip either; such a movie runs to its end.
  if (script == Script::Skip && kind != Kind::UnskippableMovie) End(Ending::Skipped);
}

void FullScreenAdvert::Click() {
  if (events.onClick) events.onClick();
}

void FullScreenAdvert::End(Ending ending) {
  // The node is given up before the report, so a handler that starts something new finds this
  // advert already ending. `events` is read after `Destroy`, so the component must outlive that
  // call.
  GetNode().Destroy();
  if (events.onEnd) events.onEnd(ending);
}

void FullScreenAdvert::AddBackdrop() {
  engine::Node& node = GetNode();
  toolkit::AddSprite(node, "Backdrop", {.atlas = "Backgrounds", .sprite = "menu", .depth = -3});
  halo = toolkit::AddSprite(node, "Halo",
                            {.atlas = "Advert", .sprite = "halo", .at = kFanCentre, .depth = -2});
  for (int i = 0; i < kSparkleCount; ++i) {
    sparkles.emplace_back(
        toolkit::AddSprite(node, "Sparkle", {.atlas = "UI", .sprite = "sparkle", .depth = -1}));
  }
  engine::Node& picture = node.AddChild("AdvertPicture", {kFanCentre, 0});
  // Only the area of the halo around the fan counts as the advert's picture. The halo must exist
  // by now, since its size is used.
  picture.Add<engine::Collider>(Vec2{halo->width, halo->height});
  toolkit::EventListener::Of(picture).onClick = [this] { Click(); };
}

void FullScreenAdvert::AddCards(const Tip& tip) {
  const std::vector<std::string> sprites = tip.CardSprites();
  const int count = static_cast<int>(sprites.size());
  for (int i = 0; i < count; ++i) {
    engine::Node& node = GetNode().AddChild("Picture");
    // Each card takes two depths, so that its shadow falls on the next card's face: of three cards
    // the faces have 6, 4 and 2 and the shadows 5, 3 and 1.
    const int depth = 2 * (count - i);
    toolkit::AddSprite(
        node, "Shadow",
        {.atlas = "UI", .sprite = "shadow", .at = {0, -4}, .size = {146, 210}, .depth = depth - 1});
    toolkit::Sprite& face =
        toolkit::AddSprite(node, "Face", {.atlas = "Game", .sprite = sprites[i], .depth = depth});
    // Offsets are symmetrical around 0: four cards get -1.5, -0.5, 0.5 and 1.5.
    cards.push_back({node, face, sprites[i], i - (count - 1) / 2.f});
  }
}

void FullScreenAdvert::AddWords(const Tip& tip) {
  ui::AddHeading(GetNode(), "Series", {.text = "花札 豆知識", .at = {0, 500}, .fontSize = 28});
  toolkit::AddSprite(GetNode(), "Mark", {.atlas = "Advert", .sprite = "mark", .at = {268, 500}});

  // Heading and explanation have a panel each because `Pose` fades them at different times.
  heading = toolkit::AddPanel(GetNode(), "Heading", kWordsPanel);
  ui::AddHeading(heading->GetNode(), "TipTag",
                 {.text = tip.tag, .at = {0, -124}, .fontSize = 28, .color = ui::kGold});
  ui::AddHeading(heading->GetNode(), "TipTitle",
                 {.text = tip.title, .at = {0, -192}, .fontSize = 80})
      .font = engine::Font::Brush;

  explanation = toolkit::AddPanel(GetNode(), "Explanation", kWordsPanel);
  toolkit::AddSprite(explanation->GetNode(), "Rule",
                     {.atlas = "UI", .sprite = "rule_crest", .at = {0, -262}});
  ui::AddBody(explanation->GetNode(), "TipText",
              {.text = tip.text, .at = {0, -334}, .fontSize = 27})
      .lineSpacing = 1.6f;
}

void FullScreenAdvert::AddControls() {
  toolkit::SpriteOptions bar{.atlas = "UI", .sprite = "fade", .at = {0, 462}, .size = {584, 3}};
  bar.color = ui::kGold.WithAlpha(0.25f);
  toolkit::AddSprite(GetNode(), "Track", bar);
  bar.color = ui::kGold;
  progress = toolkit::AddSprite(GetNode(), "Progress", bar);
  progress->type = toolkit::Sprite::Type::Filled;
  progress->fillAmount = 0;

  // An unskippable movie has the progress bar but no button, and so no message that could end it.
  if (kind == Kind::UnskippableMovie) return;
  const bool still = kind == Kind::Still;
  const std::string_view name = still ? "CloseAdvert" : "SkipAdvert";
  // Closing a still also counts as `Skipped`; only a run to the full time gives `Finished`.
  Receive(name, [this](const engine::Message&) { End(Ending::Skipped); });
  ui::AddButton(GetNode(), name,
                {.look = still ? ui::kMainButton : ui::kSubButton,
                 .text = still ? "閉じる" : "スキップ",
                 .at = {0, -470},
                 .message = name,
                 .target = GetNode()});
}

void FullScreenAdvert::Pose(float moment) {
  const float rise = Phase(moment, 0, kRiseSeconds);
  // The second factor opens the fan from a closed pile. A single card divides by zero, giving
  // infinity, so `min` keeps 11, and its offset of 0 leaves it in the middle.
  const float step = std::min(kWidestStepDegrees, kFanDegrees / (cards.size() - 1)) *
                     Phase(moment, kSpreadAt, kSpreadSeconds);
  float turnAt = kTurnAt;
  for (const Card& card : cards) {
    const float turn = Phase(moment, std::exchange(turnAt, turnAt + kTurnInterval), kTurnSeconds);
    // This is 0 before and after the turn and 1 halfway. The card's width shrinks to nothing at
    // that point, which hides the change from back to face at `turn` 0.5.
    const float edgeOn = 1 - std::abs(2 * turn - 1);
    const float radians = card.offset * step * engine::kRadiansPerDegree;
    // Subtracting 1 from the cosine puts the middle card at the fan's centre and the outer ones
    // lower: at 11 degrees a card lies about 153 to the side and 15 down.
    const Vec2 arc = kFanRadius * Vec2{std::sin(radians), std::cos(radians) - 1};
    card.node->position = {kFanCentre + arc + Vec2{0, 24 * edgeOn - 160 * (1 - rise)}, 0};
    card.node->scale = engine::Vec3{1 - edgeOn, 1, 1} * (kCardScale * rise);
    card.node->SetAngle(-card.offset * step);
    card.face->SetSpriteName(turn < 0.5f ? "card_back" : card.sprite);
  }

  halo->color.a = 0.35f + 0.65f * Phase(moment, kTurnAt, 1);
  halo->GetNode().SetAngle(-4 * moment);
  for (int i = 0; i < kSparkleCount; ++i) {
    // Each sparkle starts at its own point of a five-second fall and wraps round. Index 1 at
    // moment 2.5 has 0.755 + 0.5, wrapped to 0.255.
    const float life = std::fmod(Scatter(i, 0.755f) + moment / kMovieSeconds, 1.f);
    engine::Node& sparkle = sparkles[i]->GetNode();
    sparkle.position = {580 * (Scatter(i, 0.618f) - 0.5f), 440 - 520 * life, 0};
    sparkle.scale = engine::Vec3{0.3f + 0.4f * Scatter(i, 0.414f)};
    // The product is 0 at both ends of the fall, so the jump back to the top is not seen.
    sparkles[i]->color.a = 4 * life * (1 - life) * Phase(moment, kTurnAt, 1);
  }

  heading->alpha = Phase(moment, kHeadingAt, kFadeSeconds);
  heading->GetNode().position.y = -16 * (1 - heading->alpha);
  explanation->alpha = Phase(moment, kExplanationAt, kFadeSeconds);
}

void AdvertSupply::Load(std::function<void(bool)> answer) {
  AdvertPresenter::instance().Load(*this, [this, answer](bool success) {
    // The flag is set before the answer, so the receiver can call `Show` at once. A failed load
    // also clears an earlier success.
    loaded = success;
    answer(success);
  });
}

void AdvertSupply::Show(FullScreenAdvert::Events events) {
  // The advert belongs to the presenter's node and can outlive the supply. Each event therefore
  // carries a `Ref` to the supply and is dropped once that is null; unset events are dropped as
  // well.
  const auto whileAlive = [alive = engine::Ref(*this)](auto event) {
    return [alive, event](auto... arguments) {
      if (alive && event) event(arguments...);
    };
  };
  const auto onEnd = whileAlive(events.onEnd);
  // The load is spent before the advert appears, so even one that then fails to play needs a new
  // load. With nothing loaded, `onEnd` comes from within this call.
  if (!std::exchange(loaded, false)) return onEnd(FullScreenAdvert::Ending::Failed);
  FullScreenAdvert::Present(kind, {whileAlive(events.onShown), whileAlive(events.onClick), onEnd});
}

}  // namespace desktop
