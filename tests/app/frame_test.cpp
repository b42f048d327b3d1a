/*
 * Covers what happens between and around the scenes: changes through the transition scene, the
 * back key, captures without a window and the counting of touches. The transition hooks and the
 * general data are shared state, so the tests set them first, then load a level and watch scene,
 * hooks and counters. Where a value has to be stored, a relaunch shows whether it was.
 */
#include <gmock/gmock.h>

#include "app/back_key.h"
#include "app/capture_screen.h"
#include "app/input_observer.h"
#include "app/transition_controller.h"
#include "data/general_data.h"
#include "engine/collider.h"
#include "support/empty_scene.h"

namespace app {
namespace {

using data::KkGeneralData;
using Transition = TransitionController;

KkGeneralData& General() { return data::KkDataManager::instance().generalData(); }

engine::Routine Advert(Transition::Action onFinish) {
  // The advert lasts two seconds and then reports its end, which is what the scene change waits
  // for.
  co_await engine::Seconds{2};
  onFinish();
}

class FrameTest : public support::EmptyScene {
 protected:
  FrameTest() {
    // The target scenes are empty; they only have to exist under these names for a change to reach
    // them.
    for (const char* name : {"First", "Second"}) engine::RegisterScene(name, [](engine::Node&) {});
  }

  int calls = 0;
};

TEST_F(FrameTest, ASceneChangeRemembersWhereItCameFromAndNeverRestsInBetween) {
  General().SetInt(KkGeneralData::AD_INTERSTITIAL_CNT, 2);
  Transition::onLeaveScene() = [this] { ++calls; };
  Transition::LoadLevel("First");
  EXPECT_EQ(Transition::prevScene(), "Boot");
  game->Step();
  EXPECT_EQ(game->Scene(), "Transition");
  EXPECT_TRUE(engine::IsSceneLoadPending()) << "the window would draw it";
  game->Step();
  EXPECT_EQ(game->Scene(), "First");

  Transition::LoadLevel("Second");
  game->WaitForScene("Second");
  Transition::LoadLevel(Transition::prevScene());
  game->WaitForScene("First");
  EXPECT_EQ(Transition::prevScene(), "Second");
  // The leave hook stays set and runs once for each of the three changes, unlike the interstitial
  // hook below, which is dropped after use.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(General().GetInt(KkGeneralData::AD_INTERSTITIAL_CNT), 2);
}

TEST_F(FrameTest, AnInterstitialHoldsTheChangeUpAndResetsItsCounter) {
  General().SetInt(KkGeneralData::AD_INTERSTITIAL_CNT, 3);
  // The 3 is stored first, so the 0 found after the relaunch proves that the reset was stored too.
  General().OnSave();
  Transition::showInterstitial() = Advert;
  Transition::showInterstitialFlg() = true;
  Transition::onInterstitialFinish() = [this] { ++calls; };
  Transition::LoadLevel("First");
  // At 1.9 of the advert's 2 seconds the change is still held up.
  game->Wait(1.9f);
  EXPECT_EQ(game->Scene(), "Transition");
  game->WaitForScene("First", 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Transition::showInterstitialFlg() || Transition::onInterstitialFinish());
  Relaunch();
  EXPECT_EQ(General().GetInt(KkGeneralData::AD_INTERSTITIAL_CNT), 0);
}

TEST_F(FrameTest, TheBackKeyActsOnlyWhileItsButtonCanBeTouched) {
  const std::vector<std::string> names = {"OnBackKey"};
  engine::Node& button = Root().AddChild("Button");
  const auto& owner = Root().Add<support::Inbox>(names).heard;
  const auto& target = button.Add<support::Inbox>(names).heard;
  auto& key = Root().Add<BackKey>();
  key.checkCollision = true;
  // With no target set, the message goes to the key's own node, even though that node has no
  // collider.
  game->PressKey(driver::Key::Back);
  EXPECT_EQ(owner.size(), 1u);

  key.message.target = button;
  auto& collider = button.Add<engine::Collider>();
  // The button has an enabled collider for this press and a disabled one for the next, so one of
  // the two arrives.
  game->PressKey(driver::Key::Back);
  collider.SetEnabled(false);
  game->PressKey(driver::Key::Back);
  EXPECT_EQ(target.size(), 1u);

  // Without the check the disabled collider no longer matters and the target hears a second press.
  // The last press is stopped by the message's own switch.
  key.checkCollision = false;
  game->PressKey(driver::Key::Back);
  key.message.enabled = false;
  game->PressKey(driver::Key::Back);
  EXPECT_EQ(target.size(), 2u);
  EXPECT_EQ(owner.size(), 1u);
}

TEST_F(FrameTest, WithoutAWindowTheGalleryLiesInTheDataFolder) {
  CaptureScreen::instance().TakeCaptureScreen("shot.png");
  game->Wait(1);
  EXPECT_EQ(CaptureScreen::instance().result, CaptureScreen::SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(options.dataFolder + "/Pictures/koikard/shot.png"));
}

TEST_F(FrameTest, TouchesInWatchedScenesAreAddedUpEveryFewSeconds) {
  const auto total = [] { return General().GetInt(KkGeneralData::BUG_CHECK_INPUT_CNT); };
  InputObserver::instance().AddCheckSceneName("First");
  InputObserver::instance().SetSaveSpan(-1);
  // This touch falls in a scene that is not watched and must not show up in the total.
  game->Tap({0, 0});
  Transition::LoadLevel("First");
  game->WaitForScene("First");
  for (int round = 0; round < 2; ++round) {
    game->Tap({0, 0});
    game->Tap({0, 0});
    game->Wait(9);
    // Two touches a round are added some time between 9 and 10.2 seconds, so the total here is 0
    // and then 2, and 4 after the loop.
    EXPECT_EQ(total(), 2 * round);
    game->Wait(1.2f);
  }
  Relaunch();
  EXPECT_EQ(total(), 4);
  InputObserver::instance().ClearCnt(true);
  EXPECT_EQ(total(), 0);
}

}  // namespace
}  // namespace app
