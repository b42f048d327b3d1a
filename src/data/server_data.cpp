/*
 * Holds the server's clock, rules and maintenance notice as the latest responses gave them. Each
 * reader takes one block of a response and overwrites the matching fields. The clock is kept as a
 * pair, `serverTime` and `updateTime`, whose difference corrects the device's clock whenever `Now`
 * is called.
 */
#include "data/server_data.h"

#include <algorithm>

#include "base/log.h"
#include "engine/machine.h"
#include "engine/runtime.h"

namespace data {
namespace {

// Used when the define block has no "life_limit"; the other numbers there read as 0 when absent.
constexpr int kLifeLimitWhenAbsent = 99;
/// Over thirty years, and still short enough for the countdown to reckon with.
constexpr int kLongestHealTime = 1'000'000'000;

base::DateTime DeviceNow() { return engine::Provided<engine::Clock>().LocalNow(); }

}  // namespace

ServerData::ServerData() {
  // Equal times make the correction zero, so `Now` follows the device until the first system block
  // arrives.
  serverTime = updateTime = maintenanceStart = maintenanceEnd = DeviceNow();
}

ServerData& ServerData::instance() { return engine::Singleton<ServerData>(); }

// If the server said 12:00 when the device showed 12:05, the difference is minus five minutes, and
// at 12:20 on the device this gives 12:15.
base::DateTime ServerData::Now() const { return DeviceNow() + (serverTime - updateTime); }

base::DateTime ServerData::Today() const {
  // Rounds down to whole days, which gives midnight: 18:30 becomes 00:00 of the same day, by the
  // server's clock.
  return base::DateTime::FromTicks(std::chrono::floor<std::chrono::days>(Now().SinceYearOne()));
}

void ServerData::ReadResponceSystem(const base::MyJsonObject& system) {
  serverTime = system.GetFieldDate("date");
  // Must be taken together with `serverTime`, since `Now` uses only their difference. A date that
  // fails to parse throws before either changes.
  updateTime = DeviceNow();
  // "vup_app" wins when present, even if it is 0; "update_app" counts only without it.
  forceVerUp = system.GetFieldInt(system.HasField("vup_app") ? "vup_app" : "update_app") != 0;
  token = system.GetFieldString("token", token);
}

void ServerData::ReadResponseDefine(const base::MyJsonObject& define) {
  constVer = define.GetFieldInt("ver_def");
  friendMaxNum = define.GetFieldInt("friend_maxnum");
  blockMaxNum = define.GetFieldInt("block_maxnum");
  life_initnum = define.GetFieldInt("life_initnum");
  // Caps only long times; a value below the cap passes as it is.
  life_healtime = std::min(define.GetFieldInt("life_healtime"), kLongestHealTime);
  lifecase_maxnum = define.GetFieldInt("lifecase_maxnum");
  life_limit = define.GetFieldInt("life_limit", kLifeLimitWhenAbsent);
  award_enquete_num = define.GetFieldInt("lifenum_enquete");
  gachaUseNum = define.GetFieldInt("gacha_usenum");
  resUrl = define.GetFieldUrl("resource_url");
  helpUrl = define.GetFieldUrl("help_url");
  interstitialDisplayNum = define.GetFieldInt("istad_disp_cnt");
  // Only 1 switches reviews off, so an absent key leaves them on, although the field starts as
  // true.
  flgReviewOff = define.GetFieldInt("review_off_flg") == 1;
  termsOfServiceVer = define.GetFieldInt("ver_tos");
  base::LogDebug(
      "ServerData.ReadResponceDefine ----------------------------------\n"
      "friendMaxNum:{}\nblockMaxNum:{}\nlife_initnum:{}\nlife_healtime:{}\nlifecase_maxnum:{}\n"
      "award_enquete_num:{}\ninterstitialDisplayNum:{}\nresUrl:{}\nhelpUrl:{}\nflgReviewOff:{}\n"
      "termsOfServiceVer:{}",
      friendMaxNum, blockMaxNum, life_initnum, life_healtime, lifecase_maxnum, award_enquete_num,
      interstitialDisplayNum, resUrl, helpUrl, flgReviewOff, termsOfServiceVer);
}

void ServerData::ReadResponceUpdateApp(const base::MyJsonObject& block) {
  forceVerUpText = block.GetFieldString("ver_app_text", forceVerUpText);
}

void ServerData::ReadResponceMaintenance(const base::MyJsonObject& block) {
  // What the block leaves out keeps its earlier value, here and for the three fields below.
  maintenanceType = static_cast<MaintenanceType>(block.GetFieldInt("type", maintenanceType));
  if (block.HasField("start")) maintenanceStart = block.GetFieldDate("start");
  if (block.HasField("end")) maintenanceEnd = block.GetFieldDate("end");
  if (block.HasField("body")) maintenanceBody = block.GetFieldLines("body");
}

}  // namespace data
