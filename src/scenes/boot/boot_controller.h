#pragma once

#include <string>

#include "engine/node.h"
#include "scenes/boot/boot_inherit_dialog.h"
#include "server/connect_web_request_object.h"
#include "toolkit/label.h"

namespace ui {
class CommonZorvLabel;
class ErrorDialog;
class GiftInfoDialog;
}  // namespace ui

namespace scenes {

/// Takes the app from launch to the title: splash, account, adverts, picture packs, leaderboards.
/// Entered again from a menu, it only sets up the adverts and downloads the packs.
class BootController final : public engine::SceneController {
 public:
  enum State : int {
    INIT,
    SELECT_CU_OR_IH,
    NEW_CREATE_USER,
    INHERIT,
    IN_APP_DATA_CREATE_USER,
    OTHER,
  };

  BootController();

  /// Whether this launch is the installation's first.
  static bool& firstLaunchFlg();

  engine::Ref<toolkit::Widget> splash;
  engine::Ref<engine::Node> loading;
  engine::Ref<toolkit::Label> progressLabel;
  engine::Ref<engine::Node> connectDialog;
  engine::Ref<engine::Node> debugSelectRestoreDialog;
  engine::Ref<BootInheritDialog> inheritDialog;

  State m_state = INIT;
};

}  // namespace scenes
