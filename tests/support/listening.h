/*
 * Serves HTTP from a background thread for as long as the object lives; the server itself belongs
 * to the caller and must outlive it.
 */
#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace support {

/// Runs a server on a free loopback port.
class Listening {
 public:
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server(server),
        thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // Ends the listening call; otherwise the thread's own destructor would wait for it forever.
  ~Listening() { server.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

  const int port;

 private:
  httplib::Server& server;
  std::jthread thread;
};

}  // namespace support
