#pragma once

#include "desktop/game.h"

namespace desktop {

/// Runs the game in a window until it quits or the window is closed. Throws as `Game` does.
void PlayInWindow(const LaunchOptions& options);

}  // namespace desktop
