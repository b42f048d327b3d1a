/*
 * Builds a cut-in's sprites once and poses them for each moment of its clip. BuildCutIn stores a
 * Performance as the pose of the clip "Play"; its constructor adds the light, the cards and the
 * banner, and its call operator works out their places, scales and alphas from the time it is
 * given. Two clocks run through the poses: t starts after the lead-in, and sinceImpact is zero
 * when the lettering lands.
 */
#include "table/cut_in.h"

#include "engine/animation.h"
#include "table/screen_parts.h"
#include "toolkit/build.h"

namespace table {
namespace {

using engine::Color;
using engine::Curve;
using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using toolkit::Sprite;

// Cards take one depth each from kCards up, so 30 of them fit beneath the air particles.
enum Depth { kDim, kGlow, kRays, kCards, kAir = kCards + 30, kBand, kRing, kLettering, kFlash };

constexpr Vec2 kLightCentre{0, 110};
constexpr Vec2 kBannerCentre{0, -80};
constexpr float kBannerTilt = 4;
/// A short word grows towards the width that a long one fills.
constexpr float kWordWidth = 610, kLargestWordScale = 1.22f;
constexpr float kFadeOut = 0.16f;
constexpr int kParticles = 56;

Sprite& AddArt(Node& parent, const char* sprite, int depth, Vec2 at = Vec2{0}, Color color = {}) {
  return toolkit::AddSprite(
      parent, sprite,
      {.atlas = "Cutin", .sprite = sprite, .at = at, .depth = depth, .color = color});
}

void Show(Sprite& sprite, float scale, float alpha) {
  sprite.GetNode().scale = Vec3{scale};
  sprite.color.a = alpha;
}

/// The sprites of one cut-in, posed as a whole for any moment.
class Performance {
 public:
  Performance(Node& root, const CutIn& cutIn, int panelDepth)
      : script(cutIn),
        panel(root.Add<toolkit::Panel>(panelDepth)),
        stage(root.AddChild("Stage")),
        air(*stage, cutIn.air, kParticles, kAir) {
    // The shade and the flash hang from the root, not the stage, so the jolt and the zoom leave
    // them where they are.
    AddShade(root, "Shade", 0.74f, kDim);
    flash = AddShade(root, "Flash", 0, kFlash);
    flash->color = Color::Hex(cutIn.light);
    flash->additive = true;
    AddLight();
    AddCards();
    AddBanner();
  }

  void operator()(float time) const {
    const float t = time - kCutInLeadIn;
    const float sinceImpact = t - script.impact;
    // The script's length counts from the start of the clip, lead-in included, so this uses time
    // and not t. With the defaults the lettering lands at 0.52 s and the fade runs from 1.54 to
    // 1.7 s.
    const float leaving = Curve(time, {{script.length - kFadeOut, 0}, {script.length, 1}});
    panel->alpha = Curve(t, {{0, 0}, {0.08f, 1}}) * (1 - leaving);
    flash->color.a = Curve(sinceImpact, {{-0.02f, 0}, {0, 0.28f}, {0.25f, 0, Ease::Out}});

    // The jolt is 11 units at the impact and about 3.7 a tenth of a second later. Before the
    // impact the exponential would be huge, hence the test.
    const float jolt = sinceImpact > 0 ? 11 * std::exp(-11 * sinceImpact) : 0;
    stage->position = Vec3{std::sin(t * 71), std::cos(t * 53), 0} * jolt;
    stage->scale = Vec3{1 + 0.02f * t + 0.12f * leaving * leaving};

    PoseLight(t);
    PoseCards(t);
    PoseBanner(t, sinceImpact);
    // Sparks and gold leaf fly from the impact; the other kinds run from the start.
    const bool bursts =
        script.air == Particles::Kind::Sparks || script.air == Particles::Kind::GoldLeaf;
    air.Pose(bursts ? sinceImpact : t);
  }

 private:
  struct Card {
    Ref<Node> node;
    Ref<Sprite> shadow, face, back;
  };

  void AddLight() {
    const Color tint = Color::Hex(script.light);
    glow = AddGlow(*stage, kLightCentre, 900, kGlow, tint);
    sky = script.moon ? AddArt(*stage, "moon", kRays)
                      : AddArt(*stage, "rays", kRays, kLightCentre, tint);
    sky->additive = !script.moon;
  }

