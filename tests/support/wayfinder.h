#pragma once

#include "driver/driver.h"

/// Finds its way through the game by touch alone, from whatever is on the screen, and always in the
/// same manner. Each returns early when the game quits, and throws `driver::Refusal` when it is
/// stuck.
namespace support {

/// To the title, with nothing in front of its buttons. A match is put aside, a result is taken.
void FindTitle(driver::Driver& game);
/// To a table that waits for the player or shows its result. Starting a match takes a life.
void FindTable(driver::Driver& game);

}  // namespace support
