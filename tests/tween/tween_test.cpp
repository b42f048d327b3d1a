/*
 * Runs tweens, bar slides and sprite animations frame by frame and compares positions, colours and
 * event order with values worked out by hand. The fixture owns one node; Slide puts a linear move
 * on it, Trace samples its x after each frame, and Note yields handlers that append a letter to a
 * shared string, so the string records which events ran and in what order. Adding a tween to a
 * node that has one reuses it, which is why handlers from an earlier call can still run. A second
 * is sixty frames.
 */
#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "engine/screen.h"
#include "support/bare_runtime.h"
#include "tween/outside_tween.h"
#include "tween/sprite_animations.h"

namespace tween {
namespace {

using engine::kFrameTime;
using engine::Vec3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct Gauge final : engine::Object {
  float level = 0;
  int count = 0;
  engine::Color tint;
};

// Tween looks up its member names here. The fields are bound to the live gauge, so the list is of
// use only while the gauge exists.
std::vector<Member> TweenMembers(Gauge& gauge) {
  return {Member::Field("level", gauge.level), Member::Field("count", gauge.count),
          Member::Field("tint", gauge.tint)};
}

class TweenTest : public testing::Test, protected support::BareRuntime {
 protected:
  /// Moves x linearly from where it is to 100.
  MyTween& Slide(float duration, float delay = 0, MyTween::Loop loop = MyTween::ONCE) {
    return MyTween::Add(node, duration, delay, loop).Move({100, 0, 0}, EaseLiner);
  }
  std::vector<float> Trace(int steps) {
    std::vector<float> xs;
    for (; steps > 0; --steps) {
      // The step precedes the reading, so the first entry is the place after one frame, not the
      // starting point.
      Step();
      xs.push_back(node.position.x);
    }
    return xs;
  }
  Event::Handler Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  engine::Node& node = engine::ActiveScene().AddChild("Node");
  std::string notes;
};

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
  const struct {
    Easing easing;
    float v, expected;
  } cases[] = {
      {EaseLiner, 1.5f, 1000},       {EaseExpoOut, 1, 999.0234375f},
      {EaseExpoIn, 0, 0.9765625f},   {EaseBackIn, 0.42f, -100.004f},
      {EaseBounceOut, 0.2f, 302.5f}, {EaseBounceOut, 0.5f, 765.625f},
      {EaseBounceOut, 0.8f, 940},    {EaseBounceOut, 1, 1000},
      {EaseOutCirc, 0.4f, 800},      {EaseOutSine, 1 / 3.f, 500},
  };
  for (const auto& each : cases) EXPECT_NEAR(each.easing(0, 1000, each.v), each.expected, 0.002f);
}

TEST_F(TweenTest, EachLoopModeFollowsItsTimeline) {
  const struct {
    float frames, delayFrames;
    MyTween::Loop loop;
    std::vector<float> xs;
    std::string notes;
  } cases[] = {
      {2.5f, 0, MyTween::ONCE, {40, 80, 100, 100}, "suuuf"},
      {0, 0, MyTween::ONCE, {100, 100}, "suf"},
      // What the delay overshoots counts towards the pass.
      {2.5f, 1.5f, MyTween::ONCE, {0, 0, 60, 100}, "suuf"},
      {2.5f, 0, MyTween::PING_PONG, {40, 80, 100, 60, 20, 0, 0}, "suuuuuuf"},
      {2.5f, 0, MyTween::LOOP, {40, 80, 100, 40, 80}, "suuuuu"},
  };
  for (const auto& each : cases) {
    notes = "";
    node.position.x = 0;
    MyTween& tween = Slide(each.frames * kFrameTime, each.delayFrames * kFrameTime, each.loop);
    tween.OnStart += Note('s');
    tween.OnUpdate += Note('u');
    tween.OnFinish += Note('f');
    EXPECT_THAT(Trace(std::ssize(each.xs)), Pointwise(FloatNear(1e-3f), each.xs));
    EXPECT_EQ(notes, each.notes);
  }
}

TEST_F(TweenTest, LoopsWaitBetweenPassesAndInactiveNodesRest) {
  Slide(1.25f * kFrameTime, 0, MyTween::LOOP).SetLoopDelay(2 * kFrameTime);
  // The pass ends in the second frame, two frames of waiting hold 100, and the fifth begins again
  // at 80.
  EXPECT_THAT(Trace(5), Pointwise(FloatNear(1e-3f), {80, 100, 100, 100, 80}));
  node.SetActive(false);
  EXPECT_THAT(Trace(1), Pointwise(FloatNear(1e-3f), {80}));
}

TEST_F(TweenTest, AddKeepsHandlersWhichClearDropsAndStopRuns) {
  Slide(1).OnFinish += Note('a');
  Step();
  // This shortens the running tween instead of adding another, so the handler for 'a' is still
  // there and runs before 'b'.
  MyTween& tween = Slide(0.1f);
  const Event::Ticket withdrawn = tween.OnFinish += Note('x');
  tween.OnFinish += Note('b');
  tween.OnFinish -= withdrawn;
  Step(20);
  EXPECT_EQ(notes, "ab");

  Slide(1).OnFinish += Note('y');
  // Clear takes away the handler for 'y' but lets the tween run on.
  tween.Clear();
  EXPECT_TRUE(tween.IsEnabled());
  Slide(1, 5).OnStart += Note('s');
  tween.OnFinish += Note('c');
  // Stop runs the finish handler at once. The delay of five seconds has not passed, so 's' stays
  // pending and runs with the next Slide, whereas 'c' is not repeated.
  tween.Stop();
  EXPECT_EQ(notes, "abc");
  Slide(1);
  Step();
  EXPECT_EQ(notes, "abcs");
}

TEST_F(TweenTest, AFinishHandlerCanStartTheNextTweenOrDestroyTheNode) {
  const engine::Ref<engine::Node> watched = node;
  Slide(0.1f).OnFinish += [this] {
    // Restarts the same tween from inside its own finish event. The second finish then destroys
    // the node that owns the tween, after which only the watching Ref may be asked.
    MyTween::Move(node, {100, 1000, 0}, 0.1f).OnFinish += [this] {
      EXPECT_EQ(node.position, Vec3(100, 999.0234375f, 0));
      node.Destroy();
    };
  };
  Step(20);
  EXPECT_FALSE(watched);
}

TEST_F(TweenTest, RotationTakesTheLongWayFromAWrappedAngle) {
  // The angle reads back as 350, so turning to 10 runs down through 180, which is reached half
  // way, after 30 of 60 frames.
  node.SetAngle(-10);
  MyTween::Add(node, 1).Rotate(10, EaseLiner);
  Step(30);
  EXPECT_NEAR(node.Angle(), 180, 0.01f);
}

TEST_F(TweenTest, DrivesMembersByName) {
  auto gauge = std::make_unique<Gauge>();
  MyTween& tween = MyTween::Add(node, 1);
  const auto fails = [](const char* text) {
    return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(text));
  };
  EXPECT_THAT([&] { tween.Tween(*gauge, "mass", 1); }, fails("MyTween Error: mass not found"));
  EXPECT_THAT([&] { tween.Tween(*gauge, "tint", 1); },
              fails("MyTween Error: start=Color not same type end=Int32"));
  // A rejected member must not leave the tween running.
  EXPECT_FALSE(tween.IsEnabled());

