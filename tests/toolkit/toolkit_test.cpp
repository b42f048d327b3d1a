/*
 * Checks line breaking on its own, then drives widgets in a bare runtime with made-up fonts,
 * synthetic finger events and counted frames. The fixture builds sprites that note their clicks,
 * turns positions measured from the middle of the screen into pixels for the input queue, and
 * steps one frame after each event. A test then reads its result from the click list, node
 * positions, label text or the draw list. Tests of layout and motion step the runtime before they
 * look, while those of label sizes and draw lists read at once.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/scenes.h"
#include "support/bare_runtime.h"
#include "toolkit/build.h"
#include "toolkit/button.h"
#include "toolkit/line_breaking.h"
#include "toolkit/placement.h"
#include "toolkit/scroll_view.h"
#include "toolkit/stage.h"
#include "toolkit/text_field.h"

namespace toolkit {
namespace {

using enum engine::InputEvent::Kind;
using testing::ElementsAre;

/// Every character is a square without ink.
class SquareFonts final : public engine::Fonts {
  // The advance counts in font sizes: one character in a label of size 20 is 20 wide, so expected
  // widths can be worked out by hand.
  float Advance(engine::Font, char32_t) override { return 1; }
  engine::Glyph Rasterise(engine::Font, char32_t, int, int) override { return {}; }
  void BeginFrame() override {}
};

class Toolkit : public testing::Test, public support::BareRuntime {
 protected:
  Toolkit() {
    // The fonts are registered before Install runs, so nothing set up there can ask for fonts that
    // are not yet provided.
    runtime.Provide<engine::Fonts>(std::make_shared<SquareFonts>());
    Install();
  }

  /// An invisible widget that notes its clicks.
  Sprite& AddTarget(engine::Node& parent, const std::string& name, int depth, Vec2 at = {0, 0}) {
    Sprite& sprite = AddSprite(parent, name, {.at = at, .size = {100, 100}, .depth = depth});
    sprite.FitCollider();
    // The handler copies the name, since the reference may be to a temporary such as
    // std::to_string(i) that is gone before the click.
    EventListener::Of(sprite.GetNode()).onClick = [this, name] { clicks.push_back(name); };
    return sprite;
  }
  void Finger(engine::InputEvent::Kind kind, Vec2 at, float amount = 0) {
    // One step per event puts down, move and up in separate frames, so a drag has a course over
    // time. The amount matters for the wheel.
    engine::Input::Current().Push({kind, engine::Screen::Current().ToPixel(at), amount});
    Step();
  }
  void Tap(Vec2 at) {
    Finger(FingerDown, at);
    Finger(FingerUp, at);
  }

  // Initialised after the BareRuntime base, whose runtime must exist by then, but before the
  // constructor body runs.
  engine::Node& root = engine::ActiveScene();
  std::vector<std::string> clicks;
};

TEST(LineBreaking, FollowsTheJapaneseRulesAndKeepsWordsWhole) {
  // Four characters fit on a line. In the second case a plain cut would start a line with 。, so え
  // goes down with it; in the third 「 may not end a line; in the fourth the small ょ may not begin
  // one, so し moves too. A space at a break vanishes, a word longer than the line is cut, and a
  // final newline opens one more, empty line.
  const std::pair<const char*, const char*> kCases[] = {
      {"あいうえおか", "あいうえ|おか"},
      {"あいうえ。お", "あいう|え。お"},
      {"あいう「え」", "あいう|「え」"},
      {"あいうしょう", "あいう|しょう"},
      {"ab cde", "ab|cde"},
      {"abcdefg", "abcd|efg"},
      {"あいうえ\n\nお\n", "あいうえ||お|"},
  };
  for (const auto& [text, expected] : kCases) {
    std::string joined;
    for (const auto& line : BreakLines(base::DecodeUtf8(text), 4, [](char32_t) { return 1.f; })) {
      joined += "|" + base::EncodeUtf8(line);
    }
    // Each line was joined with a bar in front, so the first bar is dropped. With no lines at all
    // substr(1) would throw.
    EXPECT_EQ(joined.substr(1), expected);
  }
}

TEST_F(Toolkit, KnowsALabelsSizeRightAfterAChange) {
  Label& label =
      AddLabel(root, "l", {.text = "花", .size = {60, 0}, .fontSize = 20, .lineSpacing = 1.5f});
  EXPECT_EQ(label.TextSize(), Vec2(20, 20));
  label.text = "花見で一杯";
  // Three characters of 20 fit into 60, so five make two lines: 30 from the first line to the
  // second and 20 for the last give 50.
  EXPECT_EQ(label.TextSize(), Vec2(60, 50));
  label.overflow = Label::Overflow::Shrink;
  label.height = 20;
  // At size 12 the five characters take exactly 60 and stay on one line. At 13 they would wrap,
  // and two lines need 19.5 + 13 = 32.5, more than the height of 20.
  EXPECT_EQ(label.TextSize(), Vec2(60, 12));
}

TEST_F(Toolkit, TouchesByCameraThenPanelThenDepthThenAge) {
  engine::Node& overlay = root.AddChild("overlay");
  overlay.layer = engine::Layer::Overlay;
  overlay.Add<engine::Camera>(engine::Layer::Overlay, 1);
  // The braces evaluate from left to right, so "old" is created before "young" below. The two
  // share a depth, and the later one is touched first.
  const std::vector<Sprite*> frontToBack = {
      &AddTarget(overlay, "camera", -5), &AddTarget(AddPanel(root, "p", 1).GetNode(), "panel", -5),
      &AddTarget(root, "deep", 9), &AddTarget(root, "old", 0)};
  Sprite& young = AddTarget(root, "young", 0);
  // This target spans the origin, but its panel shows just the heights 35 to 55, so a tap at the
  // origin must pass it by despite the panel's depth of 9.
  AddTarget(AddPanel(root, "c", 9, {0, 45}, {100, 20}).GetNode(), "clipped", 0);
  for (Sprite* sprite : {frontToBack[0], frontToBack[1], frontToBack[2], &young, frontToBack[3]}) {
    Tap({0, 0});
    // Removing the target that should have been hit uncovers the next one for the following tap.
    sprite->GetNode().Destroy();
  }
  EXPECT_THAT(clicks, ElementsAre("camera", "panel", "deep", "young", "old"));
}

TEST_F(Toolkit, ClicksOnlyWhatStaysUnderAQuietFinger) {
  Sprite& button = AddTarget(root, "button", 0);
  std::vector<bool> presses;
  EventListener::Of(button.GetNode()).onPress = [&](bool pressed) { presses.push_back(pressed); };
  Finger(FingerDown, {0, 0});
  Finger(FingerMove, {300, 0});
  Finger(FingerUp, {300, 0});
  // Leaving the button releases it, and the final up adds no further event.
  EXPECT_THAT(presses, ElementsAre(true, false));

  Finger(FingerDown, {0, 0});
  // The cover appears between down and up, so the finger is lifted over another widget than it
  // pressed and neither may click. The empty list below also covers the first gesture.
  const engine::Ref cover(AddTarget(root, "cover", 1));
  Finger(FingerUp, {0, 0});
  EXPECT_THAT(clicks, testing::IsEmpty());

  // This replaces the handler from AddTarget, so "cover" is not noted. The node destroys itself
  // from within its own click, and the second tap reaches the button.
  EventListener::Of(cover->GetNode()).onClick = [cover] { cover->GetNode().Destroy(); };
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(Toolkit, ScrollsWithMomentumAndComesToRestWithinItsContent) {
  engine::Node& list = AddPanel(root, "list", 1, {0, 0}, {100, 300}).GetNode();
  auto& view = list.Add<ScrollView>();
  auto& grid = list.Add<Grid>();
  grid.cellHeight = 100;
  for (int i = 0; i < 10; ++i) AddTarget(list, std::to_string(i), 0).GetNode().Add<DragScroll>();
  // The targets were all created at the same spot. The grid spreads them first, so that
  // ResetPosition lines the list up with rows in their final places.
  grid.Reposition();
  view.ResetPosition();
  Tap({0, 140});

  Finger(FingerDown, {0, -100});
  // Five moves of 40 drag the list by 200, while its 1000 of rows in a window of 300 leave 700 to
  // scroll. Momentum must cover the rest.
  for (int y = -60; y <= 100; y += 40) Finger(FingerMove, {0, y});
  Finger(FingerUp, {0, 100});
  Step(300);
  // At rest the last row, 100 high, is centred at -100 and so ends flush with the window's lower
  // edge at -150.
  EXPECT_NEAR(list.Find("9")->WorldPosition().y, -100, 0.01f);
  Finger(Wheel, {0, 0}, 1);
  // Row 9 lay under this point until the wheel turned the list back; now row 8 does. The drag
  // itself has clicked nothing.
  Tap({0, -120});
  EXPECT_THAT(clicks, ElementsAre("0", "8"));
}

TEST_F(Toolkit, SpringsBackWhenTheRowUnderTheFingerHasGone) {
  engine::Node& list = AddPanel(root, "list", 1, {0, 0}, {100, 300}).GetNode();
  AddSprite(list, "sheet", {.at = {0, -300}, .size = {100, 900}});
  list.Add<ScrollView>();
  engine::Node& row = AddTarget(list, "row", 0).GetNode().Add<DragScroll>().GetNode();
  Finger(FingerDown, {0, 0});
  Finger(FingerMove, {0, -80});
  // The sheet's top already meets the window's top at 150, so this pulls the list past its end.
  EXPECT_LT(list.position.y, -20);
  // The row that received the press is gone before the finger is lifted, so the spring must not
  // depend on that row hearing the release.
  row.Destroy();
  Step();
  Finger(FingerUp, {0, -80});
  Step(300);
  EXPECT_NEAR(list.position.y, 0, 0.01f);
}

TEST_F(Toolkit, KeepsAListWhereItWasWhileHiddenAndLetsGoOfAFingerThatHeldIt) {
  engine::Node& holder = root.AddChild("holder");
  engine::Node& list = AddPanel(holder, "list", 1, {0, 0}, {100, 300}).GetNode();
  auto& view = list.Add<ScrollView>();
  engine::Node& row = AddTarget(list, "row", 0).GetNode().Add<DragScroll>().GetNode();
  const auto hideAndShow = [&] {
    holder.SetActive(false);
    Step();
    holder.SetActive(true);
    // The long run gives any unwanted snapping or drifting time to show.
    Step(300);
  };
  // A short row in the middle of the window, which nothing has dragged.
  hideAndShow();
  EXPECT_EQ(row.WorldPosition().y, 0);

  // A long sheet, scrolled half way.
  AddSprite(list, "sheet", {.at = {0, -300}, .size = {100, 900}});
  view.SetProgress(0.5f);
  const float halfWay = list.position.y;
  // The sheet of 900 in a window of 300 leaves 600 to scroll, so half of it is well beyond this
  // bound.
  EXPECT_GT(halfWay, 100);
  hideAndShow();
  EXPECT_EQ(list.position.y, halfWay);

  // Pulled past its top and hidden under the finger: it springs back once it shows again.
  view.ResetPosition();
  Finger(FingerDown, {0, 0});
  Finger(FingerMove, {0, -80});
  EXPECT_LT(list.position.y, -20);
  holder.SetActive(false);
  // The release comes while the list is hidden, so the list cannot count on seeing it.
  Finger(FingerUp, {0, -80});
  holder.SetActive(true);
  Step(300);
  EXPECT_NEAR(list.position.y, 0, 0.01f);
}

TEST_F(Toolkit, ClicksNothingOfTheNextSceneWithAFingerThatWentDownInTheLast) {
  engine::RegisterScene("Next", [this](engine::Node& scene) { AddTarget(scene, "new", 0); });
  AddTarget(root, "old", 0);
  Finger(FingerDown, {0, 0});
  engine::LoadScene("Next");
  // The new scene now has a target under the finger that is still down. Its release must not count
  // as a click there, though a complete tap afterwards does.
  Step();
  Finger(FingerUp, {0, 0});
  EXPECT_THAT(clicks, testing::IsEmpty());
  Tap({0, 0});
  EXPECT_THAT(clicks, ElementsAre("new"));
}

TEST_F(Toolkit, AnchorsToACornerAndDragsAlongTheFreeAxis) {
  engine::Node& corner = root.AddChild("corner").Add<Anchor>(Pivot::TopLeft).GetNode();
  corner.scale = Vec3{2};
  engine::Node& slider = AddTarget(corner, "slider", 0, {100, -100}).GetNode();
  slider.Add<Draggable>().follow = {0, 1};
  Step();
  // The corner lies at (-320, 568) and doubles its children's offsets, so the slider stands at
  // (-320 + 200, 568 - 200).
  Finger(FingerDown, {-120, 368});
  Finger(FingerMove, {0, 300});
  // Only y follows the finger. The 68 units on the screen are 34 in the scaled parent, so the drag
  // has to convert between the two.
  EXPECT_EQ(slider.WorldPosition(), Vec3(-120, 300, 0));
}

TEST_F(Toolkit, ShowsACompositionButKeepsOnlyWhatIsCommittedAndFits) {
  Label& label = AddLabel(root, "label", {});
  auto& field = AddTarget(root, "field", 0).GetNode().Add<TextField>(label);
  field.characterLimit = 3;
  Tap({0, 0});
  // One field goes through the rows in order, each building on the last. A composition replaces
  // the one before it and may exceed the limit of three, but committed text loses its newline and
  // whatever does not fit. Back drops the pending ざけ and leaves 花見.
  const std::pair<engine::InputEvent, const char*> kCases[] = {
      {{.kind = Composition, .text = "は"}, "は"},
      {{.kind = Composition, .text = "はな"}, "はな"},
      {{.kind = Text, .text = "花"}, "花"},
      {{.kind = Text, .text = "見\nで一杯"}, "花見で"},
      {{.kind = Backspace}, "花見"},
      {{.kind = Composition, .text = "ざけ"}, "花見ざけ"},
      {{.kind = Back}, "花見"},
  };
  for (const auto& [event, shown] : kCases) {
    engine::Input::Current().Push(event);
    Step();
    EXPECT_EQ(label.text, shown);
  }
  // The field used up the Back event to end its input, so the scene must not see it as well.
  EXPECT_FALSE(TextField::Focused() || engine::Input::Current().WasBackReleased(root));
}

TEST_F(Toolkit, CutsTheLastTileAndTheUnfilledPartInsteadOfSqueezingThem) {
  Sprite& sprite = AddSprite(root, "s", {.atlas = "Game", .sprite = "card_1_1"});
  // Of each quad: its width on the screen, and the width of the texture that it shows.
  const auto widths = [] {
    engine::DrawList drawn;
    BuildDrawList(drawn);
    std::vector<Vec2> quads;
    const std::vector<engine::Vertex>& v = drawn.begin()->vertices;
    // A quad has four vertices, and its first two differ in x. Taking the first batch requires
    // that something was drawn.
    for (size_t i = 0; i < v.size(); i += 4) {
      quads.emplace_back(v[i + 1].position.x - v[i].position.x, v[i + 1].uv.x - v[i].uv.x);
    }
    return quads;
  };
  const Vec2 whole = widths().at(0);
  const auto share = [whole](float part) {
    return testing::Truly([=](Vec2 quad) {
      // Both ratios must agree: a squeezed tile would be half as wide yet still show the whole
      // texture.
      return std::abs(quad.x / whole.x - part) < 0.02f && std::abs(quad.y / whole.y - part) < 0.02f;
    });
  };
  sprite.type = Sprite::Type::Filled;
  sprite.fillAmount = 0.25f;
  EXPECT_THAT(widths(), ElementsAre(share(0.25f)));
  sprite.type = Sprite::Type::Tiled;
  // One and a half widths make one whole tile and one cut in half.
  sprite.width += sprite.width / 2;
  EXPECT_THAT(widths(), ElementsAre(share(1), share(0.5f)));
}

TEST_F(Toolkit, FadesAListOnlyTowardsTheEdgesThatHideSomething) {
  engine::Node& list = AddPanel(root, "list", 1, {0, 0}, {100, 300}).GetNode();
  auto& view = list.Add<ScrollView>();
  AddSprite(list, "sheet", {.atlas = "Game", .sprite = "card_1_1", .size = {100, 900}});
  // The opacity at each height where the sheet is cut, from the top of the window to its bottom.
  const auto profileAt = [&](float progress) {
    view.SetProgress(progress);
    engine::DrawList drawn;
    BuildDrawList(drawn);
    std::map<int, int, std::greater<>> profile;
    for (const engine::Vertex& vertex : drawn.begin()->vertices) {
      // Turns pixels counted down from the top into heights above the middle of the screen. The
      // window reaches from 150 to -150, and vertices outside it are skipped.
      const int y = std::lround(568 - vertex.position.y);
      if (std::abs(y) <= 150) profile[y] = vertex.a;
    }
    return profile;
  };
  using testing::Pair;
  EXPECT_THAT(profileAt(0), ElementsAre(Pair(150, 255), Pair(-122, 255), Pair(-150, 0)));
  // With content hidden at both ends, the opacity falls to 0 over the outer 28 units on each side,
  // from 122 to 150.
  EXPECT_THAT(profileAt(0.5f),
              ElementsAre(Pair(150, 0), Pair(122, 255), Pair(-122, 255), Pair(-150, 0)));
  EXPECT_THAT(profileAt(1), ElementsAre(Pair(150, 0), Pair(122, 255), Pair(-150, 255)));
}

TEST_F(Toolkit, DrawsAShrunkenCardFromAHalvedCopyAndBatchesWhatDoesNotOverlap) {
  for (const float x : {-200.f, 200.f}) {
    AddSprite(root, "card", {.atlas = "Game", .sprite = "card_1_1", .at = {x, 0}}).GetNode().scale =
        Vec3{0.6f};
    AddSprite(root, "text", {.atlas = "UI", .sprite = "txt_kakunin", .at = {x, 0}});
  }
  engine::DrawList first, second;
  BuildDrawList(first);
  BuildDrawList(second);
  // The four sprites were added as card, text, card, text. Neither card touches the other's text,
  // so the cards can share one batch and the texts another.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first.begin()->level, 2);
  EXPECT_TRUE(first == second);
  root.Find("card")->position.x += 1;
  BuildDrawList(second);
  EXPECT_FALSE(first == second);
}

}  // namespace
}  // namespace toolkit
