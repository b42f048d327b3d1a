#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/settings.h"

namespace programs {

inline constexpr int kFailure = 1;
inline constexpr int kBadUsage = 2;

/// Reads the options, calls `body` and gives the exit status. Any trouble is one line on stderr.
template <class Body>
int Run(CLI::App& app, int argc, char** argv, Body body) {
  const auto complain = [&app](const std::exception& failure, int status) {
    fmt::print(stderr, "{}: {}\n", app.get_name(), failure.what());
    return status;
  };
  try {
    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), base::VersionText()));
    app.parse(argc, argv);
    body();
    return 0;
  } catch (const CLI::Success& helpOrVersion) {
    return app.exit(helpOrVersion);
  } catch (const CLI::Error& failure) {
    return complain(failure, kBadUsage);
  } catch (const base::SettingsError& failure) {
    return complain(failure, kBadUsage);
  } catch (const std::exception& failure) {
    return complain(failure, kFailure);
  }
}

}  // namespace programs
