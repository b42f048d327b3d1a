#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/common_zorv_button.h"
#include "ui/common_zorv_label.h"

namespace ui {

/// A plate with sprites, labels and buttons under keys. Its collider, when on, keeps touches from
/// everything behind it.
class CommonZorvDialog final : public engine::Component {
 public:
  static constexpr int DEFAULT_WIDTH = 600, DEFAULT_HEIGHT = 400;
  static constexpr int TEXT_WIDTH_MARGIN = 60, TEXT_HEIGHT_MARGIN = 50;
  static constexpr int HIT_COL_ADD_WIDTH = 40, HIT_COL_ADD_HEIGHT = 40;
  static constexpr char DEFAULT_MSG_LABEL_KEY[] = "CND_DEFAULT";
  static constexpr float BG_ALPHA_LIMIT = 0.8f;
  static const CommonZorvLabel::Params DEFAULT_MESSAGE_LABEL_PARAM;

  static CommonZorvDialog& CreateObject(engine::Node& parentObj, bool activeFlg = true);
  void Init(bool createDefaultLabelFlg, float limit = BG_ALPHA_LIMIT);

  /// The item becomes a child of the dialog. A key that is taken is ignored.
  void AddSprite(std::string_view key, CommonZorvSprite& sp);
  void AddLabel(std::string_view key, CommonZorvLabel& label);
  void AddButton(std::string_view key, CommonZorvButton& button);
  /// Null for an unknown key.
  CommonZorvSprite* GetSprite(std::string_view key) const;
  CommonZorvLabel* GetLabel(std::string_view key) const;
  CommonZorvButton* GetButton(std::string_view key) const;

  void SetSize(int width, int height, bool withHitSizeFlg);
  void SetHitSize(int width, int height) { collider->size = {width, height}; }
  /// A little larger than the plate.
  void SetHitSize();
  /// The text of the default label, where there is one.
  void SetMessage(std::string message);
  std::string GetMessage() const;

  /// Runs once, at the next tap on the dialog's collider.
  void SetClickAction(std::function<void()> action);
  void SetClickActionEnable(bool enable) { collider->SetEnabled(enable); }
  void SetClickActionEnableAll(bool enable);

  /// The plate, the sprites, the labels, the buttons; each kind in the order added.
  int SetDepth(int depth);
  int SetDepthDialog(int depth) { return bgSp->SetDepth(depth); }
  int SetDepthAddSp(int depth);
  int SetDepthAddLabel(int depth);
  int SetDepthAddButton(int depth);
  int SetDepthAddButtonBg(int depth);
  int SetDepthAddButtonText(int depth);
  void SetLayer(engine::Layer layer);

  void Show();
  void Hide();
  /// These two skip inactive items, and keep the plate within the alpha limit.
  void Fade(float alpha, float duration);
  void SetAlpha(float alpha);
  void SetAlphaLimit(float alpha) { alphaLimit = alpha; }

  engine::Ref<CommonZorvSprite> bgSp;
  bool showFlg = false;

 private:
  template <class Item>
  using Items = std::vector<std::pair<std::string, engine::Ref<Item>>>;

  template <class Item>
  void Register(Items<Item>& items, std::string_view key, Item& item, std::string_view operation);
  template <class Action>
  void ForEachItem(Action action) const;
  void OnDialogClick();

  engine::Ref<engine::Collider> collider;
  std::function<void()> onClickAction;
  Items<CommonZorvSprite> dicSp;
  Items<CommonZorvLabel> dicLabel;
  Items<CommonZorvButton> dicButton;
  float alphaLimit = BG_ALPHA_LIMIT;
};

}  // namespace ui
