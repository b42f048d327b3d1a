/*
 * Runs the take-over by a one-time code: one dialog issues the code, one accepts it, and a third
 * lets the player choose between them. The choice hides itself before it opens another. Both
 * request dialogs do their server work in a routine and record progress in `state`, which decides
 * what the buttons do next. An issued code arrives through the flash data, whereas the result of
 * entering one is read from the connector. The entry dialog shows its results in a separate
 * message dialog and hides itself meanwhile.
 */
#include "scenes/boot/inherit_dialogs.h"

#include "base/text.h"
#include "data/flash_data.h"
#include "data/general_data.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using engine::Ref;
using engine::Routine;
using server::InheritConnector;

// Just short of a full turn, because -360 degrees would be the same rotation as the start. The
// minus sign sets the direction.
constexpr float kFullTurn = -359.9999f;

constexpr char CREATE_BEFORE[] =
    "この端末のコレクションや\nライフケースを、他の端末に\n引き継ぐ際に必要な\n"
    "「引き継ぎコード」を発行します。\n発行は一度だけ行えます。";
constexpr char CREATE_AFTER[] =
    "引き継ぎ先端末の\n「引き継ぎコード入力」から\n下記の「ユーザ名」と\n"
    "「引き継ぎコード」を入力してください。\nこの「引き継ぎコード」は１度だけ、\n"
    "使用することが出来ます。";
constexpr char CREATE_CONNECTING[] = "通信中です";
constexpr char CONNECT_ERROR[] =
    "引き継ぎコードの生成に\n失敗しました。\n再度実行を行なって下さい。";
constexpr char NONE_CODE[] = "まだコードはありません";

constexpr char ERROR_COMMON_MESSAGE[] = "エラーが発生しました。\n引き継ぎコードをご確認下さい。";
constexpr char ERROR_INPUT_SHORT_MESSAGE[] =
    "入力文字が不足しています。\n引き継ぎコードをご確認いただき\n再度実行を行なって下さい。";
constexpr char ERROR_NOT_FOUND_INHERIT_CODE_MESSAGE[] =
    "入力した引き継ぎコードが\n存在しません。\n引き継ぎコードをご確認いただき\n"
    "再度実行を行なって下さい。";
constexpr char ERROR_USED_INHERIT_CODE_MESSAGE[] =
    "入力した引き継ぎコードは\n使用済みです。\n引き継ぎコードをご確認いただき\n"
    "再度実行を行なって下さい。";
constexpr char ERROR_SAMENESS_USER_MESSAGE[] =
    "入力した引き継ぎコードと\n同じ端末です。\n同じ端末での引き継ぎは出来ません。\n"
    "別の端末で引き継ぎを行って下さい。";
constexpr char SUCCESS_INHERIT_MESSAGE[] = "引き継ぎに成功しました。\nアプリを再起動してください。";

// The numbers are those of the server's result parameter, so their order must not change. 0 is
// left free for a reply that is missing or is no number.
enum ExecResult : int { kTakenOver = 1, kNotFound, kUsed, kSameDevice };

const char* RefusalText(int result) {
  switch (result) {
    case kNotFound:
      return ERROR_NOT_FOUND_INHERIT_CODE_MESSAGE;
    case kUsed:
      return ERROR_USED_INHERIT_CODE_MESSAGE;
    case kSameDevice:
      return ERROR_SAMENESS_USER_MESSAGE;
    // Catches 0 and numbers unknown to this code.
    default:
      return ERROR_COMMON_MESSAGE;
  }
}

data::KkGeneralData& General() { return data::KkDataManager::instance().generalData(); }

}  // namespace

InheritCreateDialog::InheritCreateDialog() {
  Receive("OnButtonEventCreateExec", [this](auto&) { StartRoutine(Issue()); });
  Receive("OnButtonEventCreateCancel", [this](auto&) { GetNode().SetActive(false); });
  Receive("OnButtonEventCreateConfirm", &InheritCreateDialog::OnButtonEventCreateConfirm);
}

