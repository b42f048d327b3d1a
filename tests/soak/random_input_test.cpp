#include <map>
#include <set>

#include "app/transition_controller.h"
#include "desktop/adverts/presenter.h"
#include "engine/scenes.h"
#include "engine/world.h"
#include "soak/soak.h"
#include "support/wayfinder.h"
#include "support/wiretap.h"
#include "toolkit/button.h"
#include "toolkit/stage.h"

namespace soak {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;
using Script = desktop::AdvertPresenter::Script;
using namespace std::chrono_literals;

constexpr int kStepsPerMinute = 60 * engine::kStepsPerSecond;
constexpr int kMinutesPerInstallation = 15;
constexpr std::pair<int, int> kScreens[] = {{640, 1136}, {450, 800}, {1080, 2400}, {768, 1024}};
constexpr int kStreaks[] = {0, 4, 8, 9, 19, 39};
constexpr base::Ticks kClockJumps[] = {1min, 31min, 5h, 24h * 40, 24h * 4000};
constexpr Script kScripts[] = {Script::FailToLoad, Script::Stall, Script::FailToPlay, Script::Click,
                               Script::Skip};
constexpr const char* kTexts[] = {"a",
                                  "花札",
                                  "5E2AD0B8",
                                  " ",
                                  "\n",
                                  "😀",
                                  "%&=,\"'\\{0}",
                                  "\xff\xe3\x81",
                                  "ながいながいながいながいながいながいながいなまえ"};

/// Of every loaded scene and of the nodes that outlive scenes, active or not.
void ExpectEveryButtonHasAReceiver() {
  std::vector<const engine::Node*> roots{&engine::PersistentRoot()};
  for (const auto& scene : engine::World::Current().scenes) roots.push_back(scene.get());
  for (const engine::Node* root : roots) {
    for (const toolkit::Button* button : root->GetInChildren<toolkit::Button>(true)) {
      EXPECT_TRUE(button->Receiver().HasReceiver(button->message))
          << "nobody hears '" << button->message << "' from " << root->name << "/"
          << button->GetNode().Path();
    }
  }
}

class Buttons : public Soak {};

TEST_F(Buttons, OfEverySceneHaveAReceiver) {
  for (const bool debug : {false, true}) {
    options.settings.debugBuild = options.settings.appDebug = debug;
    LaunchToTitle();
    for (const auto& [scene, layout] : engine::World::Current().layouts) {
      engine::LoadScene(scene);
      game->Step();
      ExpectEveryButtonHasAReceiver();
      game->Step(2);  // the controller has started, and built its rows and dialogs
      ExpectEveryButtonHasAReceiver();
    }
  }
}

/// The scene, or the part of it that has the screen to itself.
std::string Place() {
  if (!engine::InputShield::All().empty()) return "advert or leaderboard";
  const std::string& scene = engine::ActiveScene().name;
  if (scene == "Title" && engine::FindScene("Shop")) return "Title with survey";
  if (scene != "Game") return scene;
  const scenes::GameController& match = support::Match();
  if (match.cameraPresent->IsActive()) return "Game present";
  return match.cameraResult->IsActive() ? "Game result" : "Game table";
}

/// A debug row leads to the advert library's sample, whose only way out is to quit.
bool IsInAdSample() { return app::TransitionController::nextScene() == "CorvaneAdSample"; }

class Stopwatch final : public engine::Component {
 public:
  explicit Stopwatch(std::function<void()> onStep) : onStep(std::move(onStep)) {}
  void EachStep() override { onStep(); }

 private:
  std::function<void()> onStep;
};

/// A player without sense or patience, on a device whose clock and network cannot be trusted.
class RandomInput : public Soak {
 protected:
  RandomInput() {
    options.beforeFirstScene = [this] {
      wire = support::Wiretap::Install();
      engine::PersistentRoot().AddChild("Stopwatch").Add<Stopwatch>([this] {
        if (engine::ActiveScene().name.empty()) return;
        ++steps;
        ++stepsByPlace[Place()];
      });
    };
  }

  void UseInstallation(int seed, int64_t untilStep) {
    Install(seed);
    std::tie(options.width, options.height) = AnyOf(kScreens);
    options.settings.debugBuild = options.settings.appDebug = OneIn(5);
    Launch();
    while (steps < untilStep && !HasFailure()) {
      Fumble(random.Next(5, 90));
      if (OneIn(2)) ProveTitleIsInReach();
      if (OneIn(4)) WinSomething();
    }
    ProveTitleIsInReach();
  }