  void AddCards() {
    int depth = kCards;
    for (const game::KkCard card : script.cards) {
      Node& node = stage->AddChild("Card");
      const auto add = [&](std::string_view sprite) -> Sprite& {
        return toolkit::AddSprite(node, sprite,
                                  {.atlas = "Game", .sprite = sprite, .depth = depth});
      };
      // The braces evaluate from left to right, so shadow, face and back are added in that order,
      // all at one depth.
      cards.push_back({node, add("card_shadow"), add(card.GetSpName()), add("card_back")});
      ++depth;
    }
  }

  void AddBanner() {
    Node& banner = stage->AddChild("Banner", {kBannerCentre, 0});
    banner.SetAngle(kBannerTilt);
    underBand = AddArt(banner, script.underBand, kBand, {0, -12});
    // Turned about, it is swept from the right against the band above it.
    underBand->GetNode().SetAngle(177);
    band = AddArt(banner, script.band, kBand);
    ring = AddArt(banner, "ring", kRing, Vec2{0}, Color::Hex(script.light));
    Node& word = banner.AddChild("Word");
    lettering = AddArt(word, script.lettering, kLettering);
    echo = AddArt(word, script.lettering, kLettering);
    // The fit goes on the parent node because Show overwrites the scales of lettering and echo at
    // each pose. A sprite 1000 wide gets 0.61; one 400 wide would get 1.525 and is held to 1.22.
    word.scale = Vec3{std::min(kLargestWordScale, kWordWidth / lettering->width)};
    ring->additive = echo->additive = true;
  }

  void PoseLight(float t) const {
    const float risen = Curve(t, {{0, 0}, {0.8f, 1, Ease::Out}});
    Show(*glow, 0.5f + 0.6f * risen, 0.5f * risen);
    if (script.moon) {
      sky->GetNode().position.y = 40 + 215 * risen;
      Show(*sky, 1.3f, risen);
    } else {
      sky->GetNode().SetAngle(-14 * t);
      Show(*sky, 0.5f + 1.1f * risen, 0.85f * risen);
    }
  }

  void PoseCards(float t) const {
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
      const Card& card = cards[i];
      const motion::CardPose pose = script.motion(i, count, t);
      card.node->position = {pose.at, 0};
      card.node->SetAngle(pose.angle);
      // The width follows the size of facing, so the card is edge-on at 0, where face and back
      // change places unseen.
      card.node->scale = {pose.scale * std::abs(pose.facing), pose.scale, 1};
      card.shadow->color.a = pose.alpha;
      card.face->color.a = pose.facing > 0 ? pose.alpha : 0;
      card.back->color.a = pose.facing > 0 ? 0 : pose.alpha;
    }
  }

  void PoseBanner(float t, float sinceImpact) const {
    underBand->GetNode().position.x = Curve(t, {{0, 720}, {0.26f, 0, Ease::Out}});
    band->GetNode().position.x = Curve(t, {{0.04f, -740}, {0.34f, 0, Ease::Out}});
    Show(*lettering,
         Curve(sinceImpact, {{-0.16f, 2.8f}, {0, 0.9f, Ease::In}, {0.2f, 0.97f, Ease::Overshoot}}),
         Curve(sinceImpact, {{-0.16f, 0}, {-0.04f, 1}}));
    const float spread = Curve(sinceImpact, {{0, 0}, {0.55f, 1, Ease::Out}});
    // Spread is still 0 before the impact, which would otherwise show echo and ring at their
    // strongest.
    const float afterglow = sinceImpact < 0 ? 0 : 1 - spread;
    Show(*echo, 0.95f + 0.45f * spread, 0.8f * afterglow);
    Show(*ring, 0.6f + 3.6f * spread, afterglow);
  }

  CutIn script;
  Ref<toolkit::Panel> panel;
  Ref<Node> stage;
  // Members are initialised in the order of declaration, and air is built on *stage, so it has to
  // stay below stage.
  Particles air;
  Ref<Sprite> flash, glow, sky, underBand, band, ring, lettering, echo;
  std::vector<Card> cards;
};

}  // namespace

void BuildCutIn(Node& node, const CutIn& cutIn, int panelDepth) {
  node.Add<engine::Animation>().AddClip(
      "Play", {.length = cutIn.length, .pose = Performance(node, cutIn, panelDepth)});
}

}  // namespace table