  // 10.5 rounds to the even 10.
  tween.Tween(*gauge, "level", 20)
      .Tween(*gauge, "count", 10.5)
      .Tween(*gauge, "tint", engine::kBlack);
  Step(57);
  EXPECT_NEAR(gauge->level, 19, 1e-3f);
  // After 57 of 60 frames the count stands at 9.5 of 10 and shows 9. Had 10.5 been rounded up to
  // 11, it would stand at 10.45 and show 10.
  EXPECT_EQ(gauge->count, 9);
  EXPECT_NEAR(gauge->tint.g, 0.05f, 1e-3f);
  // The tween has three frames left when its target dies, and the steps that follow must not write
  // to it.
  gauge.reset();
  Step(10);
  EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(TweenTest, ABarSlidesBetweenItsPlaceAndTheEdge) {
  engine::Screen::Current().rootHeight = 1137;
  node.position = {30, -400, 0};
  auto& bar = node.Add<OutsideTween>();
  Step();
  // Half of 1137 plus 50 puts the bar at -618.5; the odd height shows that the half is not cut
  // off. Being outside already, it has no tween to return.
  EXPECT_EQ(node.position, Vec3(30, -618.5f, 0));
  EXPECT_EQ(bar.SetOutside(true), nullptr);

  bar.SetOutside(false)->OnFinish += Note('x');
  Step(6);
  EXPECT_NEAR(node.position.y, -407, 1);
  // The bar turns round before it has arrived, so the handler for 'x' must be dropped rather than
  // run at the end of the way out.
  bar.SetOutside(true)->OnFinish += Note('o');
  Step(13);
  EXPECT_EQ(notes, "o");
  bar.SetOutsideNoneTween(false);
  EXPECT_EQ(node.position, Vec3(30, -400, 0));
}

TEST_F(TweenTest, ABarMovedBeforeItStartsKnowsItsPlace) {
  node.position = {30, 400, 0};
  // SetOutside comes before the first frame, so the bar has to note 400 as its place before it
  // moves itself outside.
  node.Add<OutsideTween>(OutsideTween::OUTSIDE_TOP).SetOutside(false);
  Step();
  EXPECT_GT(node.position.y, 500);
  Step(13);
  EXPECT_NEAR(node.position.y, 400, 0.5f);
}

TEST_F(TweenTest, FrameAnimationsShowTheFramesThatExist) {
  auto atlas = std::make_shared<engine::Atlas>();
  // The gap at a_002 plays as a frame with the sprite disabled, and "other" lacks the prefix and
  // does not appear.
  atlas->sprites = {{"a_000", {}}, {"a_001", {}}, {"a_003", {}}, {"other", {}}};
  auto& sprite = node.Add<toolkit::Sprite>();
  auto& animation = node.Add<MySpriteAnimetion>();
  animation.SetSprite(atlas, "a");
  animation.onFinish = Note('f');
  const auto play = [&](bool reverse, bool hiSpeed) {
    std::vector<std::string> shown;
    for (animation.StartAnimetion(reverse, hiSpeed, 2); animation.IsPlaying(); Step(2)) {
      shown.push_back(sprite.IsEnabled() ? sprite.SpriteName() : "");
    }
    return shown;
  };
  EXPECT_THAT(play(false, false), ElementsAre("a_000", "a_001", "", "a_003"));
  // At high speed each sample moves on by two indices, from 3 to 1, and so skips the gap.
  EXPECT_THAT(play(true, true), ElementsAre("a_003", "a_001"));
  EXPECT_EQ(notes, "ff");
  EXPECT_EQ(node.scale.x, 2);
  EXPECT_FALSE(sprite.IsEnabled());
}

TEST_F(TweenTest, ANewMarkBlinksEverySecond) {
  const auto& sprite = node.Add<toolkit::Sprite>();
  node.Add<NewAnimetion>();
  Step(55);
  EXPECT_GT(sprite.color.a, 0.99f);
  // Frame 62 lies just past the full second, where the mark has dropped from nearly opaque to
  // faint.
  Step(7);
  EXPECT_LT(sprite.color.a, 0.25f);
}

}  // namespace
}  // namespace tween
