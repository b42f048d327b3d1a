#pragma once

#include "engine/component.h"

namespace scenes {

/// Passes the title's button messages on to its listener.
class TitleInputManager final : public engine::Component {
 public:
  class InputEventListener {
   public:
    virtual ~InputEventListener() = default;
    virtual void OnInputStartGame() = 0;
    virtual void OnInputHeartShort() = 0;
    virtual void OnInputCollection() = 0;
    /// The records button.
    virtual void OnInputRule() = 0;
    virtual void OnInputOption() = 0;
    /// The leaderboards button.
    virtual void OnInputHelp() = 0;
    virtual void OnInputDialogDownloadOk() = 0;
    virtual void OnInputDialogDownloadNo() = 0;
    virtual void OnInputDialogRankingConf() = 0;
    virtual void OnInputDialogRankingNgConf() = 0;
    virtual void OnInputDialogExitExit() = 0;
    virtual void OnInputDialogExitBack() = 0;
    virtual void OnInputDialogOnlineYes() = 0;
    virtual void OnInputDialogOnlineNo() = 0;
  };

  TitleInputManager();

  /// A component of the same node, so it cannot go first.
  InputEventListener* listner = nullptr;

 private:
  void OnButtonDialogDownloadOk(engine::Node* obj);
};

}  // namespace scenes
