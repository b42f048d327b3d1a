#pragma once

#include <stdexcept>

namespace base {

/// Stored or received data does not have the form that its reader expects.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace base