  void Fumble(int seconds) {
    usesBackKey = OneIn(2);
    for (const int64_t end = steps + seconds * engine::kStepsPerSecond;
         steps < end && !HasFailure();) {
      Act();
      // Several events may arrive in one step, and the next may come long before the game has
      // settled.
      game->Step(random.Next(OneIn(5) ? 60 : 6));
      if (OneIn(50)) ExpectEveryButtonHasAReceiver();
      if (game->HasQuit() || OneIn(1500)) StartAgain();
      game->TakeEvents();
      for (const std::string& error : TakeErrors()) {
        // One of the options' debug rows logs this on purpose.
        EXPECT_EQ(error, "Test Error log");
      }
    }
  }

  void Act() {
    constexpr struct {
      int weight;
      void (RandomInput::*act)();
    } kActs[] = {{50, &RandomInput::TapWidget}, {8, &RandomInput::TapAnywhere},
                 {16, &RandomInput::Drag},      {8, &RandomInput::ShiftFinger},
                 {4, &RandomInput::Back},       {4, &RandomInput::Type},
                 {4, &RandomInput::TurnWheel},  {2, &RandomInput::Pause},
                 {1, &RandomInput::JumpClock},  {3, &RandomInput::ChangeTrouble}};
    int roll = random.Next(100);
    for (const auto& [weight, act] : kActs) {
      if ((roll -= weight) < 0) return (this->*act)();
    }
  }

  void Send(Kind kind, Vec2 pixel = {}) { engine::Input::Current().Push({kind, pixel}); }
  /// The game takes one finger event in a step.
  void Touch(Kind kind, Vec2 pixel) {
    Send(kind, pixel);
    game->Step();
  }
  void Tap(Vec2 pixel) {
    if (engine::Input::Current().IsFingerDown()) Lift();
    Touch(Kind::FingerDown, pixel);
    if (OneIn(30)) Back();
    Touch(Kind::FingerUp, pixel);
  }
  void Lift() { Touch(Kind::FingerUp, engine::Input::Current().GetFinger().position); }

  /// A little beyond the screen too: a mouse can be dragged out of the window.
  Vec2 Anywhere() {
    return {random.NextFloat(-0.05f, 1.05f) * options.width,
            random.NextFloat(-0.05f, 1.05f) * options.height};
  }

  /// Of a few widgets in reach, the one that has been chosen least: that leads into the corners.
  Vec2 AnyWidget() {
    const auto& colliders = engine::Collider::All();
    Vec2 best = Anywhere();
    int* fewest = nullptr;
    for (int tries = 0, found = 0; tries < 24 && found < 3 && !colliders.empty(); ++tries) {
      const engine::Collider& collider = *AnyOf(colliders);
      const Vec2 within{random.NextFloat(-0.45f, 0.45f), random.NextFloat(-0.45f, 0.45f)};
      const Vec2 pixel = engine::Screen::Current().ToPixel(
          collider.GetNode().ToWorld().Point(collider.center + collider.size * within));
      if (toolkit::TouchTarget(pixel) != &collider) continue;
      ++found;
      int& count = choices[collider.GetNode().Path()];
      if (!fewest || count < *fewest) std::tie(fewest, best) = std::pair(&count, pixel);
    }
    if (fewest) ++*fewest;
    return best;
  }

  void TapWidget() {
    const Vec2 pixel = AnyWidget();
    const engine::Collider* target = toolkit::TouchTarget(pixel);
    if (const auto* button = target ? target->GetNode().Get<toolkit::Button>() : nullptr) {
      messages.insert(button->message);
    }
    do Tap(pixel);
    while (OneIn(6));
  }
  void TapAnywhere() { Tap(Anywhere()); }

  void Drag() {
    const Vec2 from = AnyWidget(), to = OneIn(2) ? AnyWidget() : Anywhere();
    const int moves = random.Next(1, 10);
    Touch(Kind::FingerDown, from);
    for (int move = 1; move <= moves; ++move) {
      Touch(Kind::FingerMove, from + (to - from) * (static_cast<float>(move) / moves));
    }
    if (!OneIn(5)) Lift();
  }

  /// Leaves the finger down, for whatever comes next to happen under it.
  void ShiftFinger() {
    Touch(engine::Input::Current().IsFingerDown() ? Kind::FingerMove : Kind::FingerDown,
          AnyWidget());
  }

  void Back() {
    if (usesBackKey) Send(Kind::Back);
  }

