/*
 * Builds the title's opening from clips that compute a pose for a given time, and moves the glow
 * and the cards with tweens. Animate pairs each clip with PlayWhenShown, so activating the parent
 * node plays logo, fan and petals together. AddFan hands its sprites to TitleCardAnimation, whose
 * PlayAnimation moves them on from where they lie. TitleLifeAnimation works apart from these,
 * using its state to start one pulse at a time.
 */
#include "scenes/title/title_animations.h"

#include "base/log.h"
#include "engine/animation.h"
#include "toolkit/build.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using engine::Curve;
using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using toolkit::AddSprite;
using toolkit::Sprite;
using tween::MyTween;

constexpr float kRestingGlow = 0.5f;
constexpr int kArtPanel = 1, kGroupPanel = 3;

struct FanCard {
  std::string_view sprite;
  Vec2 at;
  float angle;
};

/// Back to front, left and right in turn.
constexpr FanCard kFan[] = {
    {"card_1_1", {-165, -8}, 25},  {"card_12_1", {165, -8}, -25}, {"card_3_1", {-102, 16}, 15},
    {"card_11_1", {102, 16}, -15}, {"card_2_1", {-35, 28}, 5},    {"card_8_1", {35, 28}, -5},
};

/// Plays a clip from its start whenever its node is activated.
class PlayWhenShown final : public engine::Component {
  void WhenEnabled() override { GetNode().Get<engine::Animation>()->Play(); }
};

// The Animation is added first because PlayWhenShown fetches and dereferences it when enabled. A
// pose should depend on time alone, since a replay begins again without resetting anything else.
void Animate(Node& node, float length, std::function<void(float)> pose) {
  node.Add<engine::Animation>().AddClip("In", {.length = length, .pose = std::move(pose)});
  node.Add<PlayWhenShown>();
}

void AddLogo(Node& parent) {
  const Ref<Sprite> logo =
      AddSprite(parent, "Logo", {.atlas = "Title", .sprite = "logo", .at = {0, 244}});
  logo->type = Sprite::Type::Filled;
  Animate(logo->GetNode(), 1.1f, [logo](float time) {
    logo->fillAmount = Curve(time, {{0.15f, 0}, {0.75f, 1, Ease::InOut}});
    logo->color.a = Curve(time, {{0.15f, 0}, {0.7f, 1}});
    logo->GetNode().scale = Vec3{Curve(time, {{0.15f, 1.08f}, {1.1f, 1, Ease::Out}})};
  });
}

/// The cards rise as one pack, which then opens.
Sprite& AddFanCard(Node& fan, const FanCard& place, int depth) {
  constexpr float kScale = 0.85f, kPackY = 28, kRise = 70;
  Sprite& card =
      AddSprite(fan, "Card", {.atlas = "Game", .sprite = place.sprite, .depth = depth + 1});
  const Ref<Node> node = card.GetNode();
  node->scale = Vec3{kScale};
  // A shadow takes the even depth and its card the next odd one. Card 1 thus uses 2 and 3, which
  // puts its shadow over card 0 at depth 1 but beneath itself.
  const Ref<Sprite> shadow = AddSprite(
      *node, "Shadow", {.atlas = "Game", .sprite = "card_shadow", .at = {1, -4}, .depth = depth});
  Animate(*node, 1.05f, [node, shadow, place](float time) {
    const float below = Curve(time, {{0.1f, kRise}, {0.5f, 0, Ease::Out}});
    const float open = Curve(time, {{0.45f, 0}, {1.05f, 1, Ease::Overshoot}});
    // With open at 0 the cards share x 0, and 70 below the pack's height means y = 28 - 70 = -42.
    // With open at 1 and below at 0, a card has reached its place, such as (-165, -8) at angle 25.
    node->position = {place.at.x * open, std::lerp(kPackY, place.at.y, open) - below, 0};
    node->SetAngle(place.angle * open);
    shadow->color.a = Curve(time, {{0.3f, 0}, {0.7f, 1}});
  });
  return card;
}

void AddFan(Node& parent) {
  const Ref<toolkit::Panel> fan = toolkit::AddPanel(parent, "Cards", kArtPanel);
  Node& node = fan->GetNode();
  auto& cards = node.Add<TitleCardAnimation>();
  // Even entries go left and odd ones right, so kFan[3] becomes rightCards[1]. The six entries
  // fill both arrays, as PlayAnimation needs, since it dereferences each slot.
  for (int i = 0; i < std::ssize(kFan); ++i) {
    (i % 2 == 0 ? cards.leftCards : cards.rightCards)[i / 2] = AddFanCard(node, kFan[i], 2 * i);
  }
  Animate(node, 0.3f, [fan](float time) { fan->alpha = Curve(time, {{0.1f, 0}, {0.3f, 1}}); });
}

