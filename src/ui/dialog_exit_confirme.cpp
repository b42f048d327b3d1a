#include "ui/dialog_exit_confirme.h"

#include "tween/my_tween.h"
#include "ui/theme.h"

namespace ui {
namespace {

constexpr float kFadeTime = 0.3f;
/// The back key opens it over any other dialog.
constexpr int kPanelDepth = kErrorPanel + 10;

}  // namespace

void DialogExitConfirme::Open() {
  fade->GetNode().SetActive(true);
  FadeTo(kDimAlpha, [this] {
    dialog->SetActive(true);
    openFlg = true;
  });
}

void DialogExitConfirme::Close() {
  dialog->SetActive(false);
  openFlg = false;
  FadeTo(0, [this] { fade->GetNode().SetActive(false); });
}

void DialogExitConfirme::FadeTo(float alpha, std::function<void()> then) {
  // An unfinished fade the other way would pass its handler on to this one.
  tween::MyTween::ClearOn(fade->GetNode());
  tween::MyTween::Add(fade->GetNode(), kFadeTime).Fade(alpha).OnFinish += std::move(then);
}

DialogExitConfirme& AddExitDialog(engine::Node& parent, engine::Node& target) {
  engine::Node& node = toolkit::AddPanel(parent, "DialogExit", kPanelDepth).GetNode();
  auto& confirm = node.Add<DialogExitConfirme>();
  confirm.fade = AddDimmer(node, "Fade", 0);
  confirm.fade->GetNode().SetActive(false);

  const Dialog dialog =
      AddDialog(node, "Dialog", {.heading = "終了の確認", .panelDepth = kPanelDepth + 1, .dim = 0});
  confirm.dialog = dialog.node;
  AddBody(dialog.node, "Message",
          {.text = "アプリを終了しますか？", .at = dialog.body.Centre(), .fontSize = 26});
  AddButton(dialog.node, "ButtonBack",
            {.caption = "txt_modoru",
             .at = dialog.LeftButton(),
             .message = "OnButtonDialogExitBack",
             .target = target});
  AddButton(dialog.node, "ButtonExit",
            {.look = kMainButton,
             .caption = "txt_syuryou",
             .at = dialog.RightButton(),
             .message = "OnButtonDialogExitExit",
             .target = target});
  return confirm;
}

}  // namespace ui
