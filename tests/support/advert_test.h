/*
 * Runs the advert library against a scripted server reply and reads back what it reports. Start
 * opens a clean installation and initialises the library, Refetch changes the networks while the
 * game runs, and WatchMovie and Outcomes drive a movie and collect the results. One fake server
 * serves the whole test, and is put in front of the network again at each launch, before the first
 * scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "ads/ad_manager_app.h"
#include "ads/ad_result.h"
#include "ads/msgpack_data.h"
#include "desktop/adverts/presenter.h"
#include "support/advert_server.h"
#include "support/journey.h"

namespace support {

using Script = desktop::AdvertPresenter::Script;

/// The real game before its first scene, with the fake advert server.
class AdvertTest : public Journey {
 protected:
  using Map = ads::MsgPackData::Map;
  using List = ads::MsgPackData::List;

  AdvertTest() {
    options.firstScene = "";
    options.beforeFirstScene = [this] { server->Install(); };
  }

  static ads::AdManagerApp& App() { return ads::AdManagerApp::instance(); }
  static ads::AdManager& Manager() { return ads::AdManager::instance(); }
  static void SetScript(Script script) { desktop::AdvertPresenter::instance().script = script; }
  static engine::Audio& Audio() { return engine::Provided<engine::Audio>(); }

  /// An entry that has what any network of any list asks for.
  static ads::MsgPackData Network(const std::string& code, int priority = 1,
                                  const std::string& spotId = "12") {
    Map entry{{"ad_code", {code}},
              {"movie_code", {code}},
              {"priority", {std::to_string(priority)}},
              {"spot_id", {spotId}},
              {"api_key", {"secret-key"}}};
    // Each of these holds its own name as its value, so a value seen later tells which key it was
    // read from.
    for (const char* key : {"mediation_id", "banner_ad_unit_id", "ad_unit_id", "game_id"}) {
      entry.push_back({key, {key}});
    }
    return {entry};
  }

  void Serve(Map reply) { server->reply = ads::PackMsgPackData({std::move(reply)}); }

  // A timeout fails the test but, as ASSERT_TRUE does, returns only from this method; the caller
  // goes on.
  void Run(engine::Routine routine) {
    const engine::RoutineHandle handle = App().StartRoutine(std::move(routine));
    ASSERT_TRUE(game->WaitUntil([&] { return !handle.IsRunning(); }));
  }

  /// Launches in a new data folder and initialises the library with that reply.
  void Start(Map reply) {
    // The game is closed before its folder is deleted beneath it. Of the server's state only the
    // accepted results are cleared: health, refusals and noted requests carry over.
    game.reset();
    std::filesystem::remove_all(options.dataFolder);
    server->accepted.clear();
    Serve(std::move(reply));
    Launch();
    Run(App().Init());
  }

  void Refetch(Map reply) {
    Serve(std::move(reply));
    Manager().GetAdNetwork();
    // The fake finishes a transfer at a later Poll, not within the request, so the new list needs
    // some steps to arrive.
    game->Step(3);
  }

  /// Whether it was watched to the end.
  bool WatchMovie() {
    std::optional<bool> watched;
    App().ShowMovie([&](bool result) { watched = result; });
    EXPECT_TRUE(game->WaitUntil([&] { return watched.has_value(); }));
    return watched.value_or(false);
  }

  std::vector<std::string> Outcomes() {
    game->Step(5);
    // Steps on both sides let earlier work settle and then the sent results arrive. The list holds
    // everything accepted since the last Start.
    ads::AdResult::instance().SendResult();
    game->Step(5);
    return server->Outcomes();
  }

  const std::shared_ptr<FakeAdvertServer> server = std::make_shared<FakeAdvertServer>();
};

}  // namespace support
