#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace device {

/// The platform's sign-in and leaderboards. Every callback is called once, on the main thread.
class GamesService {
 public:
  using Callback = std::function<void(bool success)>;

  virtual ~GamesService() = default;

  virtual void Activate(bool debugLog) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Callback onEnd) = 0;
  virtual void ReportScore(int64_t score, const std::string& boardId, Callback onEnd) = 0;
  /// Opens the service's own view of all boards.
  virtual void ShowLeaderboards() = 0;
};

}  // namespace device
