#pragma once

#include "base/ordered_map.h"
#include "table/game_menu_container.h"

namespace table {

/// The pause menu: a title, a column of rows and a back button, on a plate as high as they need.
class GameMenuDialog final : public engine::Component {
 public:
  static constexpr LabelParam TITLE_LABEL_PARAM{.size = 42, .width = 200, .height = 45};
  static constexpr float BUTTON_SCALE = 0.8f;
  static constexpr int MARGIN_SIZE = 25;

  static GameMenuDialog& CreateObject(engine::Node& parentObj, bool activeFlg = true);
  void Init(std::function<void()> onBack);

  /// Takes the row in at the bottom. A key that is taken is ignored.
  void AddContainer(const std::string& key, GameMenuContainer& container);
  /// Null for an unknown key.
  GameMenuContainer* GetContainer(const std::string& key) const;

  /// Labels lie below all button plates, and those below all captions.
  int SetDepth(int depth);
  void SetLayer(engine::Layer layer) { dialog->SetLayer(layer); }
  void SetClickActionEnable(bool enabled);
  void Show();
  void Hide();
  bool showFlg() const { return dialog->showFlg; }

  engine::Ref<ui::CommonZorvDialog> dialog;
  engine::Ref<ui::CommonZorvLabel> titleLabel;
  engine::Ref<ui::CommonZorvButton> backButton;

 private:
  void AdjustDialogSizeAndPos();

  base::OrderedMap<std::string, engine::Ref<GameMenuContainer>> dicContainer;
  int baseDepth = 0;
};

}  // namespace table
