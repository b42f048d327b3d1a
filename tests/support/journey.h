#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "driver/driver.h"
#include "engine/scenes.h"
#include "support/temp_folder.h"

namespace support {

/// A test that plays the real game in a new data folder. Any error in the log fails it.
///
///     options.firstScene = "Title";
///     Launch();
///     game->WaitAndPress("OnStart");
///     Shot("title");
class Journey : public testing::Test {
 protected:
  /// Content with which the title is free at once.
  static constexpr char kNoMessages[] = "news = []\ngift = []\n";

  Journey();
  ~Journey() override;

  /// Starts the game as `options` say, after closing the one that runs.
  void Launch();
  /// Closes the game as the window's close button does, and starts it again with the next seed
  /// and the wall clock where it was. `options.beforeFirstScene` runs again unless it is cleared.
  void Relaunch();
  /// Goes through the start-up by touch, making a new account if it is offered one, and returns
  /// as the title scene begins: before its notices and gifts.
  void ReachTitle();
  /// Both launch, then `ReachTitle`.
  void LaunchToTitle();
  void RelaunchToTitle();
  /// Writes NAME.png into the folder that KOIKOI_SHOTS names; does nothing without it.
  void Shot(const std::string& name);
  /// The errors logged so far, which then no longer fail the test.
  std::vector<std::string> TakeErrors();
  /// From the next launch on, the backend lays this over its built-in content.
  void ServeContent(std::string_view toml);

  static data::KkDataManager& Records() { return data::KkDataManager::instance(); }
  static int Lives();
  /// Adds a copy of the picture to the saved collection.
  static void Win(const std::string& artId);
  /// The first active component of that type.
  template <class T>
  static T& InScene() {
    return *engine::ActiveScene().GetInChildren<T>().at(0);
  }

  const TempFolder folder;
  driver::Options options;

 private:
  std::vector<std::string> errors;
  const base::LogListener listener;

 protected:
  std::optional<driver::Driver> game;
};

}  // namespace support
