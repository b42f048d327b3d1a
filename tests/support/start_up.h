#pragma once

#include "driver/driver.h"

namespace support {

/// Answers the start-up as a new player would, and returns as the title scene begins.
void PassStartUp(driver::Driver& game);

}  // namespace support
