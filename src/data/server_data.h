#pragma once

#include <string>

#include "base/date_time.h"
#include "base/json.h"

namespace data {

/// What the game server says about itself and the rules that it sets. Not saved. The readers throw
/// `base::FormatError`.
class ServerData {
 public:
  enum MaintenanceType : int { NONE, PERIODICAL, EMERGENCY };

  ServerData();
  static ServerData& instance();
  void Init() { *this = {}; }

  /// The server's wall clock: its last date plus what the device has counted since.
  base::DateTime Now() const;
  base::DateTime Today() const;

  void ReadResponceSystem(const base::MyJsonObject& system);
  /// A key that the block lacks reads as 0, not as its first default.
  void ReadResponseDefine(const base::MyJsonObject& define);
  void ReadResponceUpdateApp(const base::MyJsonObject& block);
  void ReadResponceMaintenance(const base::MyJsonObject& block);

  base::DateTime serverTime;
  /// The device's time when `serverTime` arrived.
  base::DateTime updateTime;
  std::string token;
  bool forceVerUp = false;
  std::string forceVerUpText;

  MaintenanceType maintenanceType = NONE;
  base::DateTime maintenanceStart;
  base::DateTime maintenanceEnd;
  std::string maintenanceBody;

  /// The version of the values below, sent back with every request.
  int constVer = 5;
  int friendMaxNum = 99;
  int blockMaxNum = 99;
  /// The base capacity, the seconds that a life takes, and how far the capacity can grow.
  int life_initnum = 5;
  int life_healtime = 1800;
  int lifecase_maxnum = 5;
  int life_limit = 0;
  /// Lives for answering the survey.
  int award_enquete_num = 0;
  int gachaUseNum = 5;
  std::string resUrl;
  std::string helpUrl;
  /// Lost matches from one interstitial to the next; 0 or less for never.
  int interstitialDisplayNum = 1;
  bool flgReviewOff = true;
  int termsOfServiceVer = 0;
};

}  // namespace data
