#pragma once

#include <memory>

#include "engine/machine.h"
#include "engine/routine.h"

namespace server {

/// One HTTP request with a time-out that counts steps. Destroying it abandons the request.
class Fetch {
 public:
  Fetch(base::HttpRequest request, float timeOut);

  /// Waits until the reply is complete, the transfer has failed or the time has run out.
  engine::Routine Wait();

  bool TimedOut() const { return !transfer; }
  /// Empty on success.
  std::string Error() const { return transfer ? transfer->error : "timeout"; }
  /// Only on success.
  const std::string& Body() const { return transfer->reply.body; }

 private:
  std::shared_ptr<const engine::Transfer> transfer;
  float timeOutBorder;
};

}  // namespace server