void InheritCreateDialog::WhenCreated() {
  // A code already in the flash data is shown at once, and the dialog skips the question whether
  // to issue one.
  if (ShowIssuedCode()) return;
  labelCode->text = NONE_CODE;
  SetExecDialog();
}

void InheritCreateDialog::SetUserName() { labelName->text = General().userName(); }

void InheritCreateDialog::OnButtonEventCreateConfirm() {
  // After a failure the player returns to the first view and can try again; after a success the
  // dialog closes.
  state == ERROR_CONFIRM ? SetExecDialog() : GetNode().SetActive(false);
}

// Judges success only by whether a code is in the flash data afterwards, not by the connector's
// result. This works because the exec button shows only in WAIT, which the dialog enters when it
// has found no code, so an older code is not mistaken for a new one.
Routine InheritCreateDialog::Issue() {
  SetConnectDialog();
  co_await InheritConnector::CreateObject().ConnectVisibly(InheritConnector::CREATE_INHERIT_CODE);
  if (!ShowIssuedCode()) SetConfirmDialog(false);
}

bool InheritCreateDialog::ShowIssuedCode() {
  const auto code =
      data::KkFlashData::instance().GetKeyValue<std::string>(data::KkFlashData::INHERIT_CODE);
  // Leaves the view untouched, so the caller has to choose what to show instead.
  if (!code) return false;
  labelCode->text = *code;
  SetConfirmDialog(true);
  return true;
}

void InheritCreateDialog::SetExecDialog() { SetView(WAIT, CREATE_BEFORE); }

void InheritCreateDialog::SetConnectDialog() { SetView(CONNECT, CREATE_CONNECTING); }

void InheritCreateDialog::SetConfirmDialog(bool issued) {
  SetView(issued ? SUCCESS_CONFIRM : ERROR_CONFIRM, issued ? CREATE_AFTER : CONNECT_ERROR);
}

// The one place that sets `state`, so the buttons always match it: WAIT shows exec and cancel,
// CONNECT shows none, and the two confirm states show only confirm. Without buttons, a second
// request cannot be started while one is running.
void InheritCreateDialog::SetView(State next, std::string text) {
  state = next;
  labelMessage->text = std::move(text);
  buttonExec->SetActive(state == WAIT);
  buttonCancel->SetActive(state == WAIT);
  buttonConfirm->SetActive(state == SUCCESS_CONFIRM || state == ERROR_CONFIRM);
}

InheritExecDialog::InheritExecDialog() {
  Receive("OnButtonEventInheritExec", &InheritExecDialog::OnButtonEventInheritExec);
  Receive("OnButtonEventInheritCancel", &InheritExecDialog::OnButtonEventInheritCancel);
  Receive("OnButtonEventInheritConfirm", &InheritExecDialog::OnButtonEventInheritConfirm);
}

void InheritExecDialog::WhenCreated() {
  state = WAIT;
  // Started once and left looping; SetConnecting only shows or hides the sprite.
  tween::MyTween::Add(*spLoading, 1, 0, tween::MyTween::LOOP).Rotate(kFullTurn, tween::EaseLiner);
  SetInputDialog();
}

void InheritExecDialog::Show() {
  // Needed on each opening: cancelling leaves END behind, and in that state the exec button does
  // nothing.
  state = WAIT;
  GetNode().SetActive(true);
}

void InheritExecDialog::OnButtonEventInheritExec() {
  if (state == WAIT) StartRoutine(TakeOver());
}

void InheritExecDialog::OnButtonEventInheritCancel() {
  // Cancelling marks the general data as set up, just as a finished take-over does.
  General().MarkSetUp();
  state = END;
  GetNode().SetActive(false);
}

void InheritExecDialog::OnButtonEventInheritConfirm() {
  // After a success the app ends here, since the data taken over calls for a restart. In the other
  // states the form is unlocked for another try.
  if (state == SUCCESS_CONFIRM) return engine::Quit();
  state = WAIT;
  SetInputDialog();
}

