#pragma once

#include "backend/codes.h"
#include "backend/content.h"
#include "backend/store.h"

namespace backend {

/// What the services with accounts work on during one request.
struct Context {
  const Content& content;
  Store& store;
  Codes& codes;
  /// In UTC+9 and whole seconds, as the replies give it.
  base::DateTime now;
};

}  // namespace backend
