/*
 * Starts the game on given preferences and plays through its data layer without a screen, failing
 * a Require when a rule is broken. Hear feeds a server reply through the real request, and Await
 * steps the engine until a routine ends. Veteran builds the preferences of a long-time player once
 * from such a reply, for reuse as a starting point. PlayOn takes stored preferences, spends lives,
 * draws pictures, books a win and saves, then launches again on the result to check that saving it
 * anew changes nothing. The records are reached through global accessors, so the helpers work on
 * whichever launch is current.
 */
#include "fuzz/launch.h"

#include <numeric>

#include "base/log.h"
#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/common_data.h"
#include "data/game_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/option_data.h"
#include "data/record_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "data/server_data.h"
#include "data/user_life_data.h"
#include "data/user_save_data.h"
#include "engine/scenes.h"
#include "fuzz/target.h"
#include "game/deal_control.h"
#include "game/opponent.h"
#include "server/connect_web_request_object.h"
#include "server/kk_asset_bundle_manager.h"
#include "server/server_exchange_data_manager.h"

namespace fuzz {
namespace {

using namespace data;
using namespace std::chrono_literals;
namespace exchange = server::ServerExchangeDataManager;

constexpr int kTooManyHearts = 10'000;
// Sixty seconds of game time in steps, so that a routine which does not end fails a Require
// instead of looping forever.
constexpr int kPatienceSteps = 60 * engine::kStepsPerSecond;

base::Settings DebugSettings() { return {.environment = 3, .debugBuild = true}; }

void SaveAll() {
  KkDataManager& r = Records();
  // The records share a base class and are saved through it; the three below have a Save of their
  // own. A record left out here would also escape the comparison in PlayOn.
  for (LocalRecord* record : std::initializer_list<LocalRecord*>{
           &r.commonData(), &r.heartData(), &r.gameData(), &r.ruleData(), &r.optionData(),
           &r.collectionData(), &r.assetbundleData(), &r.recordData(), &r.lifeHistoryData(),
           &r.playHistoryData(), &r.cillectionGiftData(), &r.generalData()}) {
    record->OnSave();
  }
  UserSaveData::instance().Save();
  ServerArtData::instance().Save();
  ServerMstData::instance().Save();
}

/// With the title's sums, which must not overflow.
void ShowLives() {
  UserLifeData& life = UserLifeData::instance();
  base::LogDebug("{} more, the next in {}", life.GetHasLifeNum() - life.GetHasLifeCase(),
                 ServerData::instance().life_healtime - life.GetLifeRecorverSeconds());
  Require(life.GetHasLifeCase() < kTooManyHearts, "a heart can be drawn for each place");
}

void UseLives(Launch& launch) {
  KkHeartData& hearts = Records().heartData();
  const KkGeneralData& general = Records().generalData();
  // One time window serves both the recovery time and the heart count, so the two event values
  // apply over the same period.
  const auto window =
      general.Get<TimeLimitChecker>(KkGeneralData::LIFE_VARIABLE_CASE_EVENT_CHECKER);
  hearts.SetRecoveryTimeMinute(
      general.GetInt(KkGeneralData::LIFE_VARIABLE_RECOVERY_TIME_EVENT_VALUE), window);
  hearts.SetVariableHeartCase(
      1, general.GetInt(KkGeneralData::LIFE_VARIABLE_CASE_EVENT_VARIABLE_CASE), window);
  // The wait closes each pass, so the second pass reads the lives after a 45-minute wait. The wait
  // of minus 24 hours then precedes the review and gift hearts below, which meet a clock that has
  // gone backwards.
  for (const base::Ticks span : {base::Ticks{45min}, base::Ticks{-24h}}) {
    exchange::CreateSendDataLife();
    ShowLives();
    ServerData::instance().Today();
    hearts.getRestTime().ToString();
    hearts.UseHeart();
    launch.Wait(span);
  }
  hearts.AddReviewLife(ServerData::instance().award_enquete_num);
  hearts.AddGiftCase(1);
}

void UsePictures() {
  const ServerArtData& catalogue = ServerArtData::instance();
  KkCollectionData& collection = Records().collectionData();
  for (const CollectionType type : kCollectionTypes) {
    // One draw for each pairing of collection type and prize rank, whatever the catalogue holds
    // for it.
    for (const ArtRank rank : kPrizeRanks)
      collection.AddHasData(catalogue.DrawLotsArtData(type, rank));
  }
  for (const auto& [id, group] : catalogue.Tables().m_artGroupData) {
    // Results are dropped here and in the calls below, which are made for the code they run. The
    // groups come from the catalogue itself, so their names are known to it.
    catalogue.IsActiveArtData(group->groupName);
    server::KkAssetBundleManager::LoadUIAtlas(group->groupName);
    for (const ArtPtr& art : catalogue.GetHasArtDataList(group->groupName)) {
      // Clears the new mark of a picture that has one, so the later save holds a list that was
      // both added to and removed from.
      if (collection.IsNew(art->artId)) collection.RemoveNewList(art->artId);
    }
  }
  catalogue.GetActiveArtDataTotalNum();
  Records().assetbundleData().CheckCollectionDownload();
  server::KkAssetBundleManager::instance().ReDownload();
}

void BookAWin() {
  KkRecordData& record = Records().recordData();
  record.AddDicRecordParam(KkRecordData::PLAY_NUM, 1);
  record.AddDicRecordParam(KkRecordData::GET_MON, 7);
  record.AddDicWinningNum(KASU);
  record.AddDicRankNum(ArtRank::RANK_B);
  Records().generalData().AddCardCount(0, 0);
  Records().generalData().AddInt(KkGeneralData::REVIEW_NUM, 1);
  // The streak and koikoi counts come from the stored match, so unusual stored numbers reach the
  // records, the opponent's level and the deal help.
  const KkGameData& match = Records().gameData();
  record.AddDicRecordParam(KkRecordData::KOIKOI_NUM, match.koikoiNum + 1);
  Records().playHistoryData().AddHistory("WIN", 7, match.victoryChainNum + 1);
  game::Opponent::DrawLevel(match.victoryChainNum, engine::Random());
  game::DealControl::HelpLevel(game::DealContext::Take(), 0);
  if (Records().commonData().CheckReview()) Records().commonData().SetReviewAfterDate();
}

// Builds and prints the three payloads without sending them. RemoveHistory comes last because the
// history payload should still contain the win that BookAWin added.
void Upload() {
  exchange::CreateSendDataCollection().print();
  exchange::CreateSendDataRecord().print();
  exchange::CreateSendDataHistory().print();
  Records().playHistoryData().RemoveHistory(1);
}

// Lays out a match in mid-round with each card index in one place: 0 to 3 in the hands, 4 and 9 on
// the field, 5 and 6 in a month group, 7 just taken and 8 in the player's pile. That uses 0 to 9.
void DealARound() {
  KkGameData& match = Records().gameData();
  match.gameState = GAME_STATE_FIRST_ACTION;
  match.handSelfCardIndexs = {0, 1};
  match.handEnemyCardIndexs = {2, 3};
  match.getSelfCardIndexsList[0] = {8};
  match.fieldEmptyDataList = {{0, 4}, {1, 9}};
  match.dicMonthGroupCardDataIndex = {{Month::_2, {5, 6}}};
  match.fieldGetCardIndexs = {7};
  match.winningTypeValue = {{KASU, 10}};
  // The deck gets the remaining indexes, from 10 to kCardCount - 1. A card laid out above must
  // also be left out here, or it would exist twice.
  match.deckCardIndexs.resize(kCardCount - 10);
  std::iota(match.deckCardIndexs.begin(), match.deckCardIndexs.end(), 10);
}

}  // namespace

Launch::Launch(const Stored& stored, const std::string& dataFolder)
    : BareRuntime(DebugSettings(), stored, 1, dataFolder) {
  // The same object stays reachable as a member, so a caller can change its reply between
  // requests.
  runtime.Provide<engine::Http>(http);
}

void Launch::Await(engine::Routine routine) {
  // The owner hangs under the persistent root because a scene load inside the routine would
  // otherwise destroy it and end the routine early. Each call adds a node of its own.
  auto& owner = engine::PersistentRoot().AddChild("Await").Add<engine::Component>();
  const engine::RoutineHandle handle = owner.StartRoutine(std::move(routine));
  // A routine that ends without waiting takes no step at all. The limit is checked before
  // stepping, so at most kPatienceSteps steps are run.
  for (int steps = 0; handle.IsRunning(); ++steps) {
    Require(steps < kPatienceSteps, "every wait ends");
    Step();
  }
}

bool Launch::Hear(std::string_view reply) {
  using server::ConnectWebRequestObject;
  // The reply must be in place before the request is sent. The result is false when the request
  // raised its error flag, which lets callers pass replies that are meant to be rejected.
  http->reply = reply;
  auto& request = ConnectWebRequestObject::CreateObject(engine::PersistentRoot());
  Await(request.Send(ConnectWebRequestObject::BOOT));
  return !request.errorFlg;
}

std::string VeteransReply() {
  // In a raw string the \/ and \n stay as written and reach the JSON parser as escapes. Some rows
  // leave out fields that others give, so default values are used as well.
  return R"({"system":{"response":200,"date":"2026-01-15 12:00:00","token":"t","vup_app":0},
"define":{"ver_def":5,"life_initnum":5,"life_healtime":1800,"lifecase_maxnum":21,"life_limit":99,
 "lifenum_enquete":3,"istad_disp_cnt":3,"resource_url":"a\/b","review_off_flg":0,"ver_tos":0},
"mst_data":{"ver_mst":7,"mst_art_group":[
 {"id":1,"group_name":"Pine","group_key":"p","group_max":2,"art_rank":2,"view_order":1,"in_app":1},
 {"id":2,"group_name":"Plum","group_key":"q","group_max":1,"art_rank":2,"view_order":2,"res_ver":3},
 {"id":3,"group_name":"Moon","group_key":"m","group_max":1,"art_rank":0,"collection_type":1}],
 "mst_art":[{"id":1,"art_id":"p_01","art_title":"a\nb","price":600,"view_order":2},
 {"art_id":"p_02","price":5},{"art_id":"q_01","price":70},{"art_id":"m_01","price":8000}]},
"switch":{"YELL":"1"},"restore":{"user_id":4,"tc":1},"user_data":{"id":4,"name":"花子"},
"life_data":{"life_current":2,"life_max":5,"life_time":"2026-01-15 11:50:00","free_play":0},
"transcode":{"code":"ABC","count":1},"gift":[{"id":1,"date":"2026-01-01","body":"g"}],
"news_all":[{"id":1,"date":"2026-01-01","title":"t","body":"b"}],"news_user":[],
"warning":[{"id":2,"body":"w"}],"collection":{"p_01":3,"m_01":1},
"record":{"play_num":9,"get_mon":80,"rank":{"rank_b":2},"w_h":{"kasu":4},"card":{"_0":{"_0":6}}},
"trigger_data":[{"id":1,"enable":1,"result":0,"lastdate":"2026-01-02 03:04:05"}]})";
}

