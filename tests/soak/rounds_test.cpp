#include <unistd.h>

#include <array>
#include <fstream>

#include "soak/soak.h"
#include "support/wayfinder.h"
#include "table/game_result_viewer.h"

namespace soak {
namespace {

using data::KkOptionData;
using data::KkRecordData;
using data::KkRuleData;
using support::Match;

/// Between them they meet every strength of opponent, with and without the right to retry.
constexpr int kStreaks[] = {0, 3, 9, 18, 29, 38, 49};
constexpr int kLongestSitting = 5;

/// The memory is judged in a pass of this length, from the end of its first rounds, in which fonts,
/// atlases and sounds are still being loaded.
constexpr int kRoundsToJudgeMemory = 1000, kWarmUpRounds = 25;
constexpr double kMostGrowthMegabytes = 5;

double ResidentMegabytes() {
  double pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

class Rounds : public Soak {
 protected:
  void ChooseSettings() {
    for (int option = KkOptionData::SOUND_BGM; option <= KkOptionData::RANKING_LOGIN; ++option) {
      Records().optionData().SetOn(option, OneIn(2));
    }
    for (int rule = KkRuleData::HANAMI; rule <= KkRuleData::TESHI; ++rule) {
      Records().ruleData().SetOn(rule, OneIn(2));
    }
    Records().optionData().OnSave();
    Records().ruleData().OnSave();
    // Otherwise the match goes on as the last sitting left it, or a new one takes a life.
    if (!OneIn(4)) StoreStreak(AnyOf(kStreaks));
    game->MoveClock(std::chrono::hours(1));
  }

  /// From the title to the title.
  void PlaySitting(int rounds) {
    ChooseSettings();
    support::FindTable(*game);
    support::PlayerBot bot(*game, random.Next());
    do {
      bot.greedy = !OneIn(4);
      bot.koikoiPercent = random.Next(60);
      bot.PlayRound();
      Tally();
    } while (--rounds > 0 && bot.PlayOn());
    support::FindTitle(*game);
    game->TakeEvents();
  }

  void Tally() {
    ++played;
    ++byLevel[Match().playerInfoEnemy->level];
    if (Match().currentPlayer != data::PLAYER_TYPE_SELF) return;
    ++won;
    points += Match().resultViewer->totalPoint;
    calls += Match().koikoiNum;
  }

  void ExpectStatistics() {
    EXPECT_EQ(Statistic(KkRecordData::PLAY_NUM), played);
    EXPECT_EQ(Statistic(KkRecordData::WIN_NUM), won);
    EXPECT_EQ(Statistic(KkRecordData::LOSE_NUM), played - won);
    EXPECT_EQ(Statistic(KkRecordData::GET_MON), points);
    EXPECT_EQ(Statistic(KkRecordData::KOIKOI_NUM), calls);
  }

  void PlayUpTo(int rounds) {
    while (played < rounds && !HasFailure()) {
      PlaySitting(std::min(rounds - played, 1 + random.Next(kLongestSitting)));
      ExpectStatistics();
    }
  }

  int played = 0, won = 0, points = 0, calls = 0;
  std::array<int, data::HARD + 1> byLevel{};
};

TEST_F(Rounds, AllFinishAndAreCountedInSteadyMemory) {
  const int rounds = Knob("KOIKOI_SOAK_ROUNDS", 3);
  const bool judgeMemory = rounds >= kRoundsToJudgeMemory;
  Launch();
  support::FindTitle(*game);
  const double atTitle = ResidentMegabytes();
  if (judgeMemory) PlayUpTo(kWarmUpRounds);
  const double before = ResidentMegabytes();
  PlayUpTo(played + rounds);
  const double after = ResidentMegabytes();
  if (judgeMemory) EXPECT_LT(after - before, kMostGrowthMegabytes);

  RelaunchToTitle();
  ExpectStatistics();
  fmt::print("soak: {} rounds, {} won; by the opponent's strength {} {} {} {}\n", played, won,
             byLevel[0], byLevel[1], byLevel[2], byLevel[3]);
  fmt::print(
      "soak: resident MB {:.1f} at the title, {:.1f} warmed up, {:.1f} after {} rounds more\n",
      atTitle, before, after, rounds);
}

}  // namespace
}  // namespace soak
