// How many boot requests the server answers on loopback, each on a connection of its own.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

constexpr int kClients = 32;

struct Server {
  support::TempFolder folder;
  support::ServerProcess process{folder.Path()};
};

/// The benchmark library hands its set-up no argument to leave this in.
std::optional<Server> server;

/// Empty when there is no reply.
std::string Post(const std::string& action, const std::string& form) {
  const auto reply = httplib::Client(server->process.Url())
                         .Post("/index.php/" + action, form, "application/x-www-form-urlencoded");
  return reply ? reply->body : "";
}

/// Every client is a returning player; the argument says whether it needs the whole catalogue.
void ServerBoot(benchmark::State& state) {
  const auto form = [&](int user, int version) {
    return fmt::format("userid={}&appver=1&mstver={}&tc=0&rc=device-{}&name=YOU", user, version,
                       state.thread_index());
  };
  const int version = nlohmann::json::parse(Post("boot/top", form(0, 0)))["mst_data"]["ver_mst"];
  const int user = nlohmann::json::parse(Post("create/top", form(0, 0)))["user_data"]["id"];
  const std::string boot = form(user, state.range(0) ? 0 : version);
  for (auto _ : state) {
    if (Post("boot/top", boot).find("\"response\":200") == std::string::npos) {
      state.SkipWithError("a boot request failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ServerBoot)
    ->ArgName("catalogue")
    ->DenseRange(0, 1)
    ->Threads(kClients)
    ->Iterations(300)
    ->UseRealTime()
    ->Setup([](const benchmark::State&) { server.emplace(); })
    ->Teardown([](const benchmark::State&) { server.reset(); });

}  // namespace
