/*
 * Runs scenes, component hooks, routines, clips and gestures step by step and checks what happened
 * and in which order. A Witness writes its hooks and routine stages into a diary shared by the
 * whole test, then runs the action a test has attached to that event, so nodes can be destroyed or
 * scenes loaded from inside a callback. The fixture owns the diary and collects log lines
 * separately. Tests advance the engine with Step and call Take to drop setup entries before the
 * part they check.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "support/bare_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Notes each of its hooks, and does what a test asks in one of them.
template <class Base = Component>
class Witness final : public Base {
 public:
  Witness(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {
    this->Receive("Poke", [this](const Message&) { Note("poked"); });
  }

  // The three notes mark the start, the step in which the time is up, and the step after that. A
  // routine that is ended early leaves the later notes out.
  Routine Wait(float seconds) {
    Note("waits");
    co_await Seconds{seconds};
    Note("woke");
    co_await NextFrame{};
    Note("went on");
  }
  // Takes the inner routine by value, so the waiting coroutine holds it for as long as it waits.
  Routine Await(Routine other) {
    co_await other;
    Note("returned");
  }

  // Actions by event name. "step" and "after" can be hooked like the others but are not written to
  // the diary, which they would flood.
  std::map<std::string, std::function<void()>> on;

 private:
  void WhenCreated() override { Note("created"); }
  void WhenStarted() override { Note("started"); }
  void EachStep() override { Act("step"); }
  void AfterStep() override { Act("after"); }
  void WhenDestroyed() override { Note("destroyed"); }

  // Writes before acting, so that an event stands in the diary ahead of whatever its action
  // causes.
  void Note(const std::string& event) {
    diary.push_back(name + " " + event);
    Act(event);
  }
  // The check matters: on[event] alone would insert an empty function, and calling that throws.
  void Act(const std::string& event) {
    if (on.contains(event)) on[event]();
  }

  Diary& diary;
  std::string name;
};

class Engine : public testing::Test, public support::BareRuntime {
 protected:
  Witness<>& Add(const std::string& name, bool active = true) {
    return ActiveScene().AddChild(name, Vec3{0}, active).Add<Witness<>>(diary, name);
  }
  Diary Take() { return std::exchange(diary, {}); }

  Diary diary;
  Diary errors;
  // Declared after errors and so destroyed before it, which keeps the callback from writing to a
  // dead vector. It takes lines of any level.
  base::LogListener listener{
      [this](base::LogLevel, std::string_view s) { errors.emplace_back(s); }};
};

TEST_F(Engine, CreatesAWholeSceneBeforeStartingItAndStartsItsControllerLast) {
  // The controller is the first child, so its place at the end of the starts cannot come from
  // child order.
  RegisterScene("A", [this](Node& root) {
    root.AddChild("c").Add<Witness<SceneController>>(diary, "controller");
    root.AddChild("p").Add<Witness<>>(diary, "plate");
    root.AddChild("h", Vec3{0}, false).Add<Witness<>>(diary, "hidden");
  });
  LoadScene("A");
  Step();
  EXPECT_THAT(Take(), ElementsAre("controller created", "plate created", "plate started",
                                  "controller started"));
  // The second activation must not repeat the creation and start hooks.
  for (const bool active : {true, false, true}) {
    ActiveScene().Find("h")->SetActive(active);
    Step();
  }
  EXPECT_THAT(Take(), ElementsAre("hidden created", "hidden started"));
}

TEST_F(Engine, KeepsPersistentNodesAndDropsAdditiveScenesOnALoad) {
  for (const char* name : {"A", "B"}) RegisterScene(name, [](Node&) {});
  const Ref kept(Add("kept")), lost(Add("lost"));
  KeepAcrossScenes(kept->GetNode());
  LoadSceneAdditive("B");
  Step();
  // An additive load leaves the active scene's nodes alone; the plain load below removes them
  // along with B.
  EXPECT_TRUE(lost && FindScene("B"));
  LoadScene("A");
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost || FindScene("B"));
  EXPECT_EQ(ActiveScene().name, "A");
}

TEST_F(Engine, SurvivesDestructionAndSceneLoadsFromEveryKindOfCallback) {
  RegisterScene("Empty", [](Node&) {});
  for (const char* event : {"started", "step", "after", "woke", "poked"}) {
    for (const bool load : {false, true}) {
      const Ref victim(Add("victim")),
          child(victim->GetNode().AddChild("c").Add<Witness<>>(diary, "c"));
      victim->on[event] = [&, load] {
        // Growing the node by 100 components in mid-callback would break a walk that holds
        // pointers or iterators into a reallocated list.
        for (int i = 0; i < 100; ++i) victim->GetNode().Add<Witness<>>(diary, "late");
        load ? LoadScene("Empty") : victim->GetNode().Destroy();
      };
      // Adds and destroys a node while the old ones are being torn down.
      child->on["destroyed"] = [&] { Add("heir").GetNode().Destroy(); };
      victim->StartRoutine(victim->Wait(0));
      victim->GetNode().Send("Poke");
      Step(3);
      EXPECT_FALSE(victim || child) << event;
      // The routine would write this one step after waking, and three steps leave time for it, so
      // its absence shows that the routine ended with its owner.
      EXPECT_THAT(Take(), testing::Not(testing::Contains("victim went on"))) << event;
    }
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(Engine, LetsADestructionHookRescueOneNodeAndDragAnotherDown) {
  const Ref parent(Add("parent")), rescued(Add("rescued")), dragged(Add("dragged"));
  rescued->GetNode().SetParent(parent->GetNode());
  // The tree changes while its parent is going: one child leaves for the persistent nodes and
  // another node moves in. What is destroyed must follow the tree as the hook leaves it.
  parent->on["destroyed"] = [&] {
    KeepAcrossScenes(rescued->GetNode());
    dragged->GetNode().SetParent(parent->GetNode());
  };
  Step();
  Take();
  parent->GetNode().Destroy();
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("parent destroyed", "dragged destroyed"));
  EXPECT_TRUE(rescued && rescued->IsLive() && !dragged);
}

TEST_F(Engine, LetsTheLocalsOfAFreedRoutineDestroyAndStopThings) {
  const Ref owner(Add("owner"));
  const Ref neighbour(owner->GetNode().Add<Witness<>>(diary, "neighbour"));
  // A shared_ptr made from nullptr and a deleter still calls the deleter when its last owner goes.
  // Captured in a lambda, it runs the action at the moment the lambda is freed.
  const auto guard = [](auto action) { return std::shared_ptr<void>(nullptr, action); };
  // Nine seconds do not pass in this test, so the local goes because its routine is freed, not
  // because the call was made. "in time" means that the Ref to the neighbour was still valid then.
  neighbour->After(
      9, [local = guard([&](void*) { diary.push_back(neighbour ? "in time" : "late"); })] {});
  owner->After(9, [local = guard([&](void*) { neighbour->Destroy(); })] {});
  Step();
  Take();
  owner->Destroy();
  Step(2);
  EXPECT_THAT(Take(),
              testing::UnorderedElementsAre("owner destroyed", "neighbour destroyed", "in time"));
}

TEST_F(Engine, EndsTheRoutinesOfAComponentThatGoesBeforeItsCreationHook) {
  // The group starts inactive so that both components wait for their creation hooks. Activating it
  // runs early's hook, which gives late a pending call and destroys it before its own turn.
  Node& group = ActiveScene().AddChild("group", Vec3{0}, false);
  auto& early = group.Add<Witness<>>(diary, "early");
  auto& late = group.Add<Witness<>>(diary, "late");
  early.on["created"] = [&] {
    late.After(0.1f, [] { ADD_FAILURE() << "the call outlived its component"; });
    late.Destroy();
  };
  group.SetActive(true);
  // The call was due after 0.1 s, or 6 steps, so 10 steps would show it.
  Step(10);
}

TEST_F(Engine, PlaysAClipToItsEndOrRoundAndRoundUntilItIsHidden) {
  auto& animation = ActiveScene().AddChild("a").Add<Animation>();
  float value = -1;
  // Before the first key the value holds at 10. At 0.5 s it is halfway between the keys, and the
  // cubic ease gives 10 + 20 * 0.125 = 12.5.
  const auto pose = [&](float time) { value = Curve(time, {{0.25f, 10}, {0.75f, 30, Ease::In}}); };
  animation.AddClip("once", {.pose = pose});
  animation.AddClip("loop", {.loop = true, .pose = pose});
  animation.Play();
  EXPECT_EQ(value, 10);
  Step(30);
  EXPECT_NEAR(value, 12.5f, 0.01f);
  Step(31);
  EXPECT_TRUE(value == 30 && !animation.IsPlaying());

  animation.speed = 2;
  animation.Play("loop");
  // 45 steps at double speed are 1.5 s of clip time, which a one-second round folds back to 0.5 s,
  // so 12.5 again.
  Step(45);
  EXPECT_NEAR(value, 12.5f, 0.01f);
  animation.GetNode().SetActive(false);
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Engine, RunsARoutineToItsFirstWaitAndWakesItOnTime) {
  auto& a = Add("a");
  Step();
  Take();
  const RoutineHandle handle = a.StartRoutine(a.Await(a.Wait(0.1f)));
  // 0.1 s is 6 steps: five are too few, the sixth wakes the routine, and in the seventh it ends
  // and its caller resumes at once.
  Step(5);
  EXPECT_THAT(Take(), ElementsAre("a waits"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a woke"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a went on", "a returned"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Engine, EndsRoutinesThatAreStoppedHiddenOrOrphaned) {
  auto &stopped = Add("stopped"), &hidden = Add("hidden"), &caller = Add("caller");
  auto& callee = Add("callee");
  Step();
  stopped.StartRoutine(stopped.Wait(0.1f)).Stop();
  hidden.StartRoutine(hidden.Wait(0.1f));
  caller.StartRoutine(caller.Await(callee.Wait(0.1f)));
  // Hiding ends the routine for good; showing the node again in the same step does not revive it.
  hidden.GetNode().SetActive(false);
  hidden.GetNode().SetActive(true);
  // The awaited routine belongs to callee and ends with it, and the caller must then go on instead
  // of waiting forever.
  callee.Destroy();
  Take();
  Step(20);
  EXPECT_THAT(Take(), ElementsAre("callee destroyed", "caller returned"));
}

TEST_F(Engine, LogsAnExceptionAndGoesOn) {
  auto &faulty = Add("faulty"), &sound = Add("sound");
  int steps = 0;
  faulty.on["woke"] = [] { Ref<Node>()->Destroy(); };
  sound.on["step"] = [&] { ++steps; };
  faulty.StartRoutine(faulty.Await(faulty.Wait(0)));
  Step(3);
  EXPECT_THAT(errors, ElementsAre("an empty Ref was used"));
  EXPECT_EQ(steps, 3);
  // The exception leaves the inner routine and ends the outer one too, so the line after its
  // co_await is not reached.
  EXPECT_THAT(diary, testing::Not(testing::Contains("faulty returned")));
}

TEST_F(Engine, KeepsThePoseUnderAParentThatIsTurnedAndScaled) {
  Node& parent = ActiveScene().AddChild("parent", {0, 300, 0});
  parent.SetAngle(-180);
  // The zero z scale cannot be divided by, so the card's own z scale has to stay 1.
  parent.scale = {2, 2, 0};
  Node& card = ActiveScene().AddChild("card", {40, 100, 0});
  card.SetAngle(10);
  card.SetParentKeepingPose(parent);
  // The offset from the parent is (40, -200), turned by 180 degrees (-40, 200), and halved by the
  // scale (-20, 100). The angle is 10 - (-180) = 190.
  EXPECT_EQ(card.position, Vec3(-20, 100, 0));
  EXPECT_EQ(card.scale, Vec3(0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(card.Angle(), 190);
  card.Add<Collider>(Vec2{10, 10});
  // The collider keeps its world size of 10, as 2 * 0.5 = 1. A point 3 units off on both axes is
  // inside, and one 8 units off is outside even the turned corner.
  EXPECT_EQ(CastRay(Screen::Current().ToPixel({43, 103})).size(), 1u);
  EXPECT_EQ(CastRay(Screen::Current().ToPixel({48, 100})).size(), 0u);
}

TEST_F(Engine, ReportsOneMoveAStepAndOnlyOncePressedAndPastAFewUnits) {
  using enum InputEvent::Kind;
  auto& gestures = ActiveScene().AddChild("g").Add<Gestures>();
  gestures.onMove = [this](const Finger& f) {
    diary.push_back(std::to_string(int(f.totalMove.x)));
  };
  Input& input = Input::Current();
  // The first move comes before the press and the second travels just 2 units, so neither is
  // reported. Two moves in one step give one report, 130 - 100 = 30, and once the drag has begun
  // even a single unit counts.
  const std::vector<InputEvent> kSteps[] = {{{FingerMove, {50, 0}}},
                                            {{FingerDown, {100, 0}}},
                                            {{FingerMove, {102, 0}}},
                                            {{FingerMove, {120, 0}}, {FingerMove, {130, 0}}},
                                            {{FingerMove, {131, 0}}}};
  for (const auto& events : kSteps) {
    for (const InputEvent& event : events) input.Push(event);
    Step();
  }
  EXPECT_THAT(diary, ElementsAre("30", "31"));
}

}  // namespace
}  // namespace engine
