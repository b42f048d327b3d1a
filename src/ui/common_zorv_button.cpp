/*
 * Builds a button from two child sprites, a background and a text image. The background node also
 * carries the collider, the image button and the click listener. The enabled state of the collider
 * is the lock, while the look comes from the sprite names in the image button, so the two can
 * change apart. A click locks the collider, plays the sound and then runs the plain action or,
 * without one, the action with an argument. `Init` fills the references that the setters use, so
 * it must run before them.
 */
#include "ui/common_zorv_button.h"
#include "data/utility.h"

namespace ui {
namespace {

/// By `ImageIndex`.
constexpr std::string_view IMAGE_RES_NAME_MAP[] = {
    "txt_agari",                   // AGARI
    "txt_cancel",                  // CANCEL
    "buttun_txt_kousin",           // KOUSIN
    "txt_dasu",                    // DASU
    "txt_gamestart",               // GAME_START
    "txt_hai",                     // HAI
    "txt_iie",                     // IIE
    "txt_jikkou",                  // JIKKOU
    "txt_kakunin",                 // KAKUNIN
    "txt_koikoi",                  // KOIKOI
    "txt_modoru",                  // MODORU
    "title_buttun_modoru",         // MODORU2
    "buttun_txt_susumu",           // SUSUMU
    "txt_tugihe",                  // TUGIHE
    "txt_off",                     // OFF
    "txt_on",                      // ON
    "txt_ok",                      // OK
    "txt_migi",                    // MIGI
    "txt_hidari",                  // HIDARI
    "buttun_txt_ari",              // ARI
    "buttun_txt_nasi",             // NASHI
    "txt_syuryou",                 // SYURYOU
    "buttun_txt_kensaku",          // KENSAKU
    "buttun_txt_kettei",           // KETTEI
    "txt_kounyu",                  // KOUNYU
    "buttun_txt_menu",             // MENU
    "buttun_txt_syoutai",          // SYOUTAI
    "title_buttun_kongetu",        // KONGETU
    "title_buttun_sengetu",        // SENGETU
    "title_buttun_tuusan",         // TUUSAN
    "buttun_txt_konkai",           // KONKAI
    "buttun_txt_zenkai",           // ZENKAI
    "buttun_txt_zenzenkai",        // ZENZENKAI
    "buttun_txt_sakusei",          // SAKUSEI
    "buttun_txt_room",             // HEYAWO_TUKURU
    "buttun_txt_taisyutu",         // TAISYUTU
    "buttun_txt_taisitu",          // TAISITU
    "buttun_txt_ok",               // JYUNBI_OK
    "buttun_txt_asobu",            // ASOBU
    "buttun_txt_asobanai",         // ASOBANAI
    "buttun_txt_syounin",          // SYOUNIN
    "buttun_txt_sinsei",           // SINSEI
    "buttun_txt_block",            // BLOCK
    "buttun_txt_hryuu",            // HORYU
    "buttun_txt_zensentaku",       // ZENSENTAKU
    "buttun_txt_kaijyo",           // KAIJYO
    "buttun_txt_zenkaijyo",        // ZENKAIJYO
    "buttun_txt_blockkaijyo",      // BLOCK_KAIJYO
    "buttun_txt_tomodatikaijyo",   // TOMODATI_KAIJYO
    "buttun_txt_torikesi",         // TORIKESHI
    "buttun_txt_sakujyo",          // SAKUJYO
    "buttun_txt_sanka",            // SANKA
    "buttun_txt_NGsettei",         // NG_SETTEI
    "buttun_txt_NGkaijyo",         // NG_KAIJYO
    "buttun_txt_tefudakoukai",     // TEFUDA_KOUKAI
    "buttun_txt_hikoukai",         // TEFUDA_HIKOUKAI
    "buttun_txt_otoiawase",        // OTOIAWASE
    "buttun_txt_saisen",           // SAISEN
    "buttun_txt_help",             // HELP
    "buttun_txt_dougasityou",      // DOUGA_SICHOU
    "title_buttun_syousai",        // SYOUSAI
    "buttun_txt_settei",           // SETTEI
    "buttun_txt_syokika",          // SYOKIKA
    "buttun_txt_rule",             // RULE
    "buttun_txt_jyouhou",          // JYOUHOU
    "buttun_txt_hikituginituite",  // HIKITUGI_NI_TUITE
    "buttun_txt_hikitugi",         // HIKITUGI
    "buttun_txt_codekakunin",      // CODE_KAKUNIN
    "buttun_txt_codenyuryoku",     // CODE_NYURYOKU
    "txt_kakanai",                 // KAKANAI
    "txt_atode",                   // ATODE
    "txt_review",                  // KAKU
    "buttun_txt_omosiroi",         // OMOSIROI
    "buttun_txt_madaatode",        // MADA_ATO
    "buttun_txt_uketoru",          // UKETORU
    "title_buttun_3month",         // ROUND_3
    "title_buttun_6month",         // ROUND_6
    "title_buttun_12month",        // ROUND_12
};
// `SetLabel` indexes the table with the enum value, so a label needs an entry at the same place in
// both lists. This check catches a missing or extra name but not two swapped ones, and it relies
// on `ROUND_12` staying last.
static_assert(std::size(IMAGE_RES_NAME_MAP) == CommonZorvButton::ROUND_12 + 1);

/// By `BgIndex`: at rest, and pressed.
constexpr std::pair<std::string_view, std::string_view> BG_RES_NAME_MAP[] = {
    {"buttun_0", "buttun_1"},
    {"title_buttun_purple", "title_buttun_purple_push"},
    {"title_buttun_red", "title_buttun_red_push"},
    {"title_buttun_b_purple", "title_buttun_b_purple_push"},
    {"title_buttun_b_red", "title_buttun_b_red_push"},
    {"icon_menu_on", "icon_menu_off"},
    {"icon_rule_off", "icon_rule_on"},
    {"icon_present_off", "icon_present_on"},
};

}  // namespace

/// Gives a button that reappears its normal look. It is added after the image button, whose own
/// hook would otherwise have the last word.
class CommonZorvButton::LookReset final : public engine::Component {
  // This component sits on the background node, so it looks for the button among the parents.
  void WhenEnabled() override { GetNode().GetInParents<CommonZorvButton>()->ShowNormalLook(); }
};

CommonZorvButton& CommonZorvButton::CreateObject(engine::Node& parentObj, bool activeFlg) {
  return data::Utility::CreateObject<CommonZorvButton>(parentObj, activeFlg);
}

void CommonZorvButton::Init() {
  const auto [lit, dark] = BG_RES_NAME_MAP[BG_1];
  bgSp = CommonZorvSprite::CreateObject(GetNode());
  bgSp->Init("UI", lit);
  textSp = CommonZorvSprite::CreateObject(GetNode());
  textSp->Init("UI", "");

  engine::Node& background = bgSp->GetNode();
  // The collider goes on the background node, the same one that the click listener is set on
  // below.
  collider = background.Add<engine::Collider>(BUTTON_FRAME_MIN_SCALE);
  uiImagebutton = background.Add<toolkit::ImageButton>();
  SetBgImage(BG_1);
  // Must follow `SetBgImage`, which gives the disabled state the normal sprite and would overwrite
  // the dark one.
  uiImagebutton->disabledSprite = dark;
  background.Add<LookReset>();
  // The listener calls the method and not a stored action, so actions can be set or replaced later
  // without touching it.
  toolkit::EventListener::Of(background).onClick = [this] { OnButtonClick(); };
  reverseFlg = false;
}

void CommonZorvButton::SetLabel(ImageIndex index) {
  // Setting a label also brings back a text image that had been switched off.
  textSp->GetNode().SetActive(true);
  const std::string_view name = IMAGE_RES_NAME_MAP[index];
  // The image is left alone when it already shows this name. A sprite without an atlas is set
  // whatever its name says.
  if (!textSp->isSetAtlas() || textSp->GetSpName() != name) textSp->SetImage(name, true);
}

void CommonZorvButton::SetBgImage(BgIndex bgIndex) {
  const auto [first, second] = BG_RES_NAME_MAP[bgIndex];
  // The disabled look starts out equal to the normal one, so after this call locking through the
  // image button does not change the picture. Hover and pressed share the second sprite.
  uiImagebutton->normalSprite = uiImagebutton->disabledSprite = first;
  uiImagebutton->hoverSprite = uiImagebutton->pressedSprite = second;
  uiImagebutton->UpdateImage();
}

void CommonZorvButton::SetBgSize(int width, int height, bool sliceFlg) {
  bgSp->SetImageSize(width, height);
  if (sliceFlg) SetBgSpType(toolkit::Sprite::Type::Sliced);
  // Comes last, because the collider takes its size from the background's new width and height.
  SetColliderSize();
}

void CommonZorvButton::ReverseButtonImage() {
  // After `Init` the normal sprite is "buttun_0" and the disabled one "buttun_1". One call
  // exchanges them, a second restores them, and `reverseFlg` tells which state holds. Only the
  // names change here; `ShowNormalLook` reads the new normal one the next time it runs.
  std::swap(uiImagebutton->normalSprite, uiImagebutton->disabledSprite);
  reverseFlg = !reverseFlg;
}

void CommonZorvButton::SetColliderSizeWithAddScale(int addWidth, int addHeight) {
  // The additions are totals, not per side: a background of 234 by 84 with 20 and 10 added gives a
  // collider of 254 by 94.
  SetColliderSize(bgSp->width() + addWidth, bgSp->height() + addHeight);
}

void CommonZorvButton::SetClickAction(std::function<void()> action) {
  onClickAction = std::move(action);
  // The lock follows this action alone: passing null locks the button even when an action with an
  // argument is set.
  SetClickActionEnable(onClickAction != nullptr);
}

void CommonZorvButton::SetClickAction(std::function<void(const std::any&)> action,
                                      std::any argument) {
  onClickActionWithObj = std::move(action);
  actionWithObj = std::move(argument);
  // To change over from a plain action, clear that one first. `OnButtonClick` prefers it while it
  // is set, and clearing it after this call would lock the button again.
  SetClickActionEnable(onClickActionWithObj != nullptr);
}

void CommonZorvButton::SetClickActionEnable(bool enable) {
  collider->SetEnabled(enable);
  // A disabled button is not redrawn here; `LookReset` restores the look when the background is
  // enabled again.
  if (IsEnabled()) ShowNormalLook();
}

void CommonZorvButton::SetAlpha(float alpha) {
  bgSp->SetAlpha(alpha);
  textSp->SetAlpha(alpha);
}

void CommonZorvButton::SetColor(engine::Color color) {
  bgSp->SetColor(color);
  textSp->SetColor(color);
}

void CommonZorvButton::Fade(float alpha, float duration) {
  if (!GetNode().IsActive()) return;
  bgSp->Fade(alpha, duration);
  // The text has a node of its own and can be off while the button is on, so it needs its own
  // check.
  if (textSp->GetNode().IsActive()) textSp->Fade(alpha, duration);
}

void CommonZorvButton::OnButtonClick() {
  // The lock comes before the action, so an action may unlock the button again and have that
  // stand. Locking afterwards would undo it.
  SetClickActionEnable(false);
  if (seType != app::SoundManager::NONE) app::SoundManager::instance().PlaySE(seType);
  // Runs a copy, since the action may call `SetClickAction` and so replace the stored function
  // while it is still running.
  if (const auto plain = onClickAction) return plain();
  const auto action = onClickActionWithObj;
  // The argument is copied for the same reason: the action may store a new one while it still
  // reads the old.
  if (action && actionWithObj.has_value()) action(std::any(actionWithObj));
}

}  // namespace ui
