#pragma once

#include <sys/types.h>

#include <string>

namespace support {

/// A `koikoi-server` on a loopback port, killed with this object.
class ServerProcess {
 public:
  /// Returns once it listens; throws `std::runtime_error` if it ends instead. An empty content file
  /// means the built-in one, and port 0 a free port.
  explicit ServerProcess(const std::string& dataFolder, const std::string& contentFile = "",
                         int port = 0);
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  /// "http://127.0.0.1:PORT", the value for the setting `server_url`.
  const std::string& Url() const { return url; }
  int Port() const;
  /// Ends it with SIGKILL and waits until it is gone.
  void Kill();

 private:
  pid_t id = 0;
  std::string url;
};

}  // namespace support
