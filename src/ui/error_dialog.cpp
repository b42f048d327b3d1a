#include "ui/error_dialog.h"

#include "data/constants.h"
#include "device/util_lib.h"

namespace ui {
namespace {

struct Entry {
  const char *mainText, *subText, *caption, *message;
};

constexpr char kQuit[] = "OnInputButtonErrorDirlogQuit";

/// By `ErrorType`.
constexpr Entry kEntries[] = {
    {"通信エラーが発生しました", "電波状況の良い状態で\n再度実行してください", "txt_syuryou",
     kQuit},
    {"通信エラーが発生しました", "追加データをダウンロード\nできませんでした", "txt_kakunin",
     "OnInputButtonErrorDirlogConfirm"},
    {"アプリケーションが\n最新ではありません", "最新版に更新後\n再起動してください", "txt_kakunin",
     "OnInputButtonErrorDirlogUpdate"},
    {"現在メンテナンス中です", "申し訳ございませんが\nしばらくお待ちください", "txt_syuryou",
     kQuit},
    {"アカウントが停止されました",
     "不正行為が発覚したため\nアカウントを停止いたしました\n\n"
     "もし身に覚えがない場合は\nお手数ですがお問い合わせより\nご連絡ください",
     "txt_syuryou", kQuit},
    {"このデータは他の端末に\n引き継がれました", "引き継ぎをした端末での\nご利用をお願いいたします",
     "txt_syuryou", kQuit},
};

/// The layout measures a button by its collider, so a taller one lifts it clear of the border.
constexpr float kButtonTouchHeight = 104;

Entry EntryOf(ErrorDialog::ErrorType type) {
  return type >= 0 && type < std::ssize(kEntries) ? kEntries[type] : Entry{"", "", "", ""};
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

std::string ErrorDialog::GetMainLabelText(ErrorType type) const { return EntryOf(type).mainText; }
std::string ErrorDialog::GetSubLabelText(ErrorType type) const { return EntryOf(type).subText; }
std::string ErrorDialog::GetButtonImgName(ErrorType type) const { return EntryOf(type).caption; }
std::string ErrorDialog::GetButtonFuncName(ErrorType type) const { return EntryOf(type).message; }

void OpenSupportMail(std::string_view postscript) {
  namespace KkConstants = data::KkConstants;
  device::UtilLib::MailTo(KkConstants::MAIL_ADDRESS(), KkConstants::MAIL_SUBJECT,
                          KkConstants::MAIL_BODY().append(postscript));
}

}  // namespace ui
