#pragma once

#include "data/game_data.h"
#include "data/general_data.h"
#include "data/history_data.h"
#include "data/record_data.h"
#include "data/records.h"

/// The records that the end of a round is booked into.
namespace table {

/// Every so many straight wins earn a streak present.
inline constexpr int kBonusStreak = 10;
/// A loss ends a streak up to this at once; a longer one may be retried.
inline constexpr int kLongestWithoutRetry = 4;

using data::Records;
inline data::KkGameData& Match() { return Records().gameData(); }
inline bool CanRetry() { return Match().victoryChainNum > kLongestWithoutRetry; }

/// Saves the match and its statistics, then journals the outcome with the present streak.
inline void SaveRound(const char* outcome, int totalPoint) {
  const data::SaveManager::Batch round;
  Match().OnSave();
  Records().recordData().OnSave();
  Records().generalData().OnSave();
  Records().playHistoryData().AddHistory(outcome, totalPoint, Match().victoryChainNum);
}

}  // namespace table
