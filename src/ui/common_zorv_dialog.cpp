/*
 * Holds a background plate and three keyed lists of sprites, labels and buttons, and passes depth,
 * layer, alpha and fades on to them. Added items are reparented to the dialog's node and kept in
 * the order they came, which is also the order of their depths. One collider on that node both
 * blocks touches and takes the tap for the dialog's own action. `Init` creates the plate and the
 * collider, so it must run before the size, depth and click methods.
 */
#include "ui/common_zorv_dialog.h"

#include "base/log.h"
#include "data/utility.h"
#include "engine/screen.h"

namespace ui {
namespace {

// Searches the list from the front and gives null when the key is absent. The entry is taken by
// reference so that the view points at the stored key; a view into a copy would dangle.
auto* Find(const auto& items, std::string_view key) {
  const auto found = std::ranges::find(
      items, key, [](const auto& entry) -> std::string_view { return entry.first; });
  return found == items.end() ? nullptr : found->second.Get();
}

// Each setter returns the depth at which the next item starts, so the items stack without the
// caller knowing how many depths one uses. An empty list hands `depth` back unchanged.
template <class Item>
int ChainDepths(const auto& items, int (Item::*setDepth)(int), int depth) {
  for (const auto& [key, item] : items) depth = (*item.*setDepth)(depth);
  return depth;
}

}  // namespace

// The text area is the plate less its margins: 600 - 60 = 540 wide and 400 - 50 = 350 high.
// `SetSize` applies the same margins to later sizes.
const CommonZorvLabel::Params CommonZorvDialog::DEFAULT_MESSAGE_LABEL_PARAM = {
    {CommonZorvLabel::PIVOT, toolkit::Pivot::Center},
    {CommonZorvLabel::POS, engine::Vec3{0}},
    {CommonZorvLabel::COLOR, engine::kWhite},
    {CommonZorvLabel::SIZE, 32},
    {CommonZorvLabel::WIDTH, DEFAULT_WIDTH - TEXT_WIDTH_MARGIN},
    {CommonZorvLabel::HEIGHT, DEFAULT_HEIGHT - TEXT_HEIGHT_MARGIN},
    {CommonZorvLabel::EFFECT_STYLE, toolkit::Label::Effect::None},
};

template <class Item>
void CommonZorvDialog::Register(Items<Item>& items, std::string_view key, Item& item,
                                std::string_view operation) {
  // With a taken key the new item is neither stored nor reparented; it stays under its old parent,
  // and the first item keeps the key.
  if (Find(items, key)) return base::LogDebug("{} error key:{}", operation, key);
  items.emplace_back(key, item);
  item.GetNode().SetParentKeepingPose(GetNode());
}

// `action` must accept all three item types, hence the generic lambdas of the callers. The plate
// is not among the items, so `Fade` and `SetAlpha` handle it apart, with its limit.
template <class Action>
void CommonZorvDialog::ForEachItem(Action action) const {
  for (const auto& [key, sprite] : dicSp) action(*sprite);
  for (const auto& [key, label] : dicLabel) action(*label);
  for (const auto& [key, button] : dicButton) action(*button);
}

CommonZorvDialog& CommonZorvDialog::CreateObject(engine::Node& parentObj, bool activeFlg) {
  return data::Utility::CreateObject<CommonZorvDialog>(parentObj, activeFlg);
}

void CommonZorvDialog::Init(bool createDefaultLabelFlg, float limit) {
  alphaLimit = limit;
  showFlg = false;
  bgSp = CommonZorvSprite::CreateObject(GetNode());
  bgSp->Init("UI", "dialog");
  bgSp->SetSpriteType(toolkit::Sprite::Type::Sliced);
  if (createDefaultLabelFlg) {
    auto& label = CommonZorvLabel::CreateObject(GetNode());
    label.SetParam(DEFAULT_MESSAGE_LABEL_PARAM);
    AddLabel(DEFAULT_MSG_LABEL_KEY, label);
  }
  collider = GetNode().Add<engine::Collider>();
  // Passes false because the next line makes the collider as large as the whole screen root, not
  // the plate. A later call with true shrinks it to just over the plate.
  SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT, false);
  SetHitSize(engine::Screen::Current().rootWidth, engine::Screen::Current().rootHeight);
  SetClickActionEnable(false);
  SetDepth(0);
}

void CommonZorvDialog::AddSprite(std::string_view key, CommonZorvSprite& sp) {
  Register(dicSp, key, sp, "AddSprite");
}

void CommonZorvDialog::AddLabel(std::string_view key, CommonZorvLabel& label) {
  Register(dicLabel, key, label, "AddLabel");
}

void CommonZorvDialog::AddButton(std::string_view key, CommonZorvButton& button) {
  Register(dicButton, key, button, "AddButton");
}

CommonZorvSprite* CommonZorvDialog::GetSprite(std::string_view key) const {
  return Find(dicSp, key);
}

