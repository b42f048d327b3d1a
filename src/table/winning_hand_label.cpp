/*
 * Moves a label between its states and plays the lights that announce a change. `SetData` and
 * `SetDataValue` build a `Face` and let `Enter` record the state. Without news the face goes
 * straight to `Show`; otherwise three lights start, and the face is swapped when the flash has
 * fully risen. `coming` carries it across that wait. `Init` with a hand has to run first, as it
 * sets the base text and the plate height.
 */
#include "table/winning_hand_label.h"

#include "base/text.h"
#include "table/screen_parts.h"
#include "tween/my_tween.h"

namespace table {
namespace {

using engine::Node;
using engine::Vec3;
using game::KkWinningHandData;
using tween::MyTween;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kLightAlpha = 0.8f;
constexpr Vec3 kSmallLight{0.65f};
constexpr int kFlashMargin = 16;

// Twenty for each character and ten for the margins, so two characters need 50.
int WidthOf(std::string_view text) { return base::CountCharacters(text) * 20 + 10; }

/// Drops what the light was doing and leaves it transparent and upright.
Node& Rewind(toolkit::Sprite& light, bool active) {
  Node& node = light.GetNode();
  // Cleared before the resets below, as a tween still running would overwrite them.
  MyTween::ClearOn(node);
  light.color.a = 0;
  node.SetAngle(0);
  node.SetActive(active);
  return node;
}

void HideWhenDone(MyTween& tween) {
  tween.OnFinish += [node = engine::Ref(tween.GetNode())] { node->SetActive(false); };
}

}  // namespace

void WinningHandLabel::Init(const KkWinningHandData& winning) {
  textBase = winning.winningType == KkWinningHandData::HANA_MI   ? "花見"
             : winning.winningType == KkWinningHandData::TUKI_MI ? "月見"
                                                                 : winning.winningName;
  // Taken from the plate as built, because `Show` passes it back with each new width.
  height = bg->height;
  Init();
}

void WinningHandLabel::Init() {
  labelState = prevLabelState = NONE;
  // Zeroed before `Show`, which copies the old count into `prevCardCount`; that way both end at 0.
  cardCount = 0;
  Show({NONE, "", 0});
  // The next text arrives under a flash; until then the plate is blank and as wide as the name.
  bg->width = bgEffect->width = WidthOf(textBase);
  Tint(engine::kWhite);
  for (const auto& light : {winningEffectLightScale, winningEffectLightRot, winningEffectWhite}) {
    Rewind(*light, false);
  }
  winningEffectLightScale->SetSize(WINNING_EFFECT_LIGHT_SCALE.x, WINNING_EFFECT_LIGHT_SCALE.y);
  winningEffectWhite->SetSize(WINNING_EFFECT_WHITE_SCALE.x, WINNING_EFFECT_WHITE_SCALE.y);
}

void WinningHandLabel::SetData(const KkWinningHandData& winning, bool winningEffectFlg) {
  Face face{winning.reachFlg ? REACH : VALID, textBase, winning.CardCount()};
  const int extra = face.cardCount - winning.winningBaseCardNum;
  // With a base of 5 and 7 cards held, "+2" is appended. A base of 0 marks a hand without such a
  // suffix.
  if (winning.winningBaseCardNum != 0 && extra > 0) face.text += "+" + std::to_string(extra);

  const bool changed = Enter(face.state);
  // Must be worked out before `Show`, which overwrites the `cardCount` it is compared with.
  const bool grown = face.state == VALID && winningEffectFlg && face.cardCount != cardCount;
  if (changed && face.state != VALID) PlaySe(activeSe);
  changed || grown ? NewWinningEffect(face) : Show(face);
}

void WinningHandLabel::SetDataValue(KkWinningHandData::WinningHandType, int cardNum) {
  const Face face{COUNT, textBase + std::to_string(cardNum), cardNum};
  // A repeated count only updates the text; sound and lights belong to the first entry into the
  // state.
  if (!Enter(COUNT)) return Show(face);
  PlaySe(activeSe);
  NewWinningEffect(face);
}

void WinningHandLabel::SetNgView() { Tint(kGrey); }

bool WinningHandLabel::IsChangState() const {
  return labelState != prevLabelState || (labelState == VALID && cardCount != prevCardCount);
}

bool WinningHandLabel::Enter(LabelState state) {
  GetNode().SetActive(true);
  // The previous state is that of the last call, not of the last change. Entering REACH twice from
  // NONE returns true, then false, and `IsNew` turns false with the second call.
  prevLabelState = std::exchange(labelState, state);
  return labelState != prevLabelState;
}

void WinningHandLabel::Show(const Face& face) {
  // Stored here too, so that a flash still running uncovers the newest face and not an older one.
  coming = face;
  for (const auto& plate : {bg, bgEffect}) {
    plate->SetSpriteName(LABEL_SP_NAME[face.state]);
    plate->SetSize(WidthOf(face.text), height);
  }
  label->text = face.text;
  prevCardCount = std::exchange(cardCount, face.cardCount);
}

void WinningHandLabel::Tint(engine::Color color) {
  label->color = bg->color = bgEffect->color = color;
}

void WinningHandLabel::NewWinningEffect(const Face& face) {
  // Set before the lights start, since `PlayFlash` sizes itself by the coming text.
  coming = face;
  PlayGrowingLight();
  PlayTurningLight();
  PlayFlash();
}

void WinningHandLabel::PlayGrowingLight() {
  const engine::Ref<Node> node = Rewind(*winningEffectLightScale, true);
  node->scale = kSmallLight;
  MyTween::Add(*node, 0.5f).Fade(kLightAlpha).Scale(Vec3{1.2f}).OnFinish += [node] {
    // Starting from 359 makes the turn to 355 a slight tilt of four degrees; from 0 it would be
    // nearly a full turn.
    node->SetAngle(359);
    HideWhenDone(MyTween::Add(*node, 0.5f, 0.02f)
                     .FadeOut()
                     .Scale(kSmallLight)
                     .Rotate(355, MyTween::EaseLiner));
  };
}

void WinningHandLabel::PlayTurningLight() {
  const engine::Ref<Node> node = Rewind(*winningEffectLightRot, true);
  // Two linear half turns of equal length join without a change of speed, the first fading in and
  // the second out.
  MyTween::Add(*node, 0.6f).Rotate(180, MyTween::EaseLiner).Fade(kLightAlpha).OnFinish +=
      [node] { HideWhenDone(MyTween::Add(*node, 0.6f).Rotate(360, MyTween::EaseLiner).FadeOut()); };
}

void WinningHandLabel::PlayFlash() {
  Node& node = Rewind(*winningEffectWhite, true);
  node.scale = Vec3{1};
  winningEffectWhite->SetSize(WidthOf(coming.text) + kFlashMargin, height + kFlashMargin);
  // The face changes while the flash covers the plate, and the delay of 0.2 holds the cover a
  // little longer before it fades.
  MyTween::Add(node, 0.7f).FadeIn().Scale(WINNING_SCALE_UP).OnFinish += [this] {
    Show(coming);
    HideWhenDone(MyTween::Add(winningEffectWhite->GetNode(), 0.7f, 0.2f).FadeOut().Scale(Vec3{1}));
  };
}

void WinningHandLabel::SetActiveNewUp() {
  // The effect plate stands in for the real one during the pop-in. With alphas of 1 and 0.5, the
  // plate goes to 0 and the effect to 1; both get their own values back at the end.
  const float plateAlpha = std::exchange(bg->color.a, 0);
  const float effectAlpha = std::exchange(bgEffect->color.a, plateAlpha);
  Node& node = bgEffect->GetNode();
  node.scale = Vec3{0.1f};
  bgEffect->SetSize(bg->width, bg->height);
  // Ends a pulse that may already be running, which would otherwise pull at the same scale.
  MyTween::ClearOn(node);
  MyTween::Add(node, 0.5f).Scale(Vec3{1}).OnFinish += [=, this] {
    bg->color.a = plateAlpha;
    bgEffect->color.a = effectAlpha;
    SetActiveScaleUp();
  };
}

void WinningHandLabel::SetActiveScaleUp() {
  // This and `SetActiveScaleDown` start each other from their finish, so the pulse runs until the
  // tweens on the node are cleared.
  MyTween::Add(bgEffect->GetNode(), 1, 0.25f).Scale(SCALE_UP).OnFinish +=
      [this] { SetActiveScaleDown(); };
}

void WinningHandLabel::SetActiveScaleDown() {
  MyTween::Add(bgEffect->GetNode(), 0.75f, 0.05f).Scale(Vec3{1}).OnFinish +=
      [this] { SetActiveScaleUp(); };
}

}  // namespace table
