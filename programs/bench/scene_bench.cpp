// Entering the scenes, and turning the collection's pages.

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/transition_controller.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/server_art_data.h"
#include "desktop/display.h"
#include "server/kk_asset_bundle_manager.h"
#include "support/start_up.h"
#include "support/temp_folder.h"
#include "toolkit/stage.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double Milliseconds(const Work& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A game on the title, with every picture won.
struct Collector {
  Collector() : game({{.dataFolder = folder.Path()}}) {
    base::SetConsoleLogLevel(base::LogLevel::Error);
    support::PassStartUp(game);
    auto& packs = server::KkAssetBundleManager::instance();
    packs.ReDownload({1, 2, 2, 1, 1, 1});
    if (!game.WaitUntil(packs.IsDownloadEnd)) throw driver::Refusal("the packs do not come");
    for (const auto& [id, art] : data::ServerArtData::instance().Tables().m_artData) {
      data::KkDataManager::instance().collectionData().AddHasData(art);
    }
  }

  /// The game's own work for one frame: a step and its draw list.
  double Frame() {
    return Milliseconds([this] {
      game.Step();
      toolkit::BuildDrawList(list);
    });
  }

  /// The work of every frame up to the scene's first.
  double Enter(const std::string& scene) {
    app::TransitionController::LoadLevel(scene);
    double work = Frame();
    while (game.Scene() != scene) work += Frame();
    return work;
  }

  const support::TempFolder folder;
  driver::Driver game;
  engine::DrawList list;
};

/// A first visit, with nothing of the scene cached. The budget is 100 ms. `first_draw_ms` is what
/// decoding, uploading and drawing then add, which depends on the graphics device.
void EnterScene(benchmark::State& state, const char* scene) {
  double drawing = 0;
  for (auto _ : state) {
    Collector collector;
    desktop::Display display(desktop::Window::OpenOffscreen());
    if (collector.game.Scene() == scene) collector.Enter("Rule");
    display.Refresh();
    state.SetIterationTime(collector.Enter(scene) / 1000);
    drawing += Milliseconds([&] { display.Refresh(); });
  }
  state.counters["first_draw_ms"] = {drawing, benchmark::Counter::kAvgIterations};
}

/// Half a minute in a scene, from its entry, with a finger moving up and down in it. The budget for
/// `p99_us` is 1000.
void StayInScene(benchmark::State& state, const char* scene) {
  constexpr int kStrokes = 15, kStrokeSteps = 120;
  Collector collector;
  collector.Enter(scene);
  std::vector<double> frames;
  for (auto _ : state) {
    for (int step = 0; step < kStrokes * kStrokeSteps; ++step) {
      using enum engine::InputEvent::Kind;
      const int phase = step % kStrokeSteps;
      const auto kind = phase == 0 ? FingerDown : phase < kStrokeSteps / 2 ? FingerMove : FingerUp;
      const int direction = step / kStrokeSteps % 2 == 0 ? 1 : -1;
      engine::Input::Current().Push({kind, {200, 568 + direction * 4 * phase}});
      frames.push_back(collector.Frame());
    }
  }
  std::ranges::sort(frames);
  state.counters["p99_us"] = 1000 * frames[frames.size() * 99 / 100];
}

[[maybe_unused]] const bool kScenesRegistered = [] {
  for (const char* scene : {"Boot", "Title", "Game", "Rule", "Record", "Option", "Collection"}) {
    benchmark::RegisterBenchmark(fmt::format("EnterScene/{}", scene).c_str(), EnterScene, scene)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(fmt::format("StayInScene/{}", scene).c_str(), StayInScene, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

/// To a pack's page and back to the built-in one. The budget for `longest_step_ms` is 16.
void TurnPage(benchmark::State& state) {
  constexpr int kTurnSteps = 130;
  Collector collector;
  desktop::Display display(desktop::Window::OpenOffscreen());
  data::KkFlashData::instance().SetKeyValue(data::KkFlashData::COLLECTION_2_PRESENT,
                                            data::ServerArtData::instance().GetArtData("shiki_01"));
  collector.Enter("Collection");
  display.Refresh();
  double longestStep = 0;
  std::vector<double> draws;
  for (auto _ : state) {
    collector.game.Press("OnButtonPageRight");
    for (int step = 0; step < kTurnSteps; ++step) {
      longestStep = std::max(longestStep, collector.Frame());
      draws.push_back(Milliseconds([&] { display.Refresh(); }));
    }
  }
  std::ranges::sort(draws);
  state.counters["longest_step_ms"] = longestStep;
  state.counters["median_draw_ms"] = draws[draws.size() / 2];
  state.counters["longest_draw_ms"] = draws.back();
}
BENCHMARK(TurnPage)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