// Checks the code, sends it and reads the verdict. `state` has to be set before the message
// appears, because the confirm handler reads it to choose between quitting and trying again.
Routine InheritExecDialog::TakeOver() {
  const std::string code = inputObjCode->Value();
  // Only exactly eight characters pass; 7 and 9 are both refused before anything is sent. `state`
  // is still WAIT then, so the player can correct the code.
  if (base::CountCharacters(code) != kCodeLength)
    co_return SetConfirmDialog(ERROR_INPUT_SHORT_MESSAGE);

  state = CONNECT;
  SetConnectDialog();
  // Held for the whole routine, as the result is read after the first request and the second one
  // uses the same connector.
  const Ref<InheritConnector> connector = InheritConnector::CreateObject();
  const InheritConnector::Params params{{InheritConnector::kCodeKey, code}};
  co_await connector->ConnectVisibly(InheritConnector::EXEC_INHERIT, params);
  const auto resultText = connector->GetConnectResultParam(InheritConnector::kExecResultKey);
  // A missing or unreadable result becomes 0 and ends in the common error text. A reply of " 3 "
  // is trimmed to 3, which is kUsed.
  const int result = base::ParseNumber(base::Trim(resultText.value_or(""))).value_or(0);
  if (result != kTakenOver) {
    state = ERROR_CONFIRM;
    co_return SetConfirmDialog(RefusalText(result));
  }

  // The data has arrived, so the take-over is done whatever becomes of this notice.
  co_await connector->ConnectVisibly(InheritConnector::SUCCESS_INHERIT, params);
  General().MarkSetUp();
  state = SUCCESS_CONFIRM;
  SetConfirmDialog(SUCCESS_INHERIT_MESSAGE);
}

// Swaps the two buttons for the loading sprite and locks the inputs, or the reverse.
void InheritExecDialog::SetConnecting(bool connecting) {
  SetTouchable(!connecting);
  buttonExec->SetActive(!connecting);
  buttonCancel->SetActive(!connecting);
  spLoading->SetActive(connecting);
}

void InheritExecDialog::SetConfirmDialog(std::string text) {
  SetTouchable(false);
  // The handler runs first, so the form is already unlocked when it comes back into view. After a
  // success the handler has asked the app to quit.
  messageDialog->onClickConfirm = [this] {
    OnButtonEventInheritConfirm();
    GetNode().SetActive(true);
  };
  messageDialog->SetMessage(std::move(text));
  messageDialog->GetNode().SetActive(true);
  GetNode().SetActive(false);
}

// Inputs are locked through their colliders and buttons through their clickable flag, so both stay
// visible.
void InheritExecDialog::SetTouchable(bool on) {
  for (const auto& input : {inputObjName, inputObjCode}) {
    input->GetNode().Get<engine::Collider>()->SetEnabled(on);
  }
  for (const auto& button : {buttonExec, buttonCancel}) {
    button->Get<toolkit::ImageButton>()->SetClickable(on);
  }
}

InheritSelectDialog::InheritSelectDialog() {
  Receive("OnButtonEventExecCreate", &InheritSelectDialog::OnButtonEventExecCreate);
  Receive("OnButtonEventExecInput", &InheritSelectDialog::OnButtonEventExecInput);
  Receive("OnButtonEventCancel", [this](auto&) { GetNode().SetActive(false); });
}

bool InheritSelectDialog::IsShowFlg() const {
  return GetNode().IsActive() || inheritCreateDialog->GetNode().IsActive() ||
         inheritExecDialog->GetNode().IsActive();
}

void InheritSelectDialog::OnButtonEventExecCreate() {
  GetNode().SetActive(false);
  // Set at each opening and not at creation, so that a name changed in between is shown.
  inheritCreateDialog->SetUserName();
  inheritCreateDialog->GetNode().SetActive(true);
}

void InheritSelectDialog::OnButtonEventExecInput() {
  GetNode().SetActive(false);
  // Goes through Show, not plain activation, so that `state` is reset.
  inheritExecDialog->Show();
}

}  // namespace scenes
