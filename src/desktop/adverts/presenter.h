#pragma once

#include <functional>

#include "desktop/adverts/tips.h"
#include "engine/node.h"

namespace desktop {

/// Stands behind every network's stand-in: it answers their loads, supplies what their adverts say
/// and holds them on the screen. Nothing leaves the machine.
class AdvertPresenter final : public engine::Component {
 public:
  /// How a test wants the networks, and the player in front of them, to behave from now on.
  enum class Script {
    None,
    FailToLoad,
    /// Loads are never answered.
    Stall,
    FailToPlay,
    /// Each advert is tapped soon after it appears.
    Click,
    /// A full-screen advert is left soon after it appears, if it allows that.
    Skip,
  };
  static constexpr float kScriptDelay = 0.5f;

  AdvertPresenter();
  static AdvertPresenter& instance();

  /// Answers in the next step, unless the asker has gone by then.
  void Load(const engine::Object& asker, std::function<void(bool loaded)> answer);
  /// Each in turn, from a random start.
  const Tip& NextTip();

  Script script = Script::None;

 private:
  size_t tipIndex;
};

}  // namespace desktop
