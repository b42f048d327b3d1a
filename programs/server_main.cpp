// koikoi-server: the game's backend over HTTP, for several installations to share.

#include <fmt/core.h>

#include <cstdio>

#include "backend/http_server.h"
#include "base/files.h"
#include "base/text.h"
#include "command_line.h"

namespace {

void Serve(const std::string& address, const backend::Router::Options& options) {
  // The last colon is the separator, since an IPv6 host has colons of its own: "[::1]:8080" gives
  // the host "[::1]" and port 8080.
  const size_t colon = address.rfind(':');
  // Without a colon, npos + 1 wraps round to 0, so the whole text is parsed here and the check
  // below rejects it.
  const auto port = base::ParseNumber<uint16_t>(address.substr(colon + 1));
  if (colon == 0 || colon == std::string::npos || !port) {
    // Being a CLI::Error, this ends in the status for bad usage.
    throw CLI::ValidationError("--listen must be HOST:PORT");
  }
  std::string host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

  backend::Router router(options);
  base::CreatePrivateFolder(options.dataFolder);
  backend::HttpServer server(router, host, *port);
  fmt::print("listening on {}\n", server.Origin());
  // Output to a pipe is buffered, and Serve blocks, so a parent process waiting for the address
  // would not see it without this.
  std::fflush(stdout);
  server.Serve();
  // A return from Serve counts as a failure, which Run turns into status 1.
  throw std::runtime_error("the socket failed");
}

}  // namespace

int main(int argc, char** argv) {
  std::string address = "127.0.0.1:8080";
  backend::Router::Options options;
  CLI::App app("The koi-koi game's backend over HTTP.", "koikoi-server");
  app.add_option("--listen", address, "HOST:PORT; port 0 picks a free one")->capture_default_str();
  app.add_option("--data-dir", options.dataFolder, "The folder of backend.db")->required();
  app.add_option("--content", options.contentFile, "A TOML file that overrides what is served");
  return programs::Run(app, argc, argv, [&] { Serve(address, options); });
}
