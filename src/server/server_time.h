#pragma once

#include <string>

#include "engine/component.h"

namespace server {

/// Once created, compares the device's clock with the server's whenever the app returns to the
/// foreground, and leaves "SET_TIME_NG" in `KkFlashData` when they differ by over 15 minutes.
class ServerTime final : public engine::Component {
 public:
  static ServerTime& instance();

  bool IsConnectSuccess() const { return connectSuccess; }
  bool IsConnecting() const { return !isDone; }
  /// `time` is the server's, in UTC. A text that is no date becomes the `error`.
  void CheckServerTime(const std::string& time);

  bool isDone = true;
  std::string error;
  bool connectSuccess = false;

 private:
  void WhenPaused(bool pause) override;
  engine::Routine Check();
};

}  // namespace server
