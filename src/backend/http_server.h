#pragma once

#include <memory>
#include <string>

#include "backend/router.h"

namespace httplib {
class Server;
}

namespace backend {

/// Puts a router on a socket.
class HttpServer {
 public:
  /// Listens at once; port 0 picks a free one. Throws `std::runtime_error`.
  HttpServer(Router& router, const std::string& host, int port);
  ~HttpServer();

  /// "http://HOST:PORT", with the port in use.
  const std::string& Origin() const { return origin; }
  /// Answers requests for as long as the process lives; returns only if the socket fails.
  void Serve();

 private:
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  int listener = -1;
};

}  // namespace backend
