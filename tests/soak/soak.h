#pragma once

#include <fmt/core.h>

#include <cstdlib>

#include "base/text.h"
#include "data/record_data.h"
#include "support/match_journey.h"

/// Seeded endurance tests. By default each makes a short pass; tools/soak runs the long ones.
namespace soak {

/// A number from the environment: `KOIKOI_SOAK_SEED`, or a test's length.
inline int Knob(const char* name, int byDefault) {
  const char* text = std::getenv(name);
  return text ? base::ParseNumber(text).value() : byDefault;
}

inline int Statistic(data::KkRecordData::RecordParam param) {
  return data::KkDataManager::instance().recordData().GetDicRecordParamValue(param);
}

/// Replaces the stored match with a streak whose next round is due.
inline void StoreStreak(int streak) {
  support::Table{.state = data::GAME_STATE_DEAL_START, .streak = streak}.Store();
}

class Soak : public support::MatchJourney {
 protected:
  Soak() { Install(Knob("KOIKOI_SOAK_SEED", 1)); }

  /// Begins anew with an empty data folder. What follows depends on nothing but the seed.
  void Install(int seed) {
    game.reset();
    std::filesystem::remove_all(options.dataFolder);
    random = base::Random(seed);
    options.seed = random.Next();
    options.startTime = base::DateTime::Parse("2026-01-15 03:00:00");
    installation = seed;
  }

  bool OneIn(int cases) { return random.Next(cases) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    return *std::next(std::begin(list), random.Next(std::size(list)));
  }

  base::Random random{0};
  /// The seed of the latest `Install`.
  int installation = 0;

 private:
  /// Nobody tampers with the store here, so the game has itself written what it cannot read.
  const base::LogListener storeWatch{[](base::LogLevel, std::string_view text) {
    if (text.starts_with("the stored ")) ADD_FAILURE() << text;
  }};
};

}  // namespace soak