  void Type() {
    constexpr Kind kKeys[] = {Kind::Text, Kind::Text, Kind::Composition, Kind::Backspace,
                              Kind::Enter};
    do engine::Input::Current().Push({.kind = AnyOf(kKeys), .text = AnyOf(kTexts)});
    while (!OneIn(3));
  }

  void TurnWheel() {
    engine::Input::Current().Push({Kind::Wheel, Anywhere(), random.NextFloat(-12, 8)});
  }

  void Pause() {
    game->Pause();
    if (OneIn(3)) JumpClock();
    game->Resume();
  }

  void JumpClock() { game->MoveClock(AnyOf(kClockJumps) * (OneIn(4) ? -1 : 1)); }

  /// Now and then one kind of request fails or stalls, or the advert networks misbehave.
  void ChangeTrouble() {
    EndTrouble();
    if (OneIn(5)) desktop::AdvertPresenter::instance().script = AnyOf(kScripts);
    if (wire->forms.empty() || !OneIn(3)) return;
    (OneIn(3) ? wire->stalled : wire->broken) = AnyOf(wire->forms).first;
  }
  void EndTrouble() {
    wire->broken = wire->stalled = "";
    desktop::AdvertPresenter::instance().script = Script::None;
  }

  void StartAgain() {
    ++launches;
    Relaunch();
  }

  /// A quit may be under way, or be all that a failed start-up offers; the next launch has no
  /// excuse.
  void ProveTitleIsInReach() {
    EndTrouble();
    Lift();
    if (!IsInAdSample()) support::FindTitle(*game);
    if (game->HasQuit() || IsInAdSample()) {
      StartAgain();
      support::FindTitle(*game);
    }
    EXPECT_FALSE(game->HasQuit());
    ++proofs;
  }

  /// Fumbling seldom wins, so a sound player finishes the round and leaves its result to the
  /// fumbler. That also proves that the table has survived.
  void WinSomething() {
    EndTrouble();
    Lift();
    if (Place() != "Game table") {
      ProveTitleIsInReach();
      PrepareMatch();
    }
    support::FindTable(*game);
    if (game->HasQuit()) return StartAgain();
    support::PlayerBot bot(*game, random.Next());
    bot.greedy = true;
    bot.PlayRound();
  }

  /// Stands in for the hours of play that lead to streak presents and to the survey.
  void PrepareMatch() {
    if (Records().gameData().gameState != data::GAME_STATE_INIT && OneIn(2)) return;
    StoreStreak(AnyOf(kStreaks));
    Records().recordData().AddDicRecordParam(data::KkRecordData::PLAY_NUM, 10);
    Records().recordData().OnSave();
    engine::LoadScene("Title");
    game->Step();
  }

  void Report() const {
    fmt::print(
        "soak: {:.1f} minutes, {} relaunches, {} ways to the title, {} kinds of button tapped\n",
        1. * steps / kStepsPerMinute, launches, proofs, messages.size());
    for (const auto& [place, count] : stepsByPlace) {
      fmt::print("soak: {:7.1f} minutes in {}\n", 1. * count / kStepsPerMinute, place);
    }
  }

  std::shared_ptr<support::Wiretap> wire;
  /// Not always, or no menu would be stayed in for long.
  bool usesBackKey = false;
  std::map<std::string, int> choices;
  std::set<std::string> messages;
  std::map<std::string, int64_t> stepsByPlace;
  int64_t steps = 0;
  int launches = 0, proofs = 0;
};

TEST_F(RandomInput, BreaksNothingAndLeavesAWayToTheTitle) {
  const int64_t length = int64_t{Knob("KOIKOI_SOAK_MINUTES", 2)} * kStepsPerMinute;
  for (int seed = installation; steps < length && !HasFailure(); ++seed) {
    // Said at once, because a crash says nothing.
    fmt::print(stderr, "seed {}\n", seed);
    choices.clear();
    try {
      UseInstallation(seed, std::min(length, steps + kMinutesPerInstallation * kStepsPerMinute));
    } catch (const driver::Refusal& refusal) {
      Shot(fmt::format("stuck_{}", seed));
      ADD_FAILURE() << refusal.what();
    }
  }
  Report();
}

// No button that a player has leads to these two.
TEST_F(RandomInput, BreaksNothingInTheSideScenes) {
  options.settings.appDebug = true;
  for (const char* scene : {"Present", "CorvaneAdSample"}) {
    options.firstScene = scene;
    for (int minute = 0; minute < Knob("KOIKOI_SOAK_MINUTES", 2); minute += 10) {
      Relaunch();
      Fumble(10);
    }
  }
  Report();
}

}  // namespace
}  // namespace soak
