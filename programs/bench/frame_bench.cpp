/*
 * Times single frames of a crowded stage and the saving of one changed preference. Two benchmarks
 * build the same crowd through the driver: one sets the widgets moving before it steps and lists
 * them, the other waits until the picture settles and then counts heap allocations and redraws.
 * That count comes from the replaced global operator new, read before and after the measured loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "desktop/display.h"
#include "desktop/preference_store.h"
#include "driver/driver.h"
#include "engine/scenes.h"
#include "support/temp_folder.h"
#include "toolkit/build.h"
#include "toolkit/stage.h"

namespace {

// One counter per thread, so that other threads' allocations stay out of the benchmark's count.
thread_local int64_t allocations = 0;

}  // namespace

void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

constexpr int kWidgets = 300;

class Circling final : public engine::Component {
  void EachStep() override {
    engine::Node& node = GetNode();
    node.SetAngle(node.Angle() + 3);
    node.position += engine::Vec3{node.ToParent().xAxis, 0};
  }
};

/// A game that shows nothing but a crowd of widgets: five cards to each outlined label.
struct Crowd {
  Crowd() : game({{.dataFolder = folder.Path(), .firstScene = ""}}) {
    engine::Node& panel = toolkit::AddPanel(engine::ActiveScene(), "Panel", 1).GetNode();
    for (int i = 0; i < kWidgets; ++i) {
      const engine::Vec2 at{i % 15 * 36 - 250, i / 15 * 50 - 480};
      // Names repeat every 12 widgets and every sixth widget is a label, so 10 different cards
      // appear. Widget 47 is card_12_4 in column 2 of row 3, at (-178, -330).
      const std::string card = fmt::format("card_{}_{}", i % 12 + 1, i % 4 + 1);
      if (i % 6 == 0) {
        toolkit::AddLabel(panel, "Label",
                          {.text = "こいこい",
                           .at = at,
                           .depth = i % 7,
                           .effect = toolkit::Label::Effect::Outline});
      } else {
        toolkit::AddSprite(panel, "Card", {"Game", card, at, {60, 96}, i % 7});
      }
    }
  }

  // Declared before the game, so that the folder exists when the game is built and outlives it.
  const support::TempFolder folder;
  driver::Driver game;
};

/// The budget is 0.5 ms.
void StepAndListMovingWidgets(benchmark::State& state) {
  Crowd crowd;
  for (auto* widget : toolkit::Widget::All()) widget->GetNode().Add<Circling>();
  engine::DrawList list;
  for (auto _ : state) {
    crowd.game.Step();
    toolkit::BuildDrawList(list);
  }
}
BENCHMARK(StepAndListMovingWidgets)->Unit(benchmark::kMicrosecond);

/// Both counters are to be 0.
void StillScene(benchmark::State& state) {
  Crowd crowd;
  desktop::Display display(desktop::Window::OpenOffscreen());
  const auto frame = [&] {
    crowd.game.Step();
    return display.Refresh();
  };
  while (frame()) continue;
  // Read once a refresh has reported no redraw, which leaves the first pictures' allocations out.
  const int64_t before = allocations;
  int redraws = 0;
  for (auto _ : state) redraws += frame();
  // Taken before the counters are filled, because adding to their map allocates too.
  const int64_t made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
  state.counters["redraws"] = redraws;
}
BENCHMARK(StillScene)->Unit(benchmark::kMicrosecond);

/// The argument is the kilobytes of other keys in the store, which are to make no difference.
void FlushOneKey(benchmark::State& state) {
  const support::TempFolder folder;
  desktop::PreferenceStore store(folder.Path());
  for (int i = 0; i < state.range(); ++i) store.Set(std::to_string(i), std::string(1024, 'x'));
  // Writes the filler outside the measured loop, so that each timed flush follows a change to one
  // key.
  store.Flush();
  int turn = 0;
  for (auto _ : state) {
    store.Set("match", std::string(2000, 'm') + std::to_string(++turn));
    store.Flush();
  }
}
BENCHMARK(FlushOneKey)->Arg(0)->Arg(1024)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
