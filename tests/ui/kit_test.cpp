/*
 * Plays the shared interface parts inside a running game on an empty scene: sprites, buttons,
 * dialogs, scrolling lists and the cell grid. Tests create a part under the root, act on it
 * through the game's taps, drags and waits, then compare sprite names, depths, opacities and
 * positions, with the clicks counter showing which actions ran. A button or dialog locks itself
 * once its action has run, so a test that taps again must unlock it or set a new action first,
 * unless the lock is what it checks.
 */
#include <gmock/gmock.h>

#include "support/empty_scene.h"
#include "tween/my_tween.h"
#include "ui/common_zorv_dialog.h"
#include "ui/my_grid.h"
#include "ui/scroll_list.h"
#include "ui/theme.h"

namespace ui {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class List final : public BaseScrollViewer {
 public:
  void Fill(int count) {
    Init(10);
    for (int i = 0; i < count; ++i) {
      engine::Node& row = scrollView->GetNode().AddChild(fmt::format("Row{}", i));
      row.Add<BaseScrollContainer>().Init(nullptr);
      AddBody(row, "Text", {.text = fmt::format("行 {}", i)});
    }
    // Comes last, so that the list is lined up with all its rows in place.
    ResetPositionWithScroll();
  }
  float RowY(int i) const {
    // A world position includes the scrolling. Find must succeed, so i has to be below the count
    // given to Fill.
    return scrollView->GetNode().Find(fmt::format("Row{}", i))->WorldPosition().y;
  }
};

class KitTest : public support::EmptyScene {
 protected:
  static CommonZorvButton& NewButton(CommonZorvButton::ImageIndex caption, Vec3 at = {}) {
    auto& button = CommonZorvButton::CreateObject(Root());
    button.Init();
    button.SetLabel(caption);
    button.GetNode().position = at;
    return button;
  }

