/*
 * Builds the node tree of the boot scene and hands its parts to BootController, which sits on a
 * node of its own beside the frame's content. The error, gift and restore dialogs are given that
 * node as their target, while the take-over dialog reports to itself. The loading sign hangs under
 * a separate "Busy" node, which a small component shows or hides depending on the open dialogs.
 */
#include "scenes/boot/boot_controller.h"
#include "ui/error_dialog.h"
#include "ui/gift_info_dialog.h"
#include "ui/loading_object.h"

namespace scenes {
namespace {

using engine::Node;

/// Keeps the loading sign out of sight while it is the player who is being waited for.
class HiddenBehindDialogs final : public engine::Component {
 public:
  HiddenBehindDialogs(Node& hidden, std::vector<engine::Ref<Node>> dialogs)
      : hidden(hidden), dialogs(std::move(dialogs)) {}

  void AfterStep() override {
    // Sets the node's state anew on each call, so switching it from elsewhere does not last. With
    // one of three dialogs active the result is false and the sign disappears; with no dialogs in
    // the list it would stay visible.
    hidden->SetActive(std::ranges::none_of(dialogs, [](auto& node) { return node->IsActive(); }));
  }

 private:
  engine::Ref<Node> hidden;
  std::vector<engine::Ref<Node>> dialogs;
};

// Asks whether to restore the account. Both answers go to `target`, and nothing here closes the
// dialog, so the receiver has to do that.
Node& AddRestoreQuestion(Node& parent, Node& target) {
  const ui::Dialog dialog = ui::AddDialog(parent, "DebugSelectRestoreDialog",
                                          {.heading = "【DEV】アカウントの復元", .dim = 0});
  ui::AddBody(dialog.node, "Message", {.text = "この端末のアカウントを復元しますか？"});
  ui::AddButton(dialog.node, "No",
                {.caption = "txt_iie",
                 .at = dialog.LeftButton(),
                 .message = "DebugOnInputButtonSelectRestoreNo",
                 .target = target});
  ui::AddButton(dialog.node, "Yes",
                {.look = ui::kMainButton,
                 .caption = "txt_hai",
                 .at = dialog.RightButton(),
                 .message = "DebugOnInputButtonSelectRestoreYes",
                 .target = target});
  return dialog.node;
}

}  // namespace

void BuildBootScene(Node& root) {
  Node& main = ui::AddSceneFrame(root, {.atlas = "Boot", .background = "splash"}).main;
  Node& target = root.AddChild("BootController");
  Node& busy = main.AddChild("Busy");
  auto& boot = target.Add<BootController>();

  // Starts fully transparent but active, so raising its alpha is enough to fade it in.
  boot.splash = toolkit::AddSprite(
      main, "Splash",
      {.atlas = "Boot", .sprite = "logo", .at = {0, 40}, .color = engine::kWhite.WithAlpha(0)});
  boot.loading = ui::AddLoadingSign(busy);
  // Measured from the bottom right corner: 112 to the left and 64 up. The right pivot keeps the
  // text's end in place while its length changes.
  boot.progressLabel = ui::AddHeading(
      ui::AddSafeAnchor(main, "Corner", toolkit::Pivot::BottomRight), "ProgressLabel",
      {.at = {-112, 64}, .pivot = toolkit::Pivot::Right, .fontSize = 32});
  boot.connectDialog = main.AddChild("ConnectDialog", {}, false);
  boot.giftInfoDialog = ui::AddGiftInfoDialog(main, target);
  boot.errorDialog = ui::AddErrorDialog(main, target);
  boot.inheritDialog = AddBootInheritDialog(main, ui::kDialogPanel, /*dim=*/0);
  boot.debugSelectRestoreDialog = AddRestoreQuestion(main, target);
  // Comes last because it needs the nodes of the dialogs made above. It sits on `main` and not on
  // `busy`, so hiding the sign does not switch off the component that has to show it again.
  main.Add<HiddenBehindDialogs>(
      busy,
      std::vector<engine::Ref<Node>>{boot.errorDialog->GetNode(), boot.inheritDialog->GetNode(),
                                     boot.debugSelectRestoreDialog});
}

}  // namespace scenes
