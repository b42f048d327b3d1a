#include "ui/gift_info_dialog.h"

#include "ui/theme.h"

namespace ui {

void GiftInfoDialog::SetView(std::string message) {
  GetNode().SetActive(true);
  messageLabel->text = std::move(message);
}

GiftInfoDialog& AddGiftInfoDialog(engine::Node& parent, engine::Node& target) {
  const Dialog dialog = AddDialog(parent, "GiftInfoDialog");
  auto& info = dialog.node.Add<GiftInfoDialog>();
  info.messageLabel =
      AddBody(dialog.node, "Message",
              {.at = dialog.body.Centre(), .size = dialog.body.Size(), .fontSize = 26});
  AddButton(dialog.node, "ButtonOk",
            {.look = kMainButton,
             .caption = "txt_ok",
             .at = dialog.OnlyButton(),
             .message = "OnInputButtonWaitDialogOk",
             .target = target});
  return info;
}

}  // namespace ui
