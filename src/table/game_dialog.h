#pragma once

#include <array>

#include "toolkit/label.h"
#include "toolkit/sprite.h"
#include "toolkit/touch.h"

namespace table {

/// Asks whether to call koi-koi, or whether to quit. It can be dragged aside to see the table.
class GameDialog final : public toolkit::Draggable {
 public:
  enum DialogType : int { DIALOG_TYPE_KOIKOI, DIALOG_TYPE_PAUSE };

  static constexpr engine::Vec3 INIT_POS{0, 0, -100};
  // These are by `DialogType`.
  static constexpr std::array DIALOG_MAIN_MESSAGE_LIST{"こいこいしますか？", "中断しますか？"};
  static constexpr const char* DIALOG_SUB_MESSAGE_LIST[][2] = {{"現在の獲得文：", "文"}, {"", ""}};
  static constexpr engine::Vec3 MAIN_LABEL_POS[] = {{0, 165, 0}, {0, 120, 0}};
  static constexpr engine::Vec2 BG_SCALE[] = {{560, 400}, {560, 320}};

  void SetActiveDialogSelectKoikoi(bool active, int point);
  void SetActiveDialogSelectPause(bool active);

  void OnPress(bool pressed) override;

  engine::Ref<toolkit::Sprite> bg, rankValueSp;
  engine::Ref<toolkit::Label> label, subLabel, nextrankLabel;
  /// What only one of the questions shows.
  engine::Ref<engine::Node> koikoi, pause;
  DialogType type = DIALOG_TYPE_KOIKOI;

 private:
  void Ask(DialogType question, const std::string& value);
  void SetShown(engine::Node& group, bool active);
};

/// Adds the dialog, hidden. Its buttons send their messages to `receiver`.
GameDialog& AddGameDialog(engine::Node& parent, engine::Node& receiver);

}  // namespace table
