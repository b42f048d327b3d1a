#pragma once

#include <exception>

#include "base/log.h"

namespace engine {

/// Calls a hook or handler. An exception is logged and gives false, so that the loop goes on.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    base::Log(base::LogLevel::Exception, failure.what());
    return false;
  }
}

}  // namespace engine
