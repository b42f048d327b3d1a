#pragma once

#include <string>

#include "toolkit/label.h"

namespace ui {

/// A message with an OK button.
class GiftInfoDialog final : public engine::Component {
 public:
  void SetView(std::string message);

  engine::Ref<toolkit::Label> messageLabel;
};

/// Hidden at first. Its button sends "OnInputButtonWaitDialogOk" to the target.
GiftInfoDialog& AddGiftInfoDialog(engine::Node& parent, engine::Node& target);

}  // namespace ui
