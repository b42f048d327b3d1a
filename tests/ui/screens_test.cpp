/*
 * Builds whole screens and dialogs in a running game and checks where their parts stand, which
 * messages their buttons send and what they output. Box measures a widget as the game reports it,
 * Inbox components on the root record the named messages, and Shot takes pictures along the way.
 * Tests that need another window size, or a game that has not yet quit, call Launch again, and
 * must set the options before it. After that, waiting or stepping lets the changes take effect.
 */
#include <gmock/gmock.h>

#include "data/flash_data.h"
#include "support/empty_scene.h"
#include "ui/dialog_exit_confirme.h"
#include "ui/error_controller.h"
#include "ui/gift_info_dialog.h"
#include "ui/loading_object.h"

namespace ui {
namespace {

using support::Inbox;
using testing::ElementsAre;
using toolkit::Pivot;
using Names = std::vector<std::string>;

class ScreensTest : public support::EmptyScene {
 protected:
  engine::Rect Box(std::string_view pathEnd) const {
    // A path that matches no widget makes value() throw, which fails the test instead of measuring
    // nothing.
    const driver::WidgetInfo widget = game->Find(pathEnd).value();
    return engine::Rect::Around(widget.centre, widget.size);
  }
};

TEST_F(ScreensTest, TheSafeBandFitsEveryShapeFromTheFirstPicture) {
  const struct {
    int width, height;
    float edge;
    Vec2 corner;
  } cases[] = {
      {640, 1136, 568, {320, 568}}, {640, 1386, 568, {320, 693}}, {768, 1024, 480, {360, 480}}};
  options.firstScene = "Band";
  // The scene has to be registered before the launch that opens it, so this is handed over as a
  // hook instead of being called here.
  options.beforeFirstScene = [] {
    engine::RegisterScene("Band", [](engine::Node& root) {
      engine::Node& main = AddSceneFrame(root).main;
      AddHeading(AddSafeAnchor(main, "Top", Pivot::Top), "Title", {.text = "設定", .at = {0, -60}});
      AddButton(AddSafeAnchor(main, "Bottom", Pivot::Bottom), "Back",
                {.caption = "txt_modoru", .at = {0, 60}});
      AddLoadingSign(root).SetActive(true);
    });
  };
  for (const auto& each : cases) {
    options.width = each.width;
    options.height = each.height;
    Launch();
    EXPECT_EQ(UIMyAnchor::GetViewHeight(), 2 * each.edge);
    EXPECT_NEAR(Box("Title").Centre().y, each.edge - 60, 0.01f);
    EXPECT_NEAR(Box("Back").Centre().y, 60 - each.edge, 0.01f);
    EXPECT_EQ(Root().Find("MainPanel/Header")->position.y, each.edge);
    EXPECT_EQ(Root().Find("MainPanel/Footer")->position.y, -each.edge);
    EXPECT_GE(Box("Background").max.x, each.corner.x);
    engine::Node& sign = *Root().Find("Loading");
    // The loading sign keeps 64 units from the corner of the screen, not from the edge of the band
    // that holds the title and the back button.
    EXPECT_EQ(Vec2(sign.position), Vec2(each.corner.x - 64, 64 - each.corner.y));
    game->Wait(1.25f);
    EXPECT_NEAR(sign.Angle(), 90, 7);
    Shot(fmt::format("band_{}x{}", each.width, each.height));
    sign.SetActive(false);
    EXPECT_EQ(sign.Angle(), 0);
  }
}

TEST_F(ScreensTest, AHouseButtonShowsItsStateAndADialogKeepsTouchesFromIt) {
  engine::Node& main = AddSceneFrame(Root()).main;
  const auto& inbox = Root().Add<Inbox>(Names{"OnGo"});
  auto& button = AddButton(main, "Go",
                           {.look = kMainButton,
                            .caption = "txt_hai",
                            .message = "OnGo",
                            .target = Root(),
                            .sound = app::SoundManager::DECODE});
  AddButton(main, "Text", {.look = kBlueButton, .text = "データを引き継ぐ", .at = {0, 120}});
  AddButton(main, "Short", {.text = "はじめから", .at = {0, 240}});
  AddButton(main, "Help", {.look = kHelpButton, .at = {0, -120}});
  EXPECT_EQ(main.Find("Text/Msg")->Get<toolkit::Label>()->LineCount(), 1);
  // With a picture as caption the child "Msg" holds a Sprite; with text, as in the line above, it
  // holds a Label.
  const auto& caption = *main.Find("Go/Msg")->Get<toolkit::Sprite>();
  game->Down({0, 0});
  EXPECT_EQ(game->Find("Go")->sprite, "button_main_push");
  // A pressed button also sinks, and the release sends the message and plays the sound.
  EXPECT_LT(button.GetNode().position.y, 0);
  game->Up({0, 0});
  EXPECT_THAT(TakeOutputs(), ElementsAre("se_decide02"));

  DisableButton(&button.GetNode());
  game->Tap({0, 0});
  EXPECT_EQ(game->Find("Go")->sprite, "button_disabled");
  EXPECT_LT(caption.color.r, 0.6f);
  Shot("buttons");
  button.SetClickable(true);
  // Even without any dimming the open dialog must stop the tap. The caption turning white shows
  // that the button itself is enabled again, so its single message proves that the dialog took the
  // touch.
  AddDialog(Root(), "Dialog", {.dim = 0}).node.SetActive(true);
  game->Tap({0, 0});
  EXPECT_EQ(caption.color, engine::kWhite);
  EXPECT_THAT(inbox.heard, ElementsAre("OnGo"));
}

TEST_F(ScreensTest, TheExitDialogEndsAsTheLastCallSays) {
  AddSceneFrame(Root());
  const auto& inbox = Root().Add<Inbox>(Names{"OnButtonDialogExitExit"});
  DialogExitConfirme& exit = AddExitDialog(Root(), Root());
  exit.Open();
  game->Wait(0.2f);
  // The dialog does not yet count as open while it is still appearing. Close then has to win over
  // the opening in progress and leave neither fade nor plate behind.
  EXPECT_FALSE(exit.IsOpen());
  exit.Close();
  game->Wait(1);
  EXPECT_FALSE(exit.IsOpen() || game->Find("Fade") || game->Find("Plate"));

  // Closing an already closed dialog must not leave a delayed closing that would shut it after the
  // Open that follows.
  exit.Close();
  game->Wait(0.1f);
  exit.Open();
  game->Wait(1);
  EXPECT_TRUE(exit.IsOpen());
  ASSERT_TRUE(game->Find("Fade"));
  EXPECT_EQ(game->Find("Fade")->alpha, 0.7f);
  Shot("exit");
  game->Press("OnButtonDialogExitExit");
  EXPECT_EQ(inbox.heard.size(), 1u);
}

TEST_F(ScreensTest, EachErrorFitsItsPlateAndCallsItsHandler) {
  // Indexed by the numeric error type, so the order must follow the enum.
  const Names handlers = {"Quit", "Confirm", "Update", "Quit", "Quit", "Quit"};
  AddSceneFrame(Root());
  ErrorDialog& dialog = AddErrorDialog(Root(), Root());
  for (int type = 0; type < std::ssize(handlers); ++type) {
    SCOPED_TRACE(type);
    const std::string handler = "OnInputButtonErrorDirlog" + handlers[type];
    // A new inbox each round holds the messages of this type alone, while the earlier ones stay on
    // the root.
    const auto& inbox = Root().Add<Inbox>(Names{handler, "OnInputButtonErrorSupport"});
    dialog.View(static_cast<ErrorDialog::ErrorType>(type));
    game->Press("ButtonAction");
    game->Press("ButtonSupport");
    EXPECT_THAT(inbox.heard, ElementsAre(handler, "OnInputButtonErrorSupport"));
    Shot(fmt::format("error_{}", type));
    // y grows upwards, so these two checks demand main text, sub text and button from top to
    // bottom without overlap.
    EXPECT_GT(Box("MainLabel").min.y, Box("SubLabel").max.y);
    EXPECT_GT(Box("SubLabel").min.y, Box("ButtonAction").max.y);
    EXPECT_LT(Box("MainLabel").max.x, Box("Plate").max.x - 36);
    // Leaves the button disabled on purpose: the next round can press it only if View enables it
    // again.
    DisableButton(&dialog.button->GetNode());
  }
}

TEST_F(ScreensTest, TheErrorDialogIsLaidOutFromItsLineCounts) {
  ErrorDialog& dialog = AddErrorDialog(Root(), Root());
  // Setting the font size and the button's height here makes the expected positions independent of
  // the dialog's own defaults.
  dialog.mainLabel->fontSize = dialog.subLabel->fontSize = 24;
  dialog.button->GetNode().Get<engine::Collider>()->size.y = 80;
  dialog.View(ErrorDialog::ERROR_BAN_ACCOUNT);
  EXPECT_EQ(dialog.bg->height, 398);
  dialog.View(ErrorDialog::ERROR_CONNECT);
  // The plate is 96 lower than before, four times the font size of 24.
  EXPECT_EQ(dialog.bg->height, 302);
  EXPECT_EQ(dialog.mainLabel->GetNode().position.y, 101);
  EXPECT_EQ(dialog.subLabel->GetNode().position.y, 47);
  // Half the plate is 151 and half the button 40, so the button's lower edge at -131 stays 20
  // above the plate's.
  EXPECT_EQ(dialog.button->GetNode().position.y, -91);
  EXPECT_EQ(dialog.buttonSupport->GetNode().position.y, -91);
  // The known types run from 0 to 5, so 6 is the first value beyond them.
  dialog.View(static_cast<ErrorDialog::ErrorType>(6));
  EXPECT_EQ(dialog.mainLabel->text + dialog.button->message, "");
}

TEST_F(ScreensTest, TheErrorScreenShowsTheTypeHandedOverAndMailsIt) {
  const struct {
    std::optional<int> handed;
    std::string text, code;
  } cases[] = {{{}, "通信エラー", "0"}, {1, "日付と時刻", "1"}, {7, "通信エラー", "0"}};
  for (const auto& each : cases) {
    Launch();
    if (each.handed)
      data::KkFlashData::instance().SetKeyValue(ErrorController::KVS_KEY, *each.handed);
    AddErrorScreen(Root());
    game->Step();
    EXPECT_TRUE(game->ShowsText(each.text));
    game->Press("ButtonSupport");
    // %0A is an encoded newline and %3A a colon, so the mail's text ends in a line such as
    // ERROR:E-1.
    EXPECT_THAT(TakeOutputs(), ElementsAre(testing::EndsWith("%0AERROR%3AE-" + each.code + "%0A")));
    game->Press("ButtonAction");
    // On this screen the action button quits the game for type 1 too, so every case needs its own
    // launch.
    EXPECT_TRUE(game->HasQuit());
  }
}

TEST_F(ScreensTest, TheGiftDialogShowsItsMessage) {
  const auto& inbox = Root().Add<Inbox>(Names{"OnInputButtonWaitDialogOk"});
  AddGiftInfoDialog(Root(), Root()).SetView("ライフを1個\n受け取りました");
  // The text is matched in part: this is just the second line of the message.
  EXPECT_TRUE(game->ShowsText("受け取りました"));
  Shot("gift");
  game->Press("ButtonOk");
  EXPECT_EQ(inbox.heard.size(), 1u);
}

}  // namespace
}  // namespace ui
