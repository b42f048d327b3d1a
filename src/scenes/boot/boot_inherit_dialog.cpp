/*
 * Shows one view of the account dialog at a time and turns button presses into view changes or
 * calls to the owner's callbacks. A name and code go from the input labels through ExecInherit to
 * the owner, which answers with SetCode or SetMsg; both only fill a view, and ChangeViewType must
 * then show it. m_viewType ties this together: it tells which root to switch off and what the back
 * button means.
 */
#include "scenes/boot/boot_inherit_dialog.h"

#include <cmath>

#include "app/capture_screen.h"
#include "base/log.h"
#include "data/constants.h"
#include "device/util_lib.h"
#include "ui/error_dialog.h"

namespace scenes {
namespace {

using app::CaptureScreen;
using toolkit::Label;

// Indexed by ViewType, as is the array in RootOf; a new view needs an entry at the same place in
// both.
constexpr std::string_view kViewNames[] = {
    "HIDE", "SELECT_CU_OR_IH", "SELECT_NEW_OLD", "INPUT_NEW", "INPUT_OLD", "CODE_CONFIRM", "MSG"};
constexpr float kLeastMessageHeight = 350;
constexpr float kShortMessageY = 40;
constexpr float kFlashTime = 0.2f, kAfterFlash = 0.1f;

// The path must exist in the layout and carry a T, because both lookups are dereferenced directly.
template <class T>
T& PartOf(const engine::Node& view, std::string_view path) {
  return *view.Find(path)->Get<T>();
}

std::string TextOf(CaptureScreen::Result result) {
  switch (result) {
    case CaptureScreen::SUCCESS:
      return "撮影に成功しました。";
    case CaptureScreen::FAILD_PERMISSION:
      return "アプリの権限で\nエラーが発生しました。\n権限を許可して\n再度お試しください。";
    case CaptureScreen::FAILD_COMMON:
    case CaptureScreen::FAILD_SCAN_ANDROID:
      return "撮影に失敗しました。";
    default:
      return {};
  }
}

/// By value, because an action may replace itself.
void Run(BootInheritDialog::Action action) {
  if (action) action();
}

}  // namespace

BootInheritDialog::BootInheritDialog() {
  Receive("OnButtonCreateUser", [this](auto&) { Run(onActionCreateUser); });
  Receive("OnButtonInherit", [this](auto&) { ChangeViewType(SELECT_NEW_OLD); });
  Receive("OnButtonSelectNewInherit", [this](auto&) { ChangeViewType(INPUT_NEW); });
  Receive("OnButtonSelectOldInherit", [this](auto&) { ChangeViewType(INPUT_OLD); });
  // The callback is read from the member at each press, so the owner may set or replace it after
  // construction.
  Receive("OnButtonExecNewInherit",
          [this](auto&) { ExecInherit(INPUT_NEW, CHECK_INPUT_CODE_NEW, onActionNewInherit); });
  Receive("OnButtonExecOldInherit",
          [this](auto&) { ExecInherit(INPUT_OLD, CHECK_INPUT_CODE_OLD, onActionOldInherit); });
  Receive("OnButtonExecSSConfirm", [this](auto&) { StartRoutine(StartScreanShot()); });
  Receive("OnButtonExecMailConfirm", &BootInheritDialog::OnButtonExecMailConfirm);
  Receive("OnButtonSupport", [](auto&) { ui::OpenSupportMail("\nINFO:I-0\n"); });
  Receive("OnButtonBack", &BootInheritDialog::OnButtonBack);
}

engine::Node& BootInheritDialog::RootOf(ViewType view) const {
  const engine::Ref<engine::Node> roots[] = {GetNode(),
                                             rootSelectCU_IH,
                                             rootSelectNewOldInherit,
                                             rootInputNewInherit,
                                             rootInputOldInherit,
                                             rootCodeConfirm,
                                             rootMsg};
  return *roots[view];
}

// From HIDE to MSG this switches on the whole dialog and then the message; from MSG to HIDE it
// switches both off. Choosing the current view again switches its root off and on, or for HIDE on
// and off, and so ends in the right state.
void BootInheritDialog::ChangeViewType(ViewType next) {
  base::LogDebug("viewType:{} nextType:{}", kViewNames[m_viewType], kViewNames[next]);
  // The root of HIDE is the whole dialog, which shows when that view does not.
  RootOf(m_viewType).SetActive(m_viewType == HIDE);
  m_viewType = next;
  RootOf(next).SetActive(next != HIDE);
}

// The labels are the only place where this dialog keeps the name and code; the mail button reads
// them back from there.
void BootInheritDialog::SetCode(const std::string& userName, const std::string& code) {
  PartOf<Label>(*rootCodeConfirm, "LabelName").text = userName;
  PartOf<Label>(*rootCodeConfirm, "LabelCode").text = code;
}

void BootInheritDialog::ChangeConfirmButtonText(ConfirmButtonType type) {
  auto& caption = PartOf<toolkit::Sprite>(*rootCodeConfirm, "ButtonConfirm/Msg");
  caption.SetSpriteName(type == BACK ? "txt_modoru" : "txt_kakunin");
  // Fits the widget to the new sprite, whose size may differ from the last one.
  caption.MakePixelPerfect();
}

void BootInheritDialog::SetMsg(const std::string& text, Action onMsgEnd) {
  onActionMsgEnd = std::move(onMsgEnd);
  auto& label = PartOf<Label>(*rootMsg, "LabelMsg");
  // The text has to be in place before TextSize measures it below.
  label.text = text;

  // The margins and button add 180 to the text. A text 100 high needs 280, so the box stays at
  // 350, the text is centred at y 40 and the button sits at -115. A text 300 high makes a box of
  // 480, with the text hanging from y 190 and the button at -180.
  const float needed =
      label.TextSize().y + MARGIN_TOP + MARGIN_MAIN_LABEL + BUTTON_SIZE + MARGIN_BUTTN;
  const float height = std::max(needed, kLeastMessageHeight);
  const bool isShort = needed < kLeastMessageHeight;
  PartOf<toolkit::Sprite>(*rootMsg, "Bg").height = static_cast<int>(std::lrint(height));
  label.pivot = isShort ? toolkit::Pivot::Center : toolkit::Pivot::Top;
  label.GetNode().position.y = isShort ? kShortMessageY : height / 2 - MARGIN_TOP;
  rootMsg->Find("ButtonConfirm")->position.y = (BUTTON_SIZE - height) / 2 + MARGIN_BUTTN;
}

void BootInheritDialog::ShowMessage(const std::string& text, ViewType wayBack) {
  SetMsg(text, [this, wayBack] { ChangeViewType(wayBack); });
  ChangeViewType(MSG);
}

// Checks the name first, so with both inputs empty only the name is asked for. The message leads
// back to the same view.
void BootInheritDialog::ExecInherit(ViewType view, const std::string& codeName,
                                    InheritAction action) {
  const std::string name = PartOf<Label>(RootOf(view), "InputName/Label").text;
  const std::string code = PartOf<Label>(RootOf(view), "InputCode/Label").text;
  if (name.empty()) {
    ShowMessage("ユーザ名を\n入力してください", view);
  } else if (code.empty() || code == codeName) {
    ShowMessage(codeName + "を\n入力してください", view);
  } else if (action) {
    action(name, code);
  }
}

engine::Routine BootInheritDialog::StartScreanShot() {
  // Keeps a second press from starting another shot, or leaving the view, while this one runs.
  SetConfirmButtonsEnabled(false);
  auto& capture = CaptureScreen::instance();
  capture.TakeCaptureScreen("", true);
  while (capture.result == CaptureScreen::INIT) co_await engine::NextFrame{};
  // Copied because the capture object is shared and the waits below come before the last use.
  const CaptureScreen::Result result = capture.result;
  if (result == CaptureScreen::SUCCESS) {
    // The flash comes after the shot has finished, so it is not in the picture.
    spFlash->GetNode().SetActive(true);
    co_await engine::Seconds{kFlashTime};
    spFlash->GetNode().SetActive(false);
    co_await engine::Seconds{kAfterFlash};
  }
  // Reached after success and failure alike, so the buttons work again when the message leads back
  // to the code.
  SetConfirmButtonsEnabled(true);
  ShowMessage(TextOf(result), CODE_CONFIRM);
}

void BootInheritDialog::SetConfirmButtonsEnabled(bool on) {
  for (const char* button : {"ButtonConfirm", "ButtonCamera", "ButtonMail"}) {
    PartOf<toolkit::ImageButton>(*rootCodeConfirm, button).SetClickable(on);
  }
}

void BootInheritDialog::OnButtonExecMailConfirm() {
  device::UtilLib::MailTo(
      "", data::KkConstants::MAIL_SUBJECT_INHERIT_CODE,
      data::KkConstants::MAIL_BODY_INHERIT_CODE(PartOf<Label>(*rootCodeConfirm, "LabelName").text,
                                                PartOf<Label>(*rootCodeConfirm, "LabelCode").text));
}

// Also serves as the confirm button of the code and message views, where it runs the action stored
// for that view. The first view and HIDE have nowhere to go back to, so a press there does
// nothing.
void BootInheritDialog::OnButtonBack() {
  switch (m_viewType) {
    case SELECT_NEW_OLD:
      return ChangeViewType(SELECT_CU_OR_IH);
    case INPUT_NEW:
    case INPUT_OLD:
      return ChangeViewType(SELECT_NEW_OLD);
    case CODE_CONFIRM:
      return Run(onActionConfirmEnd);
    case MSG:
      return Run(onActionMsgEnd);
    default:
      return;
  }
}

}  // namespace scenes
