#pragma once

#include "data/flash_data.h"
#include "ui/error_dialog.h"

namespace ui {

/// An error screen that stands alone: all it offers is to write to the support desk or to quit.
class ErrorController final : public ErrorView {
 public:
  enum ErrorType : int { ERROR_CONNECT, ERROR_SET_TIME };
  /// The type to show, handed over in `KkFlashData`.
  static constexpr auto& KVS_KEY = data::KkFlashData::KVS_KEY_ERROR_CONTROLLER;

  ErrorController();

  /// An unknown type shows `ERROR_CONNECT`.
  void View(ErrorType type);

  ErrorType errorType = ERROR_CONNECT;

 private:
  void WhenStarted() override;
  void OnInputButtonExit(engine::Node* obj);
  void OnInputButtonSupport();
};

/// The screen, shown from the start.
ErrorController& AddErrorScreen(engine::Node& parent);

}  // namespace ui
