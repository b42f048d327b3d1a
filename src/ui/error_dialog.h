#pragma once

#include <string>

#include "ui/theme.h"

namespace ui {

/// What the error dialog and the error screen share: two texts over an action button and a support
/// button, on a plate as high as they need.
class ErrorView : public engine::Component {
 public:
  static constexpr int MARGIN_TOP = 50, MARGIN_MAIN_LABEL = 30, MARGIN_SUB_LABEL = 50,
                       MARGIN_BUTTN = 20;

  /// Adds the texts and buttons to the dialog that this component is on.
  void Build(const Dialog& dialog, engine::Node& target, std::string_view supportMessage);

  engine::Ref<toolkit::Sprite> bg;
  engine::Ref<toolkit::Label> mainLabel, subLabel;
  engine::Ref<toolkit::Button> button;
  engine::Ref<toolkit::Sprite> buttonMsg;
  engine::Ref<toolkit::Button> buttonSupport;

 protected:
  struct Content {
    std::string_view mainText, subText, caption, message;
  };

  /// Returns the height that the plate needs.
  float Present(const Content& content);
};

/// Tells the player why a request or a download has failed. A scene's own kind overrides single
/// look-ups, each of which is empty for an unknown type.
class ErrorDialog : public ErrorView {
 public:
  enum ErrorType : int {
    ERROR_CONNECT,
    ERROR_DL_ASSETBUNDLE,
    ERROR_APP_VERSION,
    ERROR_MAINTENANCE,
    ERROR_BAN_ACCOUNT,
    ERROR_INHERID_USER,
  };

  void View(ErrorType type);

  virtual std::string GetMainLabelText(ErrorType type) const;
  virtual std::string GetSubLabelText(ErrorType type) const;
  virtual std::string GetButtonImgName(ErrorType type) const;
  virtual std::string GetButtonFuncName(ErrorType type) const;

  /// The type shown last.
  ErrorType errorType = ERROR_CONNECT;
};

/// Hidden until `View`. Both buttons send their messages to the target.
template <std::derived_from<ErrorView> Kind = ErrorDialog>
Kind& AddErrorDialog(engine::Node& parent, engine::Node& target,
                     std::string_view supportMessage = "OnInputButtonErrorSupport") {
  const Dialog dialog = AddDialog(parent, "ErrorDialog", {.panelDepth = kErrorPanel});
  Kind& view = dialog.node.Add<Kind>();
  view.Build(dialog, target, supportMessage);
  return view;
}

/// Opens a mail to the support desk. The postscript follows the common body.
void OpenSupportMail(std::string_view postscript = {});

}  // namespace ui
