/*
 * Turns button messages sent to the title's node into calls on a listener. The constructor
 * registers one handler for each row of a table that pairs a message with a listener method. The
 * download's OK button is registered apart, because its handler needs the pressed button as well.
 * While no listener is set, a message calls nothing.
 */
#include "scenes/title/title_input_manager.h"

#include "ui/theme.h"

namespace scenes {
namespace {

using Listener = TitleInputManager::InputEventListener;

struct Relay {
  std::string_view message;
  void (Listener::*operation)();
};

// A new plain button needs just a row here and a method in the listener.
constexpr Relay kRelays[] = {
    {"OnButtonGameStart", &Listener::OnInputStartGame},
    {"OnButtonHeartShort", &Listener::OnInputHeartShort},
    {"OnButtonCollection", &Listener::OnInputCollection},
    {"OnButtonRule", &Listener::OnInputRule},
    {"OnButtonOption", &Listener::OnInputOption},
    {"OnButtonHelp", &Listener::OnInputHelp},
    {"OnButtonDialogDownloadNo", &Listener::OnInputDialogDownloadNo},
    {"OnButtonDialogRankingConf", &Listener::OnInputDialogRankingConf},
    {"OnInputDialogRankingNgConf", &Listener::OnInputDialogRankingNgConf},
    {"OnButtonDialogExitExit", &Listener::OnInputDialogExitExit},
    {"OnButtonDialogExitBack", &Listener::OnInputDialogExitBack},
    {"OnButtonDialogOnlineYes", &Listener::OnInputDialogOnlineYes},
    {"OnButtonDialogOnlineNo", &Listener::OnInputDialogOnlineNo},
};

}  // namespace

TitleInputManager::TitleInputManager() {
  for (const Relay& relay : kRelays) {
    Receive(relay.message, [this, operation = relay.operation](const engine::Message&) {
      if (listner) (listner->*operation)();
    });
  }
  Receive("OnButtonDialogDownloadOk", &TitleInputManager::OnButtonDialogDownloadOk);
}

// Disables the button before telling the listener, so that a second press cannot ask for the
// download twice.
void TitleInputManager::OnButtonDialogDownloadOk(engine::Node* obj) {
  ui::DisableButton(obj);
  if (listner) listner->OnInputDialogDownloadOk();
}

}  // namespace scenes
