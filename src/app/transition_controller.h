#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/runtime.h"

namespace app {

/// Every change of scene goes through `LoadLevel`, and so through the "Transition" scene, where
/// this component frees memory and shows an interstitial advert when one is due.
class TransitionController final : public engine::SceneController {
 public:
  using Action = std::function<void()>;

  static void LoadLevel(std::string name);

  /// The scene just left, and the one being shown or loaded. Both are "Boot" at launch.
  static std::string& prevScene() { return Shared().prevScene; }
  static std::string& nextScene() { return Shared().nextScene; }
  /// Asks for an interstitial in the next transition, which is handed `onInterstitialFinish`.
  static bool& showInterstitialFlg() { return Shared().showInterstitialFlg; }
  static Action& onInterstitialFinish() { return Shared().onInterstitialFinish; }

  /// Set by the table's event relay, to drop its listener before a scene is left.
  static Action& onLeaveScene() { return Shared().onLeaveScene; }
  /// Set by the adverts. The routine ends when the advert has closed or none could be readied.
  static std::function<engine::Routine(Action onFinish)>& showInterstitial() {
    return Shared().showInterstitial;
  }

 private:
  struct State {
    std::string prevScene = "Boot", nextScene = "Boot";
    bool showInterstitialFlg = false;
    Action onInterstitialFinish, onLeaveScene;
    std::function<engine::Routine(Action)> showInterstitial;
  };

  static State& Shared() { return engine::Singleton<State>(); }
  void WhenStarted() override { StartRoutine(Pass()); }
  engine::Routine Pass();
};

}  // namespace app
