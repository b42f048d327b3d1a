#pragma once

#include "server/connect_web_request_object.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "tween/event.h"

namespace scenes {

/// Offers a life for a video advert, plays it, and tells how that went.
class TitleAdMovieDialog final : public engine::Component {
 public:
  TitleAdMovieDialog();

  void Open();
  void Close();
  void SetResult(bool result);
  void SetBgSize(bool bigFlg);

  /// The view button. From now until the result both buttons are locked.
  void OnConfirm();
  void OnCancel() { Close(); }

  engine::Ref<toolkit::ImageButton> viewButton, cancelButton, confirmButton;
  engine::Ref<toolkit::Label> label;
  engine::Ref<toolkit::Sprite> bgSp;
  /// The ornaments of the big and the small layout.
  engine::Ref<toolkit::Sprite> ruleSp, heartSp;
  /// Runs once, at the next closing.
  tween::Event onClose;

 private:
  /// With view and cancel, or else with the confirm button alone.
  void Show(std::string message, bool offer);
  engine::Routine EarnLife();
  engine::Routine Report(server::ConnectWebRequestObject::ConnectType type);

  engine::Ref<server::ConnectWebRequestObject> m_connect;
  bool initFlg = false;
  bool failed = false;
  bool movieRunning = false;
};

}  // namespace scenes
