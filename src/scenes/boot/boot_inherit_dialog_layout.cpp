/*
 * Builds the boot scene's take-over dialog as one node with a child view for each step: welcome,
 * kind of code, two entry forms, the issued code and a message box. AddBootInheritDialog creates
 * the node and its component, then lets a short-lived Views build each view and stores the results
 * in the component's root fields. Buttons sit inside a view but send their named messages to the
 * dialog's node, so the component handles the presses of all views in one place. Sizes and places
 * are fixed here, except in the message view.
 */
#include "data/constants.h"
#include "scenes/boot/boot_inherit_dialog.h"
#include "scenes/boot/dialog_parts.h"

namespace scenes {
namespace {

using engine::Node;
using ui::kMainButton;
using ui::kSubButton;

// Both entry forms share this limit because Inputs builds them both, so it has to hold the longer
// kind of code.
constexpr int kCodeLimit = 16;

/// Builds the views as children of the dialog's node, which their buttons report to.
struct Views {
  ui::Dialog Add(std::string_view name, std::string_view heading, float height) const {
    const ui::Dialog view = ui::AddDialog(
        dialog, name,
        {.heading = heading, .size = {560, height}, .panelDepth = panelDepth, .dim = dim});
    view.plate.GetNode().name = "Bg";
    return view;
  }

  Node& Welcome() const {
    const ui::Dialog view = Add("SelectCU_IH", "ようこそ", 520);
    // Lowers the whole view with its children to make room for the logo: its centre at 372 comes
    // to 372 - 120 = 252 in the dialog's space.
    view.node.position.y = -120;
    toolkit::AddSprite(view.node, "Logo",
                       {.atlas = "Boot",
                        .sprite = "logo",
                        .at = {0, 372},
                        .size = {345, 180},
                        .depth = ui::kPlateDepth});
    ui::AddBody(view.node, "Message",
                {.text = "はじめて遊ぶ方は「はじめから」を、\n前の端末のデータで遊ぶ方は\n「引き継"
                         "ぎ」を選んでください",
                 .at = {0, 66}});
    // The first node becomes the buttons' parent, the second gets their messages. Both have the
    // same type, so the compiler would not notice if they were swapped.
    const ButtonAdder button{view.node, dialog};
    button("ButtonCreateUser", kMainButton, "txt_new_game", {0, -76}, "OnButtonCreateUser",
           kWideButton);
    button("ButtonInherit", kSubButton, "buttun_txt_hikitugi", {0, -180}, "OnButtonInherit",
           kWideButton);
    return view.node;
  }

  Node& KindOfCode() const {
    const ui::Dialog view = Add("SelectNewOldInherit", "データの引き継ぎ", 620);
    ui::AddBody(
        view.node, "Message",
        {.text = "お持ちのコードを選んでください\nお客様コードは前の端末の\n「設定」で確認できます",
         .at = {0, 120}});
    const ButtonAdder button{view.node, dialog};
    button("ButtonNew", kMainButton, "txt_customer_code", {0, -10}, "OnButtonSelectNewInherit",
           kWideButton);
    button("ButtonOld", kSubButton, "txt_takeover_code", {0, -110}, "OnButtonSelectOldInherit",
           kWideButton);
    button("ButtonBack", kSubButton, "txt_modoru", view.LeftButton(), "OnButtonBack");
    button("ButtonSupport", kSubButton, "buttun_txt_otoiawase", view.RightButton(),
           "OnButtonSupport");
    return view.node;
  }

