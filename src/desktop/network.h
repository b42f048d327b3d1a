#pragma once

#include <memory>
#include <vector>

#include "backend/router.h"
#include "engine/machine.h"

namespace desktop {

class Sockets;

/// Sends each request to the embedded backend or over a socket, as its address says.
class Network final : public engine::Http {
 public:
  /// Throws `base::SettingsError` when the backend's content file is at fault.
  explicit Network(backend::Router::Options backendOptions);
  ~Network() override;

  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest request) override;
  void Poll() override;

  /// Whether a transfer over a socket is under way.
  bool IsBusy() const;
  /// Serves the sockets until that moment, or until their transfers have ended.
  void ServeUntil(std::chrono::steady_clock::time_point deadline);

 private:
  struct Waiting {
    base::HttpRequest request;
    std::weak_ptr<engine::Transfer> transfer;
  };

  backend::Router& Backend();
  void AnswerInProcess(const base::HttpRequest& request, engine::Transfer& transfer);

  const backend::Router::Options backendOptions;
  std::vector<Waiting> waiting;
  // Both are opened on first use.
  std::unique_ptr<backend::Router> router;
  std::unique_ptr<Sockets> sockets;
};

}  // namespace desktop
