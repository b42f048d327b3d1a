#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "server/connect_web_request_object.h"
#include "toolkit/label.h"
#include "toolkit/sprite.h"

namespace scenes {

/// Passes the survey's button messages on to its listener.
class ShopInputManager final : public engine::Component {
 public:
  class InputEventListener {
   public:
    virtual ~InputEventListener() = default;
    virtual void OnInputButtonReviewWrite() = 0;
    virtual void OnInputButtonReviewAfter() = 0;
    virtual void OnInputButtonReviewNone() = 0;
    virtual void OnInputButtonReviewConfirm() = 0;
    virtual void OnInputButtonConfirm() = 0;
  };

  ShopInputManager();

  /// A component of the same node, so it cannot go first.
  InputEventListener* listner = nullptr;
};

/// A text with one button.
struct ShopMessageDialog final : engine::Component {
  engine::Ref<toolkit::Sprite> bg;
  engine::Ref<toolkit::Label> label;
  engine::Ref<engine::Node> buttons;
};

/// The review survey: asks whether the player enjoys the game, thanks them with lives and asks
/// for a store review. Its scene, "Shop", is loaded on top of the title, and has this controller
/// on its root object "ShopController".
class ShopController final : public engine::SceneController,
                             public ShopInputManager::InputEventListener {
 public:
  ShopController();

  /// Starts the survey. `onClose` runs in every outcome: at once when there is nothing to ask.
  void OpenReviewDialog(std::function<void()> onClose);
  /// Shows the review request.
  void OpenReviewDialog();

  void OnInputButtonEnjoyYes();
  void OnInputButtonEnjoyNo();
  void OnInputButtonReviewWrite() override;
  void OnInputButtonReviewAfter() override;
  void OnInputButtonReviewNone() override;
  void OnInputButtonReviewConfirm() override;
  void OnInputButtonConfirm() override;
  void OnDevReviewReset();

  bool openDialogFlg = false;

  engine::Ref<engine::Node> reviewEnjoyDialog, reviewConfirmDialog, reviewDialog;
  engine::Ref<toolkit::Label> reviewConfirmLabel;
  engine::Ref<ShopMessageDialog> messageDialog;

 private:
  void WhenCreated() override;
  server::ConnectWebRequestObject& Connecter();
  engine::Routine _OnInputButtonEnjoy(int resultState, std::string labelText_Format,
                                      std::string labelText);
  engine::Routine ReviewResultConnect(bool result, int triggerID);
  engine::Routine Report(server::ConnectWebRequestObject::ConnectType type, server::Form fields);
  void SetAnswered(bool given);
  void Close();

  engine::Ref<ShopInputManager> inputManager;
  engine::Ref<server::ConnectWebRequestObject> m_connect;
  std::function<void()> onCloseFinish;
  std::function<void()> confirmButtonExec;
  bool answered = false;
  /// Reports take numbered turns at the one request object.
  int reportsStarted = 0, reportsEnded = 0;
};

void BuildShopScene(engine::Node& root);

}  // namespace scenes
