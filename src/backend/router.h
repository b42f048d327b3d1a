#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "base/http.h"

namespace backend {

/// Every service that the game calls on, behind one function from request to reply.
class Router {
 public:
  struct Options {
    /// Holds backend.db.
    std::string dataFolder;
    /// Empty for the built-in content.
    std::string contentFile;
    /// Empty for the machine's clock.
    std::function<base::DateTime()> utcNow;
  };

  /// Throws `base::SettingsError` when the content file is at fault. A damaged store is moved
  /// aside.
  explicit Router(Options options);
  ~Router();

  /// The request's address is absolute; addresses in the reply share its origin. Thread-safe, and
  /// never throws.
  base::HttpReply Handle(const base::HttpRequest& request);

 private:
  struct Services;
  std::unique_ptr<Services> services;
};

}  // namespace backend
