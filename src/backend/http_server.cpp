#include "backend/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "backend/form.h"

namespace backend {
namespace {

using Method = base::HttpRequest::Method;
using Routing = httplib::Server::HandlerResponse;

constexpr size_t kThreads = 64;
constexpr int kNotFound = 404;
constexpr int kMethodNotAllowed = 405;
/// An oversized body is read up to here, so that its sender gets to hear the refusal.
constexpr size_t kMaxDrainedBytes = 4 * kMaxBodyBytes;

Routing Screen(const httplib::Request& request, httplib::Response& response) {
  // No client of ours asks for ranges, and the library trusts them to lie within the reply.
  const_cast<httplib::Request&>(request).ranges.clear();
  const bool known = request.method == "GET" || request.method == "POST";
  // For a path that no handler's pattern matches, the library would read a body of any length.
  const bool matches =
      request.path.starts_with('/') && request.path.find_first_of("\r\n") == std::string::npos;
  if (known && matches) return Routing::Unhandled;
  response.status = known ? kNotFound : kMethodNotAllowed;
  return Routing::Handled;
}

/// Empty, which every service refuses, for a body that is cut off, oversized or multipart.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader) {
  if (request.is_multipart_form_data()) return {};
  std::string body;
  size_t total = 0;
  const bool whole = reader([&](const char* bytes, size_t count) {
    total += count;
    if (total <= kMaxBodyBytes) body.append(bytes, count);
    return total <= kMaxDrainedBytes;
  });
  if (!whole || total > kMaxBodyBytes) body.clear();
  return body;
}

/// The origin under which the client knows this server, also behind a proxy that speaks TLS.
std::string OriginOf(const httplib::Request& request, const std::string& fallback) {
  const std::string host = request.get_header_value("Host");
  if (host.empty() || host.find_first_of("/?#") != std::string::npos) return fallback;
  return (request.get_header_value("X-Forwarded-Proto") == "https" ? "https://" : "http://") + host;
}

}  // namespace

HttpServer::HttpServer(Router& router, const std::string& host, int port)
    : server(std::make_unique<httplib::Server>()) {
  const auto answer = [this, &router](Method method, const httplib::Request& request,
                                      std::string body, httplib::Response& response) {
    base::HttpReply reply = router.Handle({.method = method,
                                           .url = OriginOf(request, origin) + request.path,
                                           .body = std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body, "application/octet-stream");
  };
  server->set_pre_routing_handler(Screen);
  server->Get("/.*", [answer](const httplib::Request& request, httplib::Response& response) {
    answer(Method::Get, request, {}, response);
  });
  server->Post("/.*", [answer](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
    answer(Method::Post, request, ReadBody(request, reader), response);
  });

  server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // An idle connection would hold a thread, and the game's requests are minutes apart.
  server->set_keep_alive_max_count(1);
  server->set_tcp_nodelay(true);
  // In place of the library's options, with which two servers would silently share a port.
  server->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listener = socket;
  });

  const int bound =
      port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  listen(listener, SOMAXCONN);  // the library's own backlog is 5
  const bool ipv6 = host.find(':') != std::string::npos;
  origin = fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, bound);
}

HttpServer::~HttpServer() = default;

void HttpServer::Serve() { server->listen_after_bind(); }

}  // namespace backend
