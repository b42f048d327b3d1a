/*
 * Assembles the option scene: the shared settings parts come first, then the dialogs, loading sign
 * and fade that only this controller needs, each handed over through a public member.
 */
#include "scenes/boot/boot_inherit_dialog.h"
#include "scenes/boot/inherit_dialogs.h"
#include "scenes/options/option_controller.h"
#include "ui/loading_object.h"

namespace scenes {

void BuildOptionScene(engine::Node& root) {
  auto& controller = root.AddChild("OptionController").Add<OptionController>();
  AddSettingsScene(root, controller, "heading_option");
  controller.configGridUserInfoConstantsPrefub = BuildUserNameRow;
  controller.bgm = {"Sounds/Bgm/bgm_title"};
  controller.messageDialog = AddOptionMessageDialog(root);
  controller.inheritDialog = AddBootInheritDialog(root);
  controller.inheritSelectDialog = AddInheritDialogs(root);
  controller.loadingObj = ui::AddLoadingSign(root);

  // Holds only a heading and no button, so the player cannot close it; SetConnecting shows and
  // hides it.
  controller.connectDialog = ui::AddDialog(root, "ConnectDialog", {.size = {400, 160}}).node;
  ui::AddHeading(*controller.connectDialog, "Text", {.text = "通信中です"});

  controller.spFade = toolkit::AddPanel(root, "Fade", ui::kDialogPanel).GetNode();
  controller.spFade->SetActive(false);
  ui::AddDimmer(*controller.spFade, "Dimmer");
}

}  // namespace scenes
