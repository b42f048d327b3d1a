#include "ui/error_dialog.h"

#include <array>

#include "data/constants.h"
#include "device/util_lib.h"

namespace ui {
namespace {

using Texts = std::array<const char*, ErrorDialog::ERROR_INHERID_USER + 1>;

constexpr char kQuit[] = "OnInputButtonErrorDirlogQuit";

// By `ErrorType`.
constexpr Texts MAIN_LABEL_TEXTS = {
    "通信エラーが発生しました",
    "通信エラーが発生しました",
    "アプリケーションが\n最新ではありません",
    "現在メンテナンス中です",
    "アカウントが停止されました",
    "このデータは他の端末に\n引き継がれました",
};
constexpr Texts SUB_LABEL_TEXTS = {
    "電波状況の良い状態で\n再度実行してください",
    "追加データをダウンロード\nできませんでした",
    "最新版に更新後\n再起動してください",
    "申し訳ございませんが\nしばらくお待ちください",
    ("不正行為が発覚したため\nアカウントを停止いたしました\n\n"
     "もし身に覚えがない場合は\nお手数ですがお問い合わせより\nご連絡ください"),
    "引き継ぎをした端末での\nご利用をお願いいたします",
};
constexpr Texts BUTTON_IMG_NAMES = {"txt_syuryou", "txt_kakunin", "txt_kakunin",
                                    "txt_syuryou", "txt_syuryou", "txt_syuryou"};
constexpr Texts BUTTON_FUNC_NAMES = {
    kQuit, "OnInputButtonErrorDirlogConfirm", "OnInputButtonErrorDirlogUpdate", kQuit, kQuit,
    kQuit};

/// The layout measures a button by its collider, so a taller one lifts it clear of the border.
constexpr float kButtonTouchHeight = 104;

std::string Lookup(const Texts& texts, ErrorDialog::ErrorType type) {
  return type >= 0 && type < std::ssize(texts) ? texts[type] : "";
}

float TextHeight(const toolkit::Label& label) {
  return static_cast<float>((std::ranges::count(label.text, '\n') + 1) * label.fontSize);
}

toolkit::Button& AddTallButton(engine::Node& parent, std::string_view name,
                               const ButtonOptions& options) {
  engine::Node& node = AddButton(parent, name, options).GetNode();
  node.Get<engine::Collider>()->size.y = kButtonTouchHeight;
  return *node.Get<toolkit::Button>();
}

}  // namespace

void ErrorView::Build(const Dialog& dialog, engine::Node& target, std::string_view supportMessage) {
  bg = dialog.plate;
  mainLabel = AddHeading(dialog.node, "MainLabel", {.pivot = toolkit::Pivot::Top, .fontSize = 32});
  subLabel = AddBody(dialog.node, "SubLabel", {.pivot = toolkit::Pivot::Top, .fontSize = 26});
  buttonSupport = AddTallButton(dialog.node, "ButtonSupport",
                                {.caption = "buttun_txt_otoiawase",
                                 .at = dialog.LeftButton(),
                                 .message = supportMessage,
                                 .target = target});
  button = AddTallButton(dialog.node, "ButtonAction",
                         {.look = kMainButton,
                          .caption = "txt_syuryou",
                          .at = dialog.RightButton(),
                          .message = kQuit,
                          .target = target});
  buttonMsg = button->GetNode().Find("Msg")->Get<toolkit::Sprite>();
}

float ErrorView::Present(const Content& content) {
  GetNode().SetActive(true);
  mainLabel->text = content.mainText;
  subLabel->text = content.subText;
  buttonMsg->SetSpriteName(content.caption);
  buttonMsg->MakePixelPerfect();
  button->message = content.message;
  // The handlers lock the button that was pressed, and the dialog may be shown again.
  button->GetNode().Get<toolkit::ImageButton>()->SetClickable(true);

  const float buttonHeight = button->GetNode().Get<engine::Collider>()->size.y;
  const float subFromTop = MARGIN_TOP + TextHeight(*mainLabel) + MARGIN_MAIN_LABEL;
  const float buttonsFromTop = subFromTop + TextHeight(*subLabel) + MARGIN_SUB_LABEL;
  const float height = buttonsFromTop + buttonHeight + MARGIN_BUTTN;
  const float top = height / 2;
  mainLabel->GetNode().position.y = top - MARGIN_TOP;
  subLabel->GetNode().position.y = top - subFromTop;
  button->GetNode().position.y = top - buttonsFromTop - buttonHeight / 2;
  buttonSupport->GetNode().position.y = button->GetNode().position.y;
  return height;
}

void ErrorDialog::View(ErrorType type) {
  errorType = type;
  const float height = Present({GetMainLabelText(type), GetSubLabelText(type),
                                GetButtonImgName(type), GetButtonFuncName(type)});
  bg->height = static_cast<int>(std::nearbyint(height));
}

std::string ErrorDialog::GetMainLabelText(ErrorType type) const {
  return Lookup(MAIN_LABEL_TEXTS, type);
}
std::string ErrorDialog::GetSubLabelText(ErrorType type) const {
  return Lookup(SUB_LABEL_TEXTS, type);
}
std::string ErrorDialog::GetButtonImgName(ErrorType type) const {
  return Lookup(BUTTON_IMG_NAMES, type);
}
std::string ErrorDialog::GetButtonFuncName(ErrorType type) const {
  return Lookup(BUTTON_FUNC_NAMES, type);
}

void OpenSupportMail(std::string_view postscript) {
  namespace KkConstants = data::KkConstants;
  device::UtilLib::MailTo(KkConstants::MAIL_ADDRESS(), KkConstants::MAIL_SUBJECT,
                          KkConstants::MAIL_BODY().append(postscript));
}

}  // namespace ui