  int clicks = 0;
};

TEST_F(KitTest, ASpriteKeepsItsAtlasAndScaleAndASetterEndsItsFade) {
  auto& sprite = CommonZorvSprite::CreateObject(Root());
  sprite.Init("UI", "dialog");
  sprite.GetNode().scale = Vec3{0.5f};
  sprite.SetImage("", true);
  EXPECT_FALSE(sprite.isSetAtlas());
  sprite.SetImage("bar01", true);
  // No atlas is named here, so the height of 40 can only come from the "UI" atlas given to Init.
  EXPECT_EQ(sprite.height(), 40);
  EXPECT_EQ(sprite.GetNode().scale.x, 0.5f);

  sprite.Fade(0.5f, 0, 1);
  sprite.GetNode().Get<tween::MyTween>()->OnFinish += [this] { ++clicks; };
  game->Wait(0.5f);
  // Half of a one-second fade from 0 to 0.5.
  EXPECT_NEAR(sprite.GetColor().a, 0.25f, 0.01f);
  sprite.SetAlpha(0.9f);
  // Waits past the time at which the fade would have ended. The setter has stopped it, so the
  // opacity stays put and the finish handler does not run.
  game->Wait(1);
  EXPECT_EQ(sprite.GetColor().a, 0.9f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(KitTest, TheAtlasHasEveryCaptionAndBackground) {
  auto& button = NewButton(CommonZorvButton::OK);
  // Both loops count through the enum values from 0 to the last one, so a value added behind
  // ROUND_12 or BG_6 needs a new bound here.
  for (int i = 0; i <= CommonZorvButton::ROUND_12; ++i) {
    button.SetLabel(static_cast<CommonZorvButton::ImageIndex>(i));
    EXPECT_LE(button.textSp->width(), 234) << button.textSp->GetSpName();
  }
  for (int i = 0; i <= CommonZorvButton::BG_6; ++i) {
    button.SetBgImage(static_cast<CommonZorvButton::BgIndex>(i));
    // The tap locks the button, so it is unlocked again for the next background.
    button.SetClickActionEnable(true);
    game->Tap({0, 0});
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(KitTest, AButtonActsOnceUntilItIsUnlocked) {
  auto& button = NewButton(CommonZorvButton::OK);
  button.seType = app::SoundManager::CANCEL;
  // The argument travels as std::any and comes back as an int; a cast to another type would throw.
  button.SetClickAction([this](const std::any& by) { clicks += std::any_cast<int>(by); }, 10);
  game->Tap({0, 0});
  game->Tap({0, 0});
  EXPECT_EQ(clicks, 10);
  // The second tap is ignored and makes no sound, yet the background stays the same: a lock from a
  // click does not show.
  EXPECT_THAT(TakeOutputs(), ElementsAre("se_cancel01"));
  EXPECT_EQ(button.bgSp->GetSpName(), "buttun_0");

  button.SetClickAction([this] { ++clicks; });
  game->Tap({0, 0});
  EXPECT_EQ(clicks, 11);

  button.SetClickActionEnableWithViewUpdate(false);
  EXPECT_EQ(button.bgSp->GetSpName(), "buttun_1");
  button.GetNode().SetActive(false);
  button.GetNode().SetActive(true);
  // Showing the button again restores the normal picture, even though it was disabled before.
  EXPECT_EQ(button.bgSp->GetSpName(), "buttun_0");
  // Swaps the two pictures, so that enabling the button now shows buttun_1.
  button.ReverseButtonImage();
  button.SetClickActionEnableWithViewUpdate(true);
  EXPECT_EQ(button.bgSp->GetSpName(), "buttun_1");
}

TEST_F(KitTest, ADialogLayersFadesAndShieldsItsItems) {
  AddSceneFrame(Root(), {.background = "felt"});
  auto& dialog = CommonZorvDialog::CreateObject(Root());
  dialog.Init(true);
  dialog.SetMessage("この内容で\nよろしいですか？");
  auto& yes = NewButton(CommonZorvButton::HAI, {126, -120, 0});
  auto& no = NewButton(CommonZorvButton::IIE, {-126, -120, 0});
  auto& behind = NewButton(CommonZorvButton::OK, {0, 400, 0});
  dialog.AddButton("yes", yes);
  dialog.AddButton("no", no);
  // The name is taken, so this call changes nothing: the first button stays and the rejected one
  // keeps its parent.
  dialog.AddButton("no", behind);
  EXPECT_EQ(dialog.GetButton("no"), &no);
  EXPECT_EQ(behind.GetNode().Parent(), &Root());
  // Each button takes two depths, background below caption, in the order of adding. "yes" ends at
  // 13, "no" starts at 14, and 16 is left for whatever comes next.
  EXPECT_EQ(dialog.SetDepth(10), 16);
  EXPECT_EQ(yes.textSp->GetDepth(), 13);
  EXPECT_EQ(no.bgSp->GetDepth(), 14);
  Shot("kit_dialog");

  no.GetNode().SetActive(false);
  dialog.SetAlpha(0);
  dialog.Fade(1, 0.3f);
  // The hidden button is passed over and keeps its opacity, while the visible one starts from 0.
  EXPECT_EQ(no.bgSp->GetColor().a, 1);
  EXPECT_EQ(yes.textSp->GetColor().a, 0);
  game->Wait(0.4f);
  // The background stops at 0.8 although the fade goes to 1, so what lies behind still shows
  // through.
  EXPECT_EQ(dialog.bgSp->GetColor().a, 0.8f);
  EXPECT_EQ(yes.textSp->GetColor().a, 1);

  behind.SetClickAction([this] { clicks += 10; });
  dialog.SetClickAction([this] { ++clicks; });
  game->Tap({0, 400});
  // The dialog takes the first tap although a button lies at that point. Its action has then been
  // used up, so the second tap goes through to the button.
  EXPECT_EQ(clicks, 1);
  game->Tap({0, 400});
  EXPECT_EQ(clicks, 11);

  dialog.SetSize(640, 760, true);
  EXPECT_EQ(dialog.GetLabel("CND_DEFAULT")->textLabel->Box().Size(), Vec2(580, 710));
  EXPECT_EQ(dialog.GetNode().Get<engine::Collider>()->size, Vec2(680, 800));
}

TEST_F(KitTest, ALongListScrollsByItsRowsAndByItsBar) {
  AddSceneFrame(Root());
  auto& list = Root().AddChild("List").Add<List>();
  list.Fill(20);
  EXPECT_EQ(list.SetDepth(0), 4);
  game->Step();
  EXPECT_EQ(list.RowY(0), 245);
  game->Drag({0, -100}, {0, 100});
  game->Wait(2);
  // The drag of 200 alone would bring the row from 245 to 445; momentum carries it further.
  EXPECT_GT(list.RowY(0), 445);
  Shot("kit_list");
  game->Tap({285, -265});
  // Touching the lower end of the bar jumps to the end of the list, where the last row mirrors the
  // first row's place at the top.
  EXPECT_NEAR(list.RowY(19), -245, 0.01f);
  list.ResetPositionWithScroll();
  EXPECT_NEAR(list.RowY(0), 245, 0.01f);
}

TEST_F(KitTest, AListThatFitsStandsStillWithoutABar) {
  auto& list = Root().AddChild("List").Add<List>();
  list.Fill(8);
  game->Down({0, 0});
  game->Move({0, 100});
  // Checked with the finger still down, since a spring back after the release would hide any
  // movement.
  EXPECT_EQ(list.RowY(0), 245);
  EXPECT_FALSE(game->ShowsSprite("bar02"));
}

TEST_F(KitTest, TheGridWrapsAndSpreadsItsCells) {
  auto& grid = Root().Add<MyGridManager>();
  // The cells are created in reverse, so their order must come from sortIndex and not from their
  // age.
  for (int i = 4; i >= 0; --i) {
    auto& cell = Root().AddChild(std::to_string(i)).Add<MyGrid>();
    cell.gridWidth = 90;
    cell.gridHeight = i == 1 ? 60 : 100;
    cell.sortIndex = i;
  }
  Root().AddChild("Hidden", {}, false).Add<MyGrid>();
  grid.repositionNow = true;
  game->Step();
  const Vec2 places[] = {{-97.5f, 100}, {0, 100}, {97.5f, 100}, {-65, -10}, {65, -10}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Vec2(Root().Find(std::to_string(i))->position), places[i]);

  // A first cell that is too wide leaves an empty line above it.
  Root().Find("0")->Get<MyGrid>()->gridWidth = 400;
  grid.Reposition();
  // The cells' top edge is at 150. The empty line has no height but keeps its gap of 10, and half
  // the cell's height of 100 leads to 90.
  EXPECT_EQ(Root().Find("0")->position, Vec3(0, 90, 0));
}

}  // namespace
}  // namespace ui
