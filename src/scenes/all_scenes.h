#pragma once

namespace scenes {

/// Makes every scene of the game known to the engine by its name.
void RegisterAll();

}  // namespace scenes
