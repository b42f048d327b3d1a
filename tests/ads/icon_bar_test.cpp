/*
 * Builds advert bars in an empty scene and checks what they show, where they sit and what a tap
 * does. The icon list and the pack setting are set by static calls, so they outlast the bar nodes,
 * and StartBar swaps in a new bar to see what the current state yields. The tests therefore add
 * icons first, load a pack through a bar's routine, and then start the bar they look at.
 */
#include "ads/corvane_ad_controller.h"
#include "device/native.h"
#include "support/empty_scene.h"

namespace ads {
namespace {

using Bar = CorvaneAdController;
using IconParam = Bar::IconParam;

/// Any served pack will do for pictures.
constexpr char kPack[] = "kacho";

class IconBar : public support::EmptyScene {
 protected:
  static void Add(int type, int priority) {
    Bar::AddAdIconList(
        {type, fmt::format("app{}", priority), "id", "item_kacho_01", true, priority});
  }

  // The step lets the new bar start before its fields are read; without it the caller would see a
  // bar that has not run yet.
  Bar& StartBar() {
    for (engine::Node* old : Root().Children()) old->Destroy();
    Bar& bar = Root().AddChild("Bar").Add<Bar>();
    game->Step();
    return bar;
  }

  void LoadPack(const std::string& name) {
    Bar::SetAdInfo(name, 1, std::nullopt);
    StartBar().StartRoutine(Bar::LoadAssetBundle());
    game->Step(3);
  }
};

TEST_F(IconBar, ShowsPagesOfIconsInTurnAndLeavesForTheStore) {
  EXPECT_FALSE(StartBar().dlEndFlg);
  for (int priority = 1; priority <= 7; ++priority) Add(IconParam::kIcon, priority);
  // A banner of priority -1 does not displace the icons, whereas one of priority 0 in the next
  // test beats an icon of priority 9.
  Add(IconParam::kBanner, -1);
  Bar::SortAdIconList();
  LoadPack("missing");
  EXPECT_EQ(StartBar().adIconObjList.size(), 0u);
  LoadPack(kPack);
  // Seven icons fill a page of five and a page of two, and the third bar turns back to the first
  // page.
  for (const size_t count : {5, 2, 5}) EXPECT_EQ(StartBar().adIconObjList.size(), count);

  TakeOutputs();
  // The sum is -82, one step of 112 from -224 and then 30 off that point. It hits app6, the second
  // highest of priorities 1 to 7.
  game->Tap({-224 + 112 + 30, 30});
  game->Step();
  EXPECT_EQ(TakeOutputs().at(0), "market://details?id=app6");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(IconBar, PrefersBannersAndHidesOutsideItsWindow) {
  Add(IconParam::kIcon, 9);
  Add(IconParam::kBanner, 0);
  LoadPack(kPack);
  Bar& bar = StartBar();
  ASSERT_EQ(bar.adIconObjList.size(), 1u);
  EXPECT_EQ(game->Find("CorvaneAdIcon").value().size.x, 540);
  bar.SetView(true, false);
  EXPECT_EQ(bar.GetNode().position.y, 10);

  // The window opens at the largest date there is, so a request to show the bar still sends it
  // down to -80.
  Bar::SetAdInfo(kPack, 1, data::TimeLimitChecker{.open = base::DateTime::Max()});
  bar.SetView(true, true);
  game->Wait(1.6f);
  EXPECT_NEAR(bar.GetNode().position.y, -80, 0.1);
}

TEST_F(IconBar, FallsBackOnceEveryAppIsInstalledAndLaunchesIt) {
  struct EveryApp final : device::NativeApplications {
    bool checkInstalledApplication(const std::string&) override { return true; }
    void launchApplication(const std::string& appId) override { launched = appId; }
    bool checkSimOperator(int) override { return false; }
    std::string getVersionName() override { return {}; }

    std::string launched;
  };
  const auto phone = std::make_shared<EveryApp>();
  engine::Runtime::Current().Provide<device::NativeApplications>(phone);
  Add(IconParam::kBanner, 1);
  EXPECT_FALSE(Bar::isCanView());
  // This banner is the fallback: it survives the clear below and shows at width 540 although the
  // one listed icon counts as installed.
  Add(IconParam::kBanner, -1);
  Bar::ClearAdIconList();
  Add(IconParam::kIcon, 1);
  LoadPack(kPack);
  StartBar();
  EXPECT_EQ(game->Find("CorvaneAdIcon").value().size.x, 540);

  game->Tap({0, 30});
  game->Step();
  EXPECT_EQ(phone->launched, "id");
  EXPECT_TRUE(game->HasQuit());
}

}  // namespace
}  // namespace ads