/// One gust, from the plum bough down to the left.
void AddPetals(Node& parent) {
  constexpr int kPetals = 18;
  Node& gust = toolkit::AddPanel(parent, "Petals", kArtPanel + 1).GetNode();
  // The fixed seed gives the same gust on each build. Values are drawn here and not in the pose,
  // so an added or reordered draw changes the petals that follow.
  base::Random random(kPetals);
  for (int i = 0; i < kPetals; ++i) {
    const Ref<Sprite> petal = AddSprite(gust, "Petal", {.atlas = "Title", .sprite = "petal"});
    const Vec2 from{random.NextFloat(120, 320), random.NextFloat(160, 440)};
    const Vec2 way{random.NextFloat(-600, -300), random.NextFloat(-340, -140)};
    const float start = random.NextFloat(0, 1), end = start + random.NextFloat(1.8f, 2.8f);
    const float size = random.NextFloat(0.7f, 1.3f), spin = random.NextFloat(4, 9);
    Animate(petal->GetNode(), end, [=](float time) {
      const float flown = Curve(time, {{start, 0}, {end, 1}});
      Node& node = petal->GetNode();
      // A petal starting at (200, 300) with a way of (-400, -200) ends at (-200, 100), give or
      // take 14 of sway in y.
      node.position = {from + way * flown + Vec2{0, 14 * std::sin(spin * flown)}, 0};
      node.SetAngle(60 * spin * flown);
      // The height factor stays between 0.4 and 1, so the petal seems to tumble but never vanishes
      // edge-on or turns inside out.
      node.scale = {size, size * (0.7f + 0.3f * std::cos(2 * spin * flown)), 1};
      // Keyed to the share of the way flown, not to seconds, so short and long flights fade at the
      // same points.
      petal->color.a = Curve(flown, {{0, 0}, {0.1f, 1}, {0.75f, 1}, {1, 0}});
      petal->SetEnabled(time < end);
    });
  }
}

}  // namespace

void TitleLifeAnimation::WhenCreated() {
  // Pulses scale from this stored value and not from the current scale, so they do not compound.
  lightInitScale = lightEffectSp->GetNode().scale;
  lifeEffectSp->color.a = kRestingGlow;
}

void TitleLifeAnimation::EachStep() {
  if (state != ON) return;
  // Leaving ON keeps the following steps from adding more tweens until the timer below restores
  // it. A draw of 7 gives 0.7 s, and one of 120 gives 1.2 times the initial scale.
  state = ON_ANIME;
  base::Random random(engine::NewSeed());
  lightEffectSp->color.a = 1;
  const float duration = random.Next(5, 10) * 0.1f;
  const float factor = random.Next(100, 150) * 0.01f;
  MyTween::Add(lightEffectSp->GetNode(), duration, 0, MyTween::PING_PONG)
      .Scale(lightInitScale * factor);
  After(duration, [this] { state = ON; });
}

engine::Routine TitleLifeAnimation::EffectMove() {
  constexpr float kTime = 0.5f;
  base::Random random(engine::NewSeed());
  const float delay = random.Next(1, 11) * 0.1f;
  const float scaleRate = random.Next(9, 11) * 0.1f;
  const Vec3 move{random.Next(-25, 25) * 0.1f, random.Next(-25, 25) * 0.1f, 0};
  co_await engine::Seconds{delay};
  base::LogDebug("delay:{} scaleRate:{} moveX:{} moveY:{}", delay, scaleRate, move.x, move.y);

  const Ref<Node> glow = lightEffectSp->GetNode();
  // Read after the delay, so the second half returns the glow to where it stood when the flicker
  // began.
  const Vec3 position = glow->position, scale = glow->scale;
  MyTween::Add(*glow, kTime).FadeIn().Move(position + move).Scale(scale * scaleRate);
  co_await engine::Seconds{kTime};
  MyTween::Add(*glow, kTime).Fade(kRestingGlow).Move(position).Scale(scale);
  co_await engine::Seconds{kTime};
  state = ON;
}

engine::Routine TitleCardAnimation::PlayAnimation() {
  const auto sweep = [](Node& card, size_t i, float wait, float direction) {
    MyTween::Add(card, ANIMETION_TIME_VALUES[i], wait)
        .Rotate(-direction * ROT_VALUES[i])
        .Move(card.position + Vec3{direction * OFFSET_VALUES[i], 0, 0});
  };
  // The sides mirror each other: from rest, the inner left card heads from x -35 to 75 and the
  // inner right one from 35 to -75, so they cross.
  for (size_t i = 0; i < leftCards.size(); ++i) {
    sweep(leftCards[i]->GetNode(), i, ANIMETION_LEFT_WAIT_TIME_VALUES[i], 1);
    sweep(rightCards[i]->GetNode(), i, ANIMETION_RIGHT_WAIT_TIME_VALUES[i], -1);
  }
  // Shorter than the tweens: the outer cards wait 0.1 s and move for 0.35 s, so the caller resumes
  // about 0.15 s before they arrive.
  co_await engine::Seconds{0.3f};
}

Node& AddTitleInAnime(Node& parent) {
  Node& node = parent.AddChild("TitleInAnime", {}, false);
  AddLogo(node);
  AddFan(node);
  AddPetals(node);
  return node;
}

Node& AddFadingGroup(Node& parent, std::string_view name) {
  constexpr float kTime = 0.25f;
  Node& node = parent.AddChild(name, {}, false);
  const Ref<toolkit::Panel> panel = node.Add<toolkit::Panel>(kGroupPanel);
  Animate(node, kTime, [panel](float time) { panel->alpha = time / kTime; });
  return node;
}

}  // namespace scenes
