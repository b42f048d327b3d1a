/*
 * Pulses the highlight through two fades that start each other from their finish callbacks, until
 * `SetView` clears the tweens.
 */
#include "game/card_effect.h"

#include "tween/my_tween.h"

namespace game {
namespace {

using tween::MyTween;

constexpr float kFaintAlpha = 0.5f;
constexpr float kHalfPeriod = 0.5f;

}  // namespace

void CardEffect::SetView(bool viewFlg) {
  MyTween::ClearOn(sp->GetNode());
  GetNode().SetActive(viewFlg);
  if (!viewFlg) return;
  // Starts at the faint end because the first fade is the one towards full.
  sp->color.a = kFaintAlpha;
  CardEffectTween2();
}

void CardEffect::CardEffectTween1() {
  MyTween::Add(sp->GetNode(), kHalfPeriod).Fade(kFaintAlpha).OnFinish +=
      [this] { CardEffectTween2(); };
}

void CardEffect::CardEffectTween2() {
  MyTween::Add(sp->GetNode(), kHalfPeriod).FadeIn().OnFinish += [this] { CardEffectTween1(); };
}

}  // namespace game
