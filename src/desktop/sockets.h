#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/machine.h"

namespace desktop {

struct CurlLibrary;

inline constexpr char kReplyTooLarge[] = "the reply is too large";

/// The two ways in which a transfer ends: with a reply of any status, or without one.
void FinishTransfer(engine::Transfer& transfer, base::HttpReply reply);
void FailTransfer(engine::Transfer& transfer, std::string error);

/// HTTP over real connections. Only `Wait` blocks.
class Sockets {
 public:
  Sockets();
  ~Sockets();
  Sockets(const Sockets&) = delete;
  Sockets& operator=(const Sockets&) = delete;

  /// Fails the transfer at once unless the address is https, or http on this machine.
  void Start(const base::HttpRequest& request, const std::shared_ptr<engine::Transfer>& transfer);
  /// Moves what can be moved, and ends the transfers that are complete or abandoned.
  void Serve();
  /// Returns early when there is something to serve.
  void Wait(std::chrono::milliseconds most);
  bool IsBusy() const { return !calls.empty(); }

 private:
  class Call;

  /// Null when the library cannot be loaded: every transfer then fails.
  const std::unique_ptr<const CurlLibrary> curl;
  void* multi = nullptr;
  std::vector<std::unique_ptr<Call>> calls;
};

}  // namespace desktop
