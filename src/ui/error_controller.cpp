#include "ui/error_controller.h"

#include <fmt/core.h>

namespace ui {
namespace {

// By `ErrorType`.
constexpr std::string_view MAIN_LABELS[] = {"通信エラーが発生しました",
                                            "日付と時刻が正しく設定\nされていません"};
constexpr std::string_view SUB_LABELS[] = {"電波状況の良い状態で\n再度実行してください",
                                           "端末の日付と時刻を\n正しく設定してください"};

constexpr char kExitMessage[] = "OnInputButtonExit";
constexpr char kSupportMessage[] = "OnInputButtonSupport";

}  // namespace

ErrorController::ErrorController() {
  Receive(kExitMessage, &ErrorController::OnInputButtonExit);
  Receive(kSupportMessage, &ErrorController::OnInputButtonSupport);
}

void ErrorController::WhenStarted() {
  const auto type = data::KkFlashData::instance().GetKeyValue<int>(KVS_KEY);
  View(static_cast<ErrorType>(type.value_or(ERROR_CONNECT)));
}

void ErrorController::View(ErrorType type) {
  errorType = type == ERROR_SET_TIME ? type : ERROR_CONNECT;
  const float height =
      Present({MAIN_LABELS[errorType], SUB_LABELS[errorType], "txt_syuryou", kExitMessage});
  bg->height = static_cast<int>(std::ceil(height));
}

void ErrorController::OnInputButtonExit(engine::Node* obj) {
  DisableButton(obj);
  engine::Quit();
}

void ErrorController::OnInputButtonSupport() {
  OpenSupportMail(fmt::format("\nERROR:E-{}\n", static_cast<int>(errorType)));
}

ErrorController& AddErrorScreen(engine::Node& parent) {
  const Dialog dialog = AddDialog(parent, "ErrorScreen", {.panelDepth = kErrorPanel});
  auto& screen = dialog.node.Add<ErrorController>();
  screen.Build(dialog, dialog.node, kSupportMessage);
  dialog.node.SetActive(true);
  return screen;
}

}  // namespace ui
