// Whole rounds, played by touch through the driver.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "data/common_data.h"
#include "data/option_data.h"
#include "engine/scenes.h"
#include "support/player_bot.h"
#include "support/temp_folder.h"
#include "toolkit/stage.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 20;

/// A streak long enough that a lost round can be replayed, so the scene is never left.
void StoreEndlessMatch() {
  auto& records = data::KkDataManager::instance();
  records.commonData().firstPlayFlg = true;
  records.optionData().SetOn(data::KkOptionData::GACHA, false);
  records.gameData().gameState = data::GAME_STATE_DEAL_START;
  records.gameData().victoryChainNum = 5;
  records.gameData().OnSave();
}

struct Sitting {
  Sitting()
      : game({{.dataFolder = folder.Path(),
               .firstScene = "Game",
               .beforeFirstScene = StoreEndlessMatch}}) {}

  void PlayRound() {
    bot.PlayRound();
    bot.PlayOn();
  }

  const support::TempFolder folder;
  driver::Driver game;
  support::PlayerBot bot{game, 1};
};

/// Builds the draw list in every step, and notes the time from each step to the next. That includes
/// the bot's own thinking.
class FrameMeter final : public engine::Component {
 public:
  void EachStep() override {
    toolkit::BuildDrawList(list);
    if (!support::Match().cameraResult->IsActive())
      tableDrawCalls = std::max(tableDrawCalls, list.size());
    const Clock::time_point now = Clock::now();
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(now - std::exchange(last, now)).count());
  }

  std::vector<double> microseconds;
  size_t tableDrawCalls = 0;

 private:
  engine::DrawList list;
  Clock::time_point last = Clock::now();
};

/// The budgets are 1000 microseconds for `p99_us` and 40 for `draw_calls`.
void RoundFrames(benchmark::State& state) {
  Sitting sitting;
  auto& meter = engine::ActiveScene().Add<FrameMeter>();
  for (auto _ : state) sitting.PlayRound();
  std::ranges::sort(meter.microseconds);
  state.counters["p99_us"] = meter.microseconds[meter.microseconds.size() * 99 / 100];
  state.counters["draw_calls"] = meter.tableDrawCalls;
}
BENCHMARK(RoundFrames)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

/// `played_seconds` is to be at least 200 a second.
void RoundsThroughTheDriver(benchmark::State& state) {
  Sitting sitting;
  for (auto _ : state) sitting.PlayRound();
  state.counters["played_seconds"] = {engine::Now(), benchmark::Counter::kIsRate};
}
BENCHMARK(RoundsThroughTheDriver)
    ->Iterations(kRounds)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
