/*
 * Starts a bare production runtime on a given map of stored strings, as the base for the data
 * tests. Relaunch feeds the flushed strings to a new runtime, so that a test then sees only what
 * was really stored. The clock is moved by hand with Wait.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "base/digest.h"
#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/general_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/option_data.h"
#include "data/record_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "data/user_save_data.h"
#include "support/bare_runtime.h"

namespace data {

inline ServerArtData& Catalogue() { return ServerArtData::instance(); }

/// A production launch that can be repeated on what it has stored. Its clock reads 2026-01-15
/// 12:00.
class DataTest : public testing::Test {
 protected:
  using Stored = std::map<std::string, std::string>;

  DataTest() {
    settings.environment = 3;
    Launch({});
  }

  // Takes the map by value because Relaunch passes one that belongs to the runtime which emplace
  // destroys.
  void Launch(Stored stored) { game.emplace(settings, stored); }
  void Relaunch() { Launch(game->preferences->flushed); }
  void Wait(base::Ticks span) { game->clock->utc = game->clock->utc + span; }

  base::Settings settings;
  std::optional<support::BareRuntime> game;
};

}  // namespace data
