#pragma once

#include "data/game_data.h"
#include "data/general_data.h"
#include "data/history_data.h"
#include "data/record_data.h"

/// The records that the end of a round is booked into.
namespace table {

/// Every so many straight wins earn a streak present.
inline constexpr int kBonusStreak = 10;

inline data::KkDataManager& Records() { return data::KkDataManager::instance(); }
inline data::KkGameData& Match() { return Records().gameData(); }

/// Saves the match and its statistics, then journals the outcome with the present streak.
inline void SaveRound(const char* outcome, int totalPoint) {
  Match().OnSave();
  Records().recordData().OnSave();
  Records().generalData().OnSave();
  Records().playHistoryData().AddHistory(outcome, totalPoint, Match().victoryChainNum);
}

}  // namespace table
