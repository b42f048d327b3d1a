/*
 * Presses whichever start-up button is ready until the boot scene is left, the game quits or time
 * runs out.
 */
#include "support/start_up.h"

#include <algorithm>

namespace support {

void PassStartUp(driver::Driver& game) {
  constexpr int64_t kStartUpSeconds = 60;
  constexpr const char* kWayOn[] = {"DebugOnInputButtonSelectRestoreYes", "OnButtonCreateUser",
                                    "CodeConfirm/ButtonConfirm"};
  // The limit counts game steps, not real time, so a slow machine gets just as far.
  const int64_t lastFrame = game.Frame() + kStartUpSeconds * engine::kStepsPerSecond;
  while (game.Scene() == "Boot" && game.Frame() < lastFrame && !game.HasQuit()) {
    const auto* button =
        std::ranges::find_if(kWayOn, [&game](auto name) { return game.CanPress(name); });
    button == std::end(kWayOn) ? game.Step() : game.Press(*button);
  }
  game.WaitForScene("Title", 1);
}

}  // namespace support
