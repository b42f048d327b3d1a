#pragma once

#include <any>
#include <functional>

#include "app/sound_manager.h"
#include "toolkit/button.h"
#include "ui/common_zorv_sprite.h"

namespace ui {

/// A button that locks itself when it is clicked, so that a double tap never acts twice. Its owner
/// unlocks it.
class CommonZorvButton final : public engine::Component {
 public:
  // clang-format off
  enum ImageIndex : int {
    AGARI, CANCEL, KOUSIN, DASU, GAME_START, HAI, IIE, JIKKOU, KAKUNIN, KOIKOI, MODORU, MODORU2,
    SUSUMU, TUGIHE, OFF, ON, OK, MIGI, HIDARI, ARI, NASHI, SYURYOU, KENSAKU, KETTEI, KOUNYU, MENU,
    SYOUTAI, KONGETU, SENGETU, TUUSAN, KONKAI, ZENKAI, ZENZENKAI, SAKUSEI, HEYAWO_TUKURU, TAISYUTU,
    TAISITU, JYUNBI_OK, ASOBU, ASOBANAI, SYOUNIN, SINSEI, BLOCK, HORYU, ZENSENTAKU, KAIJYO,
    ZENKAIJYO, BLOCK_KAIJYO, TOMODATI_KAIJYO, TORIKESHI, SAKUJYO, SANKA, NG_SETTEI, NG_KAIJYO,
    TEFUDA_KOUKAI, TEFUDA_HIKOUKAI, OTOIAWASE, SAISEN, HELP, DOUGA_SICHOU, SYOUSAI, SETTEI, SYOKIKA,
    RULE, JYOUHOU, HIKITUGI_NI_TUITE, HIKITUGI, CODE_KAKUNIN, CODE_NYURYOKU, KAKANAI, ATODE, KAKU,
    OMOSIROI, MADA_ATO, UKETORU, ROUND_3, ROUND_6, ROUND_12,
  };
  // clang-format on
  enum BgIndex : int { BG_1, BG_2_P, BG_2_R, BG_3_BIG_P, BG_3_BIG_R, BG_4, BG_5, BG_6 };

  static constexpr engine::Vec2 BUTTON_FRAME_MIN_SCALE{234, 84};
  static constexpr int BUTTON_FRAME_MARGIN_WIDTH = 74;

  static CommonZorvButton& CreateObject(engine::Node& parentObj, bool activeFlg = true);
  void Init();

  void SetLabel(ImageIndex index);
  void SetTextScale(float scale) { textSp->GetNode().scale = engine::Vec3{scale}; }
  void SetTextPos(engine::Vec3 pos) { textSp->GetNode().position = pos; }
  void SetBgImage(BgIndex bgIndex);
  /// The collider follows.
  void SetBgSize(int width = BUTTON_FRAME_MIN_SCALE.x, int height = BUTTON_FRAME_MIN_SCALE.y,
                 bool sliceFlg = false);
  void SetBgSpType(toolkit::Sprite::Type type) { bgSp->SetSpriteType(type); }
  /// Swaps the normal and the locked look, for a switch whose chosen side is the locked one.
  void ReverseButtonImage();

  void SetColliderSize() { SetColliderSizeWithAddScale(0, 0); }
  void SetColliderSize(engine::Vec3 size) { collider->size = size; }
  void SetColliderSize(int width, int height) { collider->size = {width, height}; }
  void SetColliderSizeWithAddScale(int addWidth, int addHeight);

  /// An action unlocks the button, and none locks it.
  void SetClickAction(std::function<void()> action);
  /// Runs only while there is no plain action, and only with an argument.
  void SetClickAction(std::function<void(const std::any&)> action, std::any argument);
  /// Leaves the normal look, locked or not.
  void SetClickActionEnable(bool enable);
  void SetClickActionEnableWithViewUpdate(bool enable) { uiImagebutton->SetClickable(enable); }
  bool GetClickActionEnable() const { return collider->IsEnabled(); }
  void SetSeType(app::SoundManager::SeType type) { seType = type; }

  int SetDepth(int depth) { return SetDepthText(SetDepthBg(depth)); }
  int SetDepthBg(int depth) { return bgSp->SetDepth(depth); }
  int SetDepthText(int depth) { return textSp->SetDepth(depth); }
  void SetAlpha(float alpha);
  void SetColor(engine::Color color);
  /// Does nothing while the button is inactive.
  void Fade(float alpha, float duration);

  engine::Ref<CommonZorvSprite> bgSp, textSp;
  app::SoundManager::SeType seType = app::SoundManager::NONE;
  bool reverseFlg = false;

 private:
  class LookReset;

  void OnButtonClick();
  void ShowNormalLook() { bgSp->SetImage(uiImagebutton->normalSprite, false); }

  engine::Ref<toolkit::ImageButton> uiImagebutton;
  engine::Ref<engine::Collider> collider;
  std::function<void()> onClickAction;
  std::function<void(const std::any&)> onClickActionWithObj;
  std::any actionWithObj;
};

}  // namespace ui
