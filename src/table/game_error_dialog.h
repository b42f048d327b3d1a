#pragma once

#include "ui/error_dialog.h"

namespace table {

/// In a match a connection error leads back to the title. Add it with `ui::AddErrorDialog`.
class GameErrorDialog final : public ui::ErrorDialog {
 public:
  std::string GetSubLabelText(ErrorType type) const override {
    if (type != ERROR_CONNECT) return ErrorDialog::GetSubLabelText(type);
    return "エラーが発生したため\nタイトルに戻ります。\n\n電波状況の良い状態で\n再度開始してくださ"
           "い";
  }
  std::string GetButtonImgName(ErrorType type) const override {
    return type == ERROR_CONNECT ? "txt_modoru" : ErrorDialog::GetButtonImgName(type);
  }
  std::string GetButtonFuncName(ErrorType type) const override {
    return type == ERROR_CONNECT ? "OnInputButtonErrorDirlogBack"
                                 : ErrorDialog::GetButtonFuncName(type);
  }
};

}  // namespace table
