/*
 * Gives menu rows a common base, so that a dialog can stack them, order their depths and enable
 * their clicks without knowing their kind. A derived Init fills the title label and the button
 * list, and the depth setters walk these, each returning the next depth to use.
 */
#pragma once

#include "table/kit_widgets.h"

namespace table {

/// A row of the in-game menu: a title and its buttons.
class GameMenuContainer : public engine::Component {
 public:
  using Action = std::function<void()>;
  enum MenuType : int { BACK, BUTTON_ONE, BUTTON_ON_OFF, ARROW_LIST };

  static constexpr LabelParam TITLE_LABEL_PARAM{{-260, 0, 0}, 32, 200, 35, toolkit::Pivot::Left};

  // The title takes the lowest depth and the buttons follow.
  int SetDepth(int depth) { return SetDepthButton(SetDepthText(depth)); }
  int SetDepthButton(int depth) { return ChainDepths(&ui::CommonZorvButton::SetDepth, depth); }
  // Plates and captions have separate setters so that a dialog can place the plates of all rows
  // beneath the captions of all rows.
  int SetDepthButtonBg(int depth) { return ChainDepths(&ui::CommonZorvButton::SetDepthBg, depth); }
  int SetDepthButtonText(int depth) {
    return ChainDepths(&ui::CommonZorvButton::SetDepthText, depth);
  }
  // Before InitRow there is no label, and the depth passes through.
  int SetDepthText(int depth) { return titleLabel ? titleLabel->SetDepth(depth) : depth; }
  // The time is ignored; the row appears at once.
  void Show(float /*time*/) { GetNode().SetActive(true); }
  void Hide(float /*time*/) { GetNode().SetActive(false); }
  // Does nothing here, so a row with buttons has to override it.
  virtual void SetClickActionEnable(bool /*enabled*/) {}

  MenuType menuType = BACK;
  // Stays 0 until InitRow; the dialog reserves this much height for the row.
  int containerHeight = 0;
  engine::Ref<ui::CommonZorvLabel> titleLabel;

 protected:
  void InitRow(MenuType type, std::string title);

  /// In the order in which they take their depths.
  std::vector<engine::Ref<ui::CommonZorvButton>> buttons;

 private:
  // Taking the setter as a parameter lets the three button depth methods share one loop.
  int ChainDepths(int (ui::CommonZorvButton::*setter)(int), int depth);
};

class GameMenuOneButtonContainer final : public GameMenuContainer {
 public:
  static constexpr float BUTTON_SCALE = 0.8f;
  static constexpr engine::Vec3 BUTTON_POS{150, 0, 0};

  static GameMenuOneButtonContainer& CreateObject(engine::Node& parentObj);
  void Init(std::string title, ui::CommonZorvButton::ImageIndex buttonImage, Action onClick);
  // Valid after Init, which creates the button.
  void SetClickActionEnable(bool enabled) override { button->SetClickActionEnable(enabled); }

  engine::Ref<ui::CommonZorvButton> button;
};

/// A switch. Only the button that would change it can be clicked.
class GameMenuOnOffContainer final : public GameMenuContainer {
 public:
  static constexpr float BUTTON_SCALE = 0.7f;
  static constexpr engine::Vec3 BUTTON_ON_POS{80, 0, 0}, BUTTON_OFF_POS{220, 0, 0};

  static GameMenuOnOffContainer& CreateObject(engine::Node& parentObj);
  void Init(std::string title, bool onFlg, Action onClickOn, Action onClickOff);
  /// Runs no action.
  void SetOnOff(bool on);
  void SetClickActionEnable(bool enabled) override;

  engine::Ref<ui::CommonZorvButton> onButton, offButton;
  bool onFlg = true;

 private:
  ui::CommonZorvButton& CreateSide(bool on);
  void OnClickButton(bool on);

  // Either may be empty; the switch then just changes sides.
  Action onClickOn, onClickOff;
};

}  // namespace table
