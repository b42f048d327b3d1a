#pragma once

#include <iosfwd>

#include "driver/driver.h"

namespace driver {

/// Answers each line of `in` with one line of JSON, until `quit` or the end of the input.
void Serve(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace driver
