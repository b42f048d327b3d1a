#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "data/collection_data.h"
#include "data/general_data.h"
#include "data/record_data.h"
#include "data/server_art_data.h"
#include "data/user_life_data.h"
#include "data/user_save_data.h"
#include "engine/scenes.h"
#include "server/connect_web_request_object.h"
#include "server/server_exchange_data_manager.h"
#include "support/journey.h"

namespace journeys {

using Request = server::ConnectWebRequestObject;

/// Journeys that end where the title begins. The title is left empty, so that every request and
/// every change of a record is the start-up's own.
class StartUp : public support::Journey {
 protected:
  StartUp() {
    options.beforeFirstScene = [] { engine::RegisterScene("Title", [](engine::Node&) {}); };
  }

  static data::UserSaveData& User() { return data::UserSaveData::instance(); }

  /// The pictures and the statistics, as one text to compare.
  static std::string Progress() {
    return server::ServerExchangeDataManager::CreateSendDataCollection().print() +
           server::ServerExchangeDataManager::CreateSendDataRecord().print();
  }

  /// Spends a life, wins pictures and statistics, and uploads them. Returns `Progress()`.
  std::string PlayAndUpload() {
    namespace exchange = server::ServerExchangeDataManager;
    for (const char* artId : {"reiho_02", "reiho_02", "monyo_05"}) Win(artId);
    for (int counter = 0; counter < 6; ++counter) {
      Records().recordData().SetDicRecordParam(
          static_cast<data::KkRecordData::RecordParam>(counter), 10 + counter);
    }
    Records().recordData().AddDicRankNum(data::ArtRank::RANK_A);
    Records().recordData().AddDicWinningNum(data::AO_TAN);
    Records().recordData().OnSave();
    Records().generalData().AddCardCount(7, 1, 3);
    Records().generalData().OnSave();
    Send(Request::USE_LIFE);
    Send(Request::SAVE_DATA, {{"collection", exchange::CreateSendDataCollection().print()},
                              {"record", exchange::CreateSendDataRecord().print()}});
    return Progress();
  }

  void Send(Request::ConnectType type, server::Form fields = {}) {
    Request& request = Request::CreateObject(engine::ActiveScene());
    request.StartRoutine(request.Send(type, std::move(fields)));
    EXPECT_TRUE(game->WaitUntil([&] { return request.isDone; }));
    EXPECT_FALSE(request.errorFlg) << request.responseCode;
  }

  /// The names of the events of that kind that begin with the prefix, without it. Drops all events.
  std::vector<std::string> Take(std::string_view kind, std::string_view prefix = "") {
    std::vector<std::string> names;
    for (const auto& event : game->TakeEvents()) {
      if (event.kind == kind && event.name.starts_with(prefix))
        names.push_back(event.name.substr(prefix.size()));
    }
    return names;
  }
  std::vector<std::string> TakeGameRequests() {
    std::vector<std::string> paths = Take("request", "/index.php/");
    std::erase_if(paths, [](const std::string& path) {
      return path == "get_adnetwork" || path.starts_with("exec_ad_result");
    });
    return paths;
  }
  std::vector<std::string> TakePackRequests() { return Take("request", "/AssetBundles/v_5_6/"); }

  /// Replaces what the field holds.
  void Fill(std::string_view field, const std::string& text) {
    game->WaitAndPress(field);
    for (int i = 0; i < 16; ++i) game->PressKey(driver::Key::Backspace);
    game->Type(text);
  }

  void UseDevice(const std::string& name) { options.dataFolder = folder.Path() / name; }
};

}  // namespace journeys
