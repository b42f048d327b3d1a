/*
 * Forms a scrolling list of hands from three nested components: the dialog holds a viewer, and the
 * viewer holds one row per hand. Calls for depth and touch enter at the dialog and are passed
 * down. The layout is fixed by the constants at the head of each class.
 */
#pragma once

#include "game/yaku_manager.h"
#include "table/kit_widgets.h"
#include "ui/scroll_list.h"

namespace table {

/// One yaku of the list: its name, points, example cards and description.
class YakuListContainer final : public ui::BaseScrollContainer {
 public:
  // Also the cell height of the grid, so a change here moves the rows apart or together as well.
  static constexpr int SP_BG_HEIGHT = 200;
  static constexpr LabelParam LABEL_NAME_PARAM{{-225, 45, 0}, 35, 150, 40};
  static constexpr LabelParam LABELMON_PARAM{{-225, 5, 0}, 21, 160, 48};
  static constexpr LabelParam LABEL_INFO_PARAM{{0, -56, 0}, 24, 580, 54};
  static constexpr char LABEL_MON_VALUE_DEFAULT_FORMAT[] = "({0}文)";
  // {0} takes the points and {1} the kind of card that earns one more.
  static constexpr char LABEL_MON_VALUE_ADD_FORMAT[] = "({0}文)\n他の{1}札毎に+1";
  static constexpr engine::Vec3 SP_CARD_BASE_POS{-110, 30, 0};
  static constexpr float SP_CARD_SCALE = 0.6f;
  // Up to five cards keep the full offset, since 380 / 5 = 76 is more than 70. From six on they
  // close up, at 380 / 6 = 63.
  static constexpr int SP_CARD_OFFSET_X = 70, SP_CARD_MAX_WIDTH = 380;

  static YakuListContainer& CreateObject(engine::Node& parent, bool activeFlg = true);
  using BaseScrollContainer::Init;
  // Declaring this overload would hide the base's `Init`, which is why the using-declaration
  // stands above it.
  void Init(const game::YakuManager::YakuDataInfo& yakuDataInfo);

  int height() const override { return SP_BG_HEIGHT; }
  int SetDepthSp(int depth) override;
  int SetDepthLabel(int depth) override;
  // The time is ignored here and in `Hide`: the row switches at once.
  void Show(float /*time*/) { GetNode().SetActive(true); }
  void Hide(float /*time*/) { GetNode().SetActive(false); }

  engine::Ref<ui::CommonZorvLabel> labelName, labelMonValue, labelInfo;
  std::vector<engine::Ref<ui::CommonZorvSprite>> spCards;

 private:
  void AddExampleCards(const game::YakuManager::YakuDataInfo& yaku);
};

// The scrolling part of the dialog. Its `Init` appends rows without clearing older ones, so it
// should run once per object.
class YakuListScrollViewer final : public ui::BaseScrollViewer {
 public:
  static YakuListScrollViewer& CreateObject(engine::Node& parent, bool activeFlg = true);
  void Init(int scrollPanelDepth) override;

  void SetGridSize() override;
  /// Kind by kind across all rows, so that the list is drawn in a few batches.
  int SetDepthContainer(int depth) override;
  void SetHitEnable(bool enabled);
  void Show(float /*time*/) { GetNode().SetActive(true); }
  void Hide(float /*time*/) { GetNode().SetActive(false); }

  // In the order of `YAKU_DATA_INFO`, which is also the order in which depths are handed out
  // within a pass.
  std::vector<engine::Ref<YakuListContainer>> containers;
};

/// Lists every yaku, whatever the local rules say.
class YakuListDialog final : public engine::Component {
 public:
  static constexpr int DIALOG_WIDTH = 640, DIALOG_HEIGHT = 760;
  static constexpr engine::Vec3 VIEWER_DEFAULT_POS{0, 30, 0};
  // With the frame centred, its edges lie at y = 380 and -380, so the button sits 45 above the
  // lower one.
  static constexpr engine::Vec3 BUTTON_CLOSE_POS{0, -335, 0};
  static constexpr float BUTTON_CLOSE_SCALE = 0.8f;
  static constexpr LabelParam LABEL_TITLE_PARAM{{0, 339, 0}, 42, 550, 45};
  static constexpr LabelParam LABEL_INFO_PARAM{{0, -270, 0}, 24, 550, 27};

  static YakuListDialog& CreateObject(engine::Node& parent);
  // Needed before anything below is called, because those methods go through `dialog` and
  // `viewer`, which are set here.
  void Init(int scrollPanelDepth, std::function<void()> onClose);

  // The frame takes its depths first and the list goes on from there. The result is where a caller
  // can continue.
  int SetDepth(int depth) { return viewer->SetDepth(dialog->SetDepth(depth)); }
  void Show();
  /// At once, whatever the time.
  void Hide(float time);
  void SetHitEnable(bool enabled);
  void SetLayer(engine::Layer layer) { dialog->SetLayer(layer); }
  bool showFlg() const { return dialog->showFlg; }

  engine::Ref<ui::CommonZorvDialog> dialog;
  engine::Ref<YakuListScrollViewer> viewer;
  engine::Ref<ui::CommonZorvLabel> labelTitle, labelInfo;
  engine::Ref<ui::CommonZorvButton> buttonClose;
};

}  // namespace table
