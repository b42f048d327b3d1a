#pragma once

#include "toolkit/sprite.h"

namespace ui {

/// Asks whether to leave the app. The screen dims first, and then the question appears.
class DialogExitConfirme final : public engine::Component {
 public:
  void Open();
  void Close();
  bool IsOpen() const { return openFlg; }

  engine::Ref<toolkit::Sprite> fade;
  engine::Ref<engine::Node> dialog;
  /// False until the dimming is complete.
  bool openFlg = false;

 private:
  void FadeTo(float alpha, std::function<void()> then);
};

/// Its buttons send "OnButtonDialogExitExit" and "OnButtonDialogExitBack" to the target.
DialogExitConfirme& AddExitDialog(engine::Node& parent, engine::Node& target);

}  // namespace ui