const Stored& Veteran() {
  // Built on the first call and kept, so later callers share one copy. The launch inside ends
  // before the lambda's result is used.
  static const Stored stored = [] {
    Launch launch;
    Require(launch.Hear(VeteransReply()), "the veteran's reply is accepted");
    // Needs the catalogue from the reply above. The reply's own collection lacks p_02, so this is
    // a picture gained on the device.
    Records().collectionData().AddHasData(ServerArtData::instance().GetArtData("p_02"));
    Records().cillectionGiftData().AddList("gift");
    Records().heartData().UseHeart();
    BookAWin();
    DealARound();
    SaveAll();
    return launch.preferences->flushed;
  }();
  return stored;
}

// Expects preferences as a launch left them or as altered by a caller. The optional disturb runs
// after loading and before play, so it can change what the rest works with.
void PlayOn(const Stored& stored, const std::function<void(Launch&)>& disturb) {
  // Lives outside the block because the first launch must be gone before the second starts.
  Stored saved;
  {
    Launch launch(stored);
    if (disturb) disturb(launch);
    UseLives(launch);
    UsePictures();
    BookAWin();
    Upload();
    SaveAll();
    saved = launch.preferences->flushed;
  }
  const Launch next(saved);
  // Saves straight after loading, with no play between. A value that is lost, clamped or
  // reformatted on loading shows up as a difference from the first save.
  SaveAll();
  Require(next.preferences->flushed == saved, "what was saved is loaded as it was");
}

}  // namespace fuzz