  // Builds either entry form. `codeName` is the text the player reads and goes into the heading,
  // the message, the field's caption and its placeholder; `message` is what the confirm button
  // sends. The child names are the same in both forms, so only the view's name tells them apart.
  Node& Inputs(std::string_view name, const std::string& codeName, std::string_view message) const {
    const ui::Dialog view = Add(name, codeName + "で引き継ぐ", 620);
    ui::AddBody(
        view.node, "Message",
        {.text = "前の端末のユーザ名と\n" + codeName + "を入力してください", .at = {0, 144}});
    // The name has no placeholder: its label is what gets sent.
    AddInput(view.node, "InputName", "ユーザ名", 10, data::KkConstants::USER_NAME_SIZE_MAX);
    AddInput(view.node, "InputCode", codeName, -120, kCodeLimit).placeholder = codeName;
    const ButtonAdder button{view.node, dialog};
    button("ButtonBack", kSubButton, "txt_modoru", view.LeftButton(), "OnButtonBack");
    button("ButtonExec", kMainButton, "buttun_txt_kettei", view.RightButton(), message);
    return view.node;
  }

  Node& Code() const {
    const ui::Dialog view = Add("CodeConfirm", "お客様コード", 720);
    ui::AddBody(view.node, "Message",
                {.text = "データの引き継ぎに必要です\n他の人に教えず、大切に保管してください",
                 .at = {0, 194}});
    // The returned labels are not kept; they can be found later as the view's children "LabelName"
    // and "LabelCode".
    AddValue(view.node, "LabelName", "ユーザ名", 62);
    AddValue(view.node, "LabelCode", "お客様コード", -66);
    const ButtonAdder button{view.node, dialog};
    // Only the x of the usual button places is taken. The fixed y of -180 gives these two a row of
    // their own, while the confirm button keeps its normal place.
    button("ButtonCamera", kSubButton, "txt_save_image", {view.LeftButton().x, -180},
           "OnButtonExecSSConfirm");
    button("ButtonMail", kSubButton, "txt_send_mail", {view.RightButton().x, -180},
           "OnButtonExecMailConfirm");
    // Sends the same message as the back buttons of the other views.
    button("ButtonConfirm", kMainButton, "txt_kakunin", view.OnlyButton(), "OnButtonBack");
    return view.node;
  }

  /// `SetMsg` sizes and places its parts.
  Node& Message() const {
    const ui::Dialog view = Add("Msg", "", 350);
    ui::AddHeading(view.node, "LabelMsg", {.fontSize = 28, .color = ui::kPaper}).lineSpacing = 1.5f;
    // The empty position is only a start, since `SetMsg` moves the button later.
    ButtonAdder{view.node, dialog}("ButtonConfirm", kMainButton, "txt_kakunin", {}, "OnButtonBack",
                                   {234, BootInheritDialog::BUTTON_SIZE - 8});
    return view.node;
  }

  // Parent of the views and target of their buttons. Being a reference, it lets the const methods
  // add children to it.
  Node& dialog;
  int panelDepth;
  float dim;
};

}  // namespace

BootInheritDialog& AddBootInheritDialog(Node& parent, int panelDepth, float dim) {
  Node& node = parent.AddChild("BootInheritDialog", {}, false);
  // One step above the depth given to the views; the flash added below hangs directly on this
  // node.
  node.Add<toolkit::Panel>(panelDepth + 1);
  auto& dialog = node.Add<BootInheritDialog>();
  const Views views{node, panelDepth, dim};
  dialog.rootSelectCU_IH = views.Welcome();
  dialog.rootSelectNewOldInherit = views.KindOfCode();
  // The constant is the code's display name, not a message; the message comes last.
  dialog.rootInputNewInherit = views.Inputs(
      "InputNewInherit", BootInheritDialog::CHECK_INPUT_CODE_NEW, "OnButtonExecNewInherit");
  dialog.rootInputOldInherit = views.Inputs(
      "InputOldInherit", BootInheritDialog::CHECK_INPUT_CODE_OLD, "OnButtonExecOldInherit");
  dialog.rootCodeConfirm = views.Code();
  dialog.rootMsg = views.Message();
  dialog.spFlash = ui::AddDimmer(node, "Flash");
  // Replaces the dimmer's own colour with paper at 80 percent opacity, so the same part serves as
  // a bright flash. It stays inactive until it is wanted.
  dialog.spFlash->color = ui::kPaper.WithAlpha(0.8f);
  dialog.spFlash->GetNode().SetActive(false);
  return dialog;
}

}  // namespace scenes