CommonZorvLabel* CommonZorvDialog::GetLabel(std::string_view key) const {
  return Find(dicLabel, key);
}

CommonZorvButton* CommonZorvDialog::GetButton(std::string_view key) const {
  return Find(dicButton, key);
}

void CommonZorvDialog::SetSize(int width, int height, bool withHitSizeFlg) {
  bgSp->SetImageSize(width, height);
  if (CommonZorvLabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY)) {
    label->textLabel->SetSize(width - TEXT_WIDTH_MARGIN, height - TEXT_HEIGHT_MARGIN);
  }
  if (withHitSizeFlg) SetHitSize();
}

void CommonZorvDialog::SetHitSize() {
  // A plate of 600 by 400 gets a collider of 640 by 440.
  SetHitSize(bgSp->width() + HIT_COL_ADD_WIDTH, bgSp->height() + HIT_COL_ADD_HEIGHT);
}

void CommonZorvDialog::SetMessage(std::string message) {
  if (CommonZorvLabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY)) {
    label->textLabel->text = std::move(message);
  }
}

std::string CommonZorvDialog::GetMessage() const {
  const CommonZorvLabel* label = GetLabel(DEFAULT_MSG_LABEL_KEY);
  return label ? label->textLabel->text : "";
}

void CommonZorvDialog::SetClickAction(std::function<void()> action) {
  onClickAction = std::move(action);
  // A null action switches the collider off, so the dialog then no longer blocks touches either.
  SetClickActionEnable(onClickAction != nullptr);
  // The listener reads `onClickAction` at the tap, so the latest action is the one that runs.
  toolkit::EventListener::Of(GetNode()).onClick = [this] { OnDialogClick(); };
}

void CommonZorvDialog::SetClickActionEnableAll(bool enable) {
  SetClickActionEnable(enable);
  for (const auto& [key, button] : dicButton) button->SetClickActionEnable(enable);
}

void CommonZorvDialog::OnDialogClick() {
  // The collider may be on just to block touches; a tap then makes no sound and leaves it on.
  if (!onClickAction) return;
  app::SoundManager::instance().PlaySE(app::SoundManager::DECODE);
  SetClickActionEnable(false);
  // The member is emptied before the call, so the action can set a follow-up with `SetClickAction`
  // and keep it. The collider is switched off earlier for the same reason: the follow-up's
  // enabling stands.
  std::exchange(onClickAction, nullptr)();
}

int CommonZorvDialog::SetDepth(int depth) {
  // Reads from the inside out: the plate takes `depth`, and each kind starts where the one before
  // it ended.
  return SetDepthAddButton(SetDepthAddLabel(SetDepthAddSp(SetDepthDialog(depth))));
}

int CommonZorvDialog::SetDepthAddSp(int depth) {
  return ChainDepths(dicSp, &CommonZorvSprite::SetDepth, depth);
}

int CommonZorvDialog::SetDepthAddLabel(int depth) {
  return ChainDepths(dicLabel, &CommonZorvLabel::SetDepth, depth);
}

int CommonZorvDialog::SetDepthAddButton(int depth) {
  return ChainDepths(dicButton, &CommonZorvButton::SetDepth, depth);
}

// Feeding this result to `SetDepthAddButtonText` numbers all backgrounds before all texts, where
// `SetDepthAddButton` finishes one button before the next.
int CommonZorvDialog::SetDepthAddButtonBg(int depth) {
  return ChainDepths(dicButton, &CommonZorvButton::SetDepthBg, depth);
}

int CommonZorvDialog::SetDepthAddButtonText(int depth) {
  return ChainDepths(dicButton, &CommonZorvButton::SetDepthText, depth);
}

void CommonZorvDialog::SetLayer(engine::Layer layer) {
  GetNode().layer = layer;
  ForEachItem([layer](auto& item) { item.GetNode().layer = layer; });
}

void CommonZorvDialog::Show() {
  GetNode().SetActive(true);
  showFlg = true;
}

void CommonZorvDialog::Hide() {
  // The flag drops before the node goes inactive, so code that runs on the change already finds
  // the dialog marked as hidden.
  showFlg = false;
  GetNode().SetActive(false);
}

void CommonZorvDialog::Fade(float alpha, float duration) {
  // With a limit of 0.8, a fade to 1 takes the plate to 0.8 and the items to 1, while a fade to
  // 0.5 takes both to 0.5.
  bgSp->Fade(std::min(alphaLimit, alpha), duration);
  ForEachItem([=](auto& item) {
    if (item.GetNode().IsActive()) item.Fade(alpha, duration);
  });
}

void CommonZorvDialog::SetAlpha(float alpha) {
  // The limit is applied only here and in `Fade`, so a new `SetAlphaLimit` shows from the next
  // call of either.
  bgSp->SetAlpha(std::min(alphaLimit, alpha));
  ForEachItem([=](auto& item) {
    if (item.GetNode().IsActive()) item.SetAlpha(alpha);
  });
}

}  // namespace ui
