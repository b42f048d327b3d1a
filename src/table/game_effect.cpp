/*
 * Plays a cut-in by starting its animations and its jingle, together with a lens flare for the
 * start of the match and for some of the yaku. The cut-ins of the yaku are made from their
 * templates on first use and kept in dicEffects, while the other three are nodes set from outside.
 * All flares go through SweepFlare and share the one lensFlare set.
 */
#include "table/game_effect.h"

#include "engine/animation.h"
#include "table/cut_in.h"
#include "table/screen_parts.h"
#include "tween/my_tween.h"

namespace table {
namespace {

using engine::Node;
using engine::Ref;

constexpr float kFastSpeed = 1.5f;
constexpr float kGameStartBrightness = 0.3f;

}  // namespace

/// Times are those of the normal speed.
struct GameEffect::Sweep {
  // The light rises from dim to bright, and later falls from bright to 0.
  float dim, bright;
  float onTime, onDelay, offTime, offWait;
  engine::Vec2 start, end;
  float moveTime, moveDelay;
};

Node* GameEffect::PlayGameStartAnimetion(bool hiSpeed) {
  Node* effect = PlayAnimation(gameStartEffect.Get(), hiSpeed, effectJingle);
  if (effect) LensFlareAnimetionGame(kGameStartBrightness, hiSpeed);
  return effect;
}

Node* GameEffect::PlayGameFinishAnimetion(bool hiSpeed) {
  return PlayAnimation(gameFinishEffect.Get(), hiSpeed, effectJingle);
}

Node* GameEffect::PlayKoiKoiAnimetion(bool hiSpeed) {
  return PlayAnimation(koikoiEffect.Get(), hiSpeed, koikoiJingle);
}

Node* GameEffect::PlayWinningAnimation(WinningHandType type, bool hiSpeed) {
  Node* effect = PlayAnimation(GetEffectObject(type), hiSpeed, effectJingle);
  if (!effect) return nullptr;
  switch (type) {
    using enum WinningHandType;
    case GO_KOU:
    case SHI_KOU:
    case AME_SHI_KOU:
    case AKA_AO_TAN:
      LensFlareAnimetionShiKou(hiSpeed);
      break;
    case SAN_KOU:
    case INO_SHIKA_CHOU:
    case AKA_TAN:
    case AO_TAN:
    case HANA_MI:
    case TUKI_MI:
      LensFlareAnimetionSanKou(hiSpeed);
      break;
    default:
      break;
  }
  return effect;
}

// The template is checked before the map is touched, so a yaku without one leaves no entry behind.
// ReleaseEffectObject empties the templates too, and so this then returns null instead of making
// the node anew.
Node* GameEffect::GetEffectObject(WinningHandType type) {
  const engine::Template& prefab = prefabEffects.at(type);
  if (!prefab) return nullptr;
  Ref<Node>& effect = dicEffects[type];
  if (!effect) effect = GetNode().Instantiate("YakuEffect", prefab);
  return effect.Get();
}

void GameEffect::ReleaseEffectObject() {
  const auto release = [](Ref<Node>& effect) {
    if (effect) effect->Destroy();
    effect = nullptr;
  };
  for (auto& [type, effect] : dicEffects) release(effect);
  for (Ref<Node>* effect : {&gameStartEffect, &gameFinishEffect, &koikoiEffect}) release(*effect);
  dicEffects.clear();
  prefabEffects = {};
}

Node* GameEffect::PlayAnimation(Node* effect, bool hiSpeed, const engine::AudioClip& jingle) {
  if (!effect) return nullptr;
  effect->position = SCREEN_OUT_POS;
  // The node is active and animating during the lead-in, but stands 2000 units off screen.
  // ReleaseEffectObject may destroy it in that time, hence the reference and the check.
  After(kCutInLeadIn, [effect = Ref(effect)] {
    if (effect) effect->position = SCREEN_IN_POS;
  });
  effect->SetActive(true);
  for (auto* animation : effect->GetInChildren<engine::Animation>()) {
    if (hiSpeed) animation->speed = kFastSpeed;
    animation->Play();
  }
  PlaySe(jingle);
  return effect;
}

void GameEffect::LensFlareAnimetionGame(float bright, bool hiSpeed) {
  SweepFlare({0, bright, 0.1f, 0.65f, 0.3f, 0.25f, {-0.372f, 0.1f}, {0.4898f, 0.2f}, 0.8f, 0.75f},
             hiSpeed);
}

void GameEffect::LensFlareAnimetionSanKou(bool hiSpeed) {
  SweepFlare({0.5f, 1, 0.6f, 0.2f, 0.3f, 0, {-0.294f, 0.04f}, {0.241f, 0.24f}, 1.6f, 0.2f},
             hiSpeed);
}

void GameEffect::LensFlareAnimetionShiKou(bool hiSpeed) {
  SweepFlare({0.5f, 1, 0.3f, 0, 1.2f, 0.1f, {-0.082f, 0.637f}, {-0.488f, 0.206f}, 1.8f, 0},
             hiSpeed);
}

// Every time and delay is scaled alike, so the light and the movement stay in step: at high speed
// 1.6 becomes about 1.07.
void GameEffect::SweepFlare(const Sweep& sweep, bool hiSpeed) {
  const float pace = hiSpeed ? 1 / kFastSpeed : 1;
  const Ref<KkLensFlareSet> set = lensFlare;
  set->LightOn(sweep.dim, sweep.bright, sweep.onTime * pace, sweep.onDelay * pace);
  set->onFinish += [set, sweep, pace] {
    set->LightOff(sweep.bright, 0, sweep.offTime * pace, sweep.offWait * pace);
  };
  Node& node = set->GetNode();
  node.position = {sweep.start, node.position.z};
  // The set is cleared when the move ends, so the move must outlast the light. In the game start's
  // sweep the light is up at 0.65 + 0.1 = 0.75, waits until 1.0 and is out at 1.3, while the move
  // ends at 0.75 + 0.8 = 1.55.
  tween::MyTween::Move(node, {sweep.end, node.position.z}, sweep.moveTime * pace,
                       sweep.moveDelay * pace)
      .OnFinish += [set] { set->Clear(); };
}

}  // namespace table
