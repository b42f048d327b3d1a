// The gallery by touch: its pages, its viewer, and the ways in and out.

#include <gmock/gmock.h>

#include "ads/ad_manager_app.h"
#include "app/transition_controller.h"
#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "engine/scenes.h"
#include "scenes/collection/art_text_data.h"
#include "scenes/collection/collection_controller.h"
#include "server/kk_asset_bundle_manager.h"
#include "support/match_journey.h"

namespace {

using data::ArtGroupData;
using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

/// Heights on the cloth: within the relay's area, and below it, where only the widgets report.
constexpr float kInArea = -20, kBelowArea = -395;

data::ServerArtData& Catalogue() { return data::ServerArtData::instance(); }
using data::Owned;

// Press and Swipe of this fixture wait until the gallery takes input again, while the calls on
// game return without that wait. Tests use the latter to look at, or touch, the screen in the
// middle of an animation.
class Collection : public support::MatchJourney {
 protected:
  /// Starts the game with every group unlocked.
  void Boot() {
    LaunchToTitle();
    auto& packs = server::KkAssetBundleManager::instance();
    packs.ReDownload({1, 2, 2, 1, 1, 1});
    ASSERT_TRUE(game->WaitUntil(packs.IsDownloadEnd));
  }

  static void WinAll(const Ids& ids) { std::ranges::for_each(ids, Win); }

  void Enter(const std::string& scene = "Collection") {
    app::TransitionController::LoadLevel(scene);
    game->WaitForScene(scene);
  }

  /// As after the present of that picture.
  void EnterAt(const std::string& id) {
    // The key must be set before the scene loads, because the gallery picks its opening page from
    // it.
    data::KkFlashData::instance().SetKeyValue("COLLECTION_2_PRESENT", Catalogue().GetArtData(id));
    Enter();
  }

  /// Changes the catalogue, as another server might send it.
  static void Revise(const std::function<void(data::ArtTables&)>& change) {
    // The copy of the tables still shares its records with the installed catalogue through
    // pointers. A change should therefore put a new record in place, as SetCommentary does, and
    // not write through the old pointer.
    data::ArtTables tables = Catalogue().Tables();
    change(tables);
    Catalogue().Install(tables);
  }

  static void SetCommentary(const std::string& id, const std::string& text) {
    Revise([&](data::ArtTables& tables) {
      data::ArtData art = *tables.m_artData[id];
      art.detail = text;
      tables.m_artData[id] = std::make_shared<data::ArtData>(art);
    });
  }

  void Settle() {
    // Input is locked while a page turns or the viewer fades, so the unlocked flag marks the end
    // of the movement. A timeout ends only this helper, not the test.
    ASSERT_TRUE(
        game->WaitUntil([] { return InScene<scenes::CollectionInputManager>().inputExec; }, 6));
    game->Wait(1);
  }
  void Press(std::string_view name) {
    game->Press(name);
    Settle();
  }
  void Swipe(float dx, float y = kInArea) {
    // The drag is centred on the middle of the screen: Swipe(-200) goes from x = 100 to x = -100
    // and asks for the next page or picture. The height decides whether the relay's area or the
    // widgets alone report it.
    game->Drag({-dx / 2, y}, {dx / 2, y}, 4);
    Settle();
  }

  std::string Series() const { return game->TextOf("Series"); }
  static std::string Viewed() {
    // Drops the five characters of "item_", so "item_shiki_01" becomes "shiki_01".
    return InScene<scenes::CollectionInfo>().centerArt->art->SpriteName().substr(5);
  }
  bool ViewerShows() const { return game->Find("Strip/Picture/ArtSet/Art").has_value(); }
  static bool BannerShows() {
    // Looks for a widget on the overlay layer and not for a name, so anything drawn there counts
    // as the banner.
    return std::ranges::any_of(toolkit::Widget::All(), [](const toolkit::Widget* widget) {
      return widget->GetNode().layer == engine::Layer::Overlay;
    });
  }
  /// The tiles on which a part shows.
  Ids TilesWith(std::string_view part) const {
    Ids ids;
    for (const auto& widget : game->Widgets()) {
      const size_t grid = widget.path.find("/Grid/");
      if (grid == std::string::npos || !widget.path.ends_with(part)) continue;
      // The tile's name lies between "/Grid/", six characters long, and the next slash. In
      // "X/Grid/shiki_01/ArtSet/Art" the match is at 1, the name starts at 7 and the slash is at
      // 15, which leaves 8 characters.
      ids.push_back(widget.path.substr(grid + 6, widget.path.find('/', grid + 6) - grid - 6));
    }
    return ids;
  }
};

TEST_F(Collection, ShowsWhatIsOwnedOnEveryTab) {
  ServeContent(kNoMessages);
  LaunchToTitle();
  // The repeated picture counts once on its page: shiki_01 twice and shiki_05 once give "2/6"
  // below.
  WinAll({"shiki_01", "shiki_01", "shiki_05", "zuisho_03"});
  game->WaitAndPress("OnButtonCollection");
  game->WaitForScene("Collection");
  game->Wait(1);
  EXPECT_EQ(Heard("bgm_collection"), 1);
  Shot("collection_empty");
  EXPECT_EQ(game->TextOf("Total"), "6億0320万");
  EXPECT_EQ(game->TextOf("Count"), "0/6");
  EXPECT_EQ(TilesWith("/Frame").size(), 6u);
  EXPECT_THAT(TilesWith("/Art"), IsEmpty());
  EXPECT_FALSE(game->CanPress("OnButtonRankS"));
  // The tile of a picture not yet owned has a frame but no art, and tapping it must not open the
  // viewer.
  game->Tap(game->Find("reiho_01/ArtSet/Frame")->centre);
  EXPECT_FALSE(ViewerShows());

  game->Press("OnButtonRankB");
  game->Wait(0.1f);
  Shot("collection_doors_closing");
  game->Wait(0.7f);
  Shot("collection_doors_shut");
  EXPECT_NEAR(game->Find("Doors/Left")->centre.x, -159.5, 0.6);
  game->Press("OnButtonRankA");  // not heard behind the doors
  game->Wait(0.9f);
  Shot("collection_doors_opening");
  Settle();
  Shot("collection_partly");
  EXPECT_EQ(game->TextOf("Count"), "2/6");
  EXPECT_THAT(TilesWith("/Art"), ElementsAre("shiki_01", "shiki_05"));
  EXPECT_THAT(TilesWith("/New"), ElementsAre("shiki_01", "shiki_05"));
  EXPECT_FALSE(game->ShowsSprite("complete"));

  // The second group is still locked.
  EXPECT_FALSE(game->CanPress("OnButtonPageRight"));
  EXPECT_FALSE(game->ShowsSprite("item_page1"));
  // With a single unlocked page the swipe has nowhere to go, so the page must spring back to the
  // centre.
  Swipe(-200);
  EXPECT_EQ(Series(), "四季の里");
  EXPECT_NEAR(game->Find("Series")->centre.x, 0, 0.5);

  Press("OnButtonChainCollection");
  EXPECT_EQ(Series(), "文様と道具");
  EXPECT_TRUE(game->ShowsSprite("collection_bg_blue"));
  Press("OnButtonRankS");
  EXPECT_THAT(TilesWith("/Art"), ElementsAre("zuisho_03"));
  // The chosen rank carries over between the two collections: rank S was picked in the other one,
  // and the normal one comes back on its rank S page.
  Press("OnButtonNormalCollection");
  EXPECT_EQ(Series(), "霊峰");
  game->Press("OnButtonSceneBack");
  game->WaitForScene("Title");
}

TEST_F(Collection, EveryCompletePageHangsClearOfItsNeighbours) {
  Boot();
  for (const auto& [id, art] : Catalogue().Tables().m_artData) {
    Win(id);
    // Only pictures with a viewOrder of 2 keep their new mark, so the layout is seen with and
    // without it.
    if (art->viewOrder != 2) Owned().RemoveNewList(id);
  }
  for (const auto& [key, group] : Catalogue().Tables().m_artGroupData) {
    EnterAt(group->GetArtId(1));
    Shot("collection_" + group->groupName);
    EXPECT_EQ(Series(), group->seriesName);
    EXPECT_EQ(TilesWith("/Art"), group->ArtIds());
    EXPECT_TRUE(game->ShowsSprite("complete"));
    std::vector<engine::Rect> hung;
    for (const std::string& id : group->ArtIds()) {
      for (const char* part : {"/ArtSet/Frame", "/NamePlate/Plate"}) {
        const auto widget = game->Find(id + part);
        const auto box = engine::Rect::Around(widget->centre, widget->size);
        // Cutting a box to the limits returns it unchanged only if it lies wholly inside them,
        // here x from -312 to 312 and y from -322 to 210.
        EXPECT_EQ(box.Cut({{-312, -322}, {312, 210}}), box) << id << part;
        // Each box is held against those hung before it, so a pair is compared once, and a plate
        // is also compared with the frame of its own picture.
        for (const auto& other : hung) EXPECT_FALSE(box.Overlaps(other)) << id << part;
        hung.push_back(box);
      }
    }
    // Leaving first makes the next EnterAt load the gallery anew; otherwise the scene it waits for
    // would already be the current one.
    Enter("Title");
  }
}

TEST_F(Collection, PagesTurnInARingByEitherRouteAndByButton) {
  Boot();
  EnterAt("shiki_01");
  EXPECT_EQ(game->TextOf("Count"), "0/12");
  for (const float y : {kInArea, kBelowArea}) {
    game->Down({0, y});
    game->Move({60, y});
    // If the relay and the widgets both passed on the same movement, the title would stand at 120.
    EXPECT_FLOAT_EQ(game->Find("Series")->centre.x, 60) << "the page follows the finger once";
    game->Move({100, y});
    // By touch, a drag of 100 does not turn the page, while the swipes of 104 below do. With two
    // pages in the ring, the second of those swipes leads back to the first page.
    game->Up({100, y});
    Settle();
    EXPECT_EQ(Series(), "四季の里");
    // Clears the sounds heard so far, so that the count below covers this one swipe.
    game->TakeEvents();
    Swipe(-104, y);
    EXPECT_EQ(Series(), "花鳥");
    EXPECT_EQ(Heard("se_page"), 1);
    Swipe(-104, y);
    EXPECT_EQ(Series(), "四季の里");
  }

  // A second swipe during a turn changes nothing, even when it ends after the turn.
  game->Press("OnButtonPageLeft");
  // The drag takes 150 steps, so it begins during the turn and is let go after it. Had it counted,
  // the ring of two would be back at 四季の里.
  game->Drag({100, kBelowArea}, {-100, kBelowArea}, 150);
  Settle();
  EXPECT_EQ(Series(), "花鳥");
  EXPECT_EQ(TilesWith("/Frame").size(), 6u);
  // Visiting another rank and returning must keep the page that was open, not start at the first.
  Press("OnButtonRankA");
  Press("OnButtonRankB");
  EXPECT_EQ(Series(), "花鳥");
}

TEST_F(Collection, APageJudgesAReleaseByItselfAndRedressesItsArtSprites) {
  Boot();
  EnterAt("shiki_01");
  auto& tab = InScene<scenes::CollectionTabPage>();
  // Each step starts from the page the last one left: 99 stays, -100 turns, -99 stays and 100
  // turns back. Called directly, the page already turns at exactly 100.
  for (const auto& [moved, series] :
       {std::pair{99.f, "四季の里"}, {-100.f, "花鳥"}, {-99.f, "花鳥"}, {100.f, "四季の里"}}) {
    tab.InputEventDragSelect({moved, 0});
    tab.InputEventReleaseSelect({moved, 0});
    EXPECT_FALSE(InScene<scenes::CollectionInputManager>().inputExec);
    Settle();
    EXPECT_EQ(Series(), series) << moved;
    EXPECT_EQ(tab.GetCurrentPageX(), 0) << moved;
  }

  auto& page = InScene<scenes::CollectionPage>();
  // The extra level shows that SetAtlas reaches below the direct children, and the sibling shows
  // that it changes just the sprites on nodes named ArtSprite.
  engine::Node& holder = page.GetNode().AddChild("Holder");
  const auto& named = holder.AddChild("ArtSprite").Add<toolkit::Sprite>();
  const auto& other = holder.AddChild("Other").Add<toolkit::Sprite>();
  page.SetAtlas(toolkit::AtlasNamed("UI"));
  EXPECT_EQ(named.Atlas(), toolkit::AtlasNamed("UI"));
  EXPECT_FALSE(other.Atlas());
}

TEST(CollectionInfo, FitsAPictureByWhicheverSideIsTighter) {
  using scenes::CollectionInfo;
  // The small view fits 550 by 420: 1100 * 0.5 = 550 across, and 600 * 0.7 = 420 in height.
  EXPECT_FLOAT_EQ(CollectionInfo::CalcSmallRate({1100, 400}), 0.5f);
  EXPECT_FLOAT_EQ(CollectionInfo::CalcSmallRate({400, 600}), 0.7f);
  // A turned picture swaps its sides, so 600 by 400 scales like 400 by 600. That one is bound by
  // height, 600 * 1.5 = 900, since filling the width would need 1.6 and reach 960. The square is
  // bound by width, 500 * 1.28 = 640.
  EXPECT_FLOAT_EQ(CollectionInfo::CalcBigRate({600, 400}, true), 1.5f);
  EXPECT_FLOAT_EQ(CollectionInfo::CalcBigRate({400, 600}, false), 1.5f);
  EXPECT_FLOAT_EQ(CollectionInfo::CalcBigRate({500, 500}, false), 1.28f);
}

TEST_F(Collection, TheViewerTellsOfAPictureZoomsItAndClearsItsMark) {
  LaunchToTitle();
  WinAll({"reiho_01", "reiho_01", "reiho_02", "reiho_04"});
  SetCommentary("reiho_04", "");
  ads::AdManagerApp::instance().SetVisibleBunner(true);
  Enter();
  ASSERT_TRUE(game->WaitUntil(BannerShows));
  Shot("collection_banner");
  game->Press("reiho_01");
  game->Wait(0.12f);
  Shot("viewer_opening");
  Settle();
  Shot("viewer_landscape");
  EXPECT_THAT(game->Texts(),
              testing::IsSupersetOf({"作者 雲嶺堂", "制作年 1832年", "5億2000万", "2"}));

  // A landscape picture is turned, so both fill the screen alike.
  for (const char* id : {"reiho_01", "reiho_02"}) {
    ASSERT_EQ(Viewed(), id);
    Press("Strip/Picture");
    Shot(std::string("viewer_zoom_") + id);
    // While zoomed in, a swipe must not change the picture.
    Swipe(-200);
    const auto art = game->Find("Strip/Picture/ArtSet/Art");
    EXPECT_EQ(Viewed(), id);
    EXPECT_LT(engine::Length({art->size - Vec2{640, 853}, 0}), 2);
    EXPECT_LT(engine::Length({art->centre, 0}), 5);
    EXPECT_FALSE(game->CanPress("OnButtonInfoBack"));
    EXPECT_FALSE(BannerShows());
    // The zoomed picture is 853 high around the centre and so ends near -427; this tap lands
    // outside it and must still end the zoom.
    game->Tap({300, -550});
    Settle();
    EXPECT_TRUE(game->WaitUntil(BannerShows));
    Shot(std::string("viewer_") + id);

    game->Press("OnButtonDetail");
    game->Drag({100, 300}, {-100, 300});
    game->Wait(1);
    Shot(std::string("viewer_commentary_") + id);
    EXPECT_THAT(game->Texts(), Contains(Catalogue().GetArtData(id)->detail));
    Press("OnButtonDetailBack");
    // Viewing a picture clears its mark, so this swipe happens after the first pass only; after
    // the second, reiho_02 has been seen and stays in view.
    if (Owned().IsNew("reiho_02")) Swipe(-200);
  }
  Press("OnButtonInfoBack");
  EXPECT_THAT(TilesWith("/New"), ElementsAre("reiho_04"));

  // With one page, the pictures wrap around.
  Press("reiho_01");
  // Back from the first picture comes the last owned one; reiho_03 was not won and is passed over.
  // Its commentary was emptied above, so the detail button cannot be pressed.
  Swipe(200);
  EXPECT_EQ(Viewed(), "reiho_04");
  EXPECT_FALSE(game->CanPress("OnButtonDetail"));
  Swipe(-200, -550);
  EXPECT_EQ(Viewed(), "reiho_01");
  // A new launch shows that the cleared mark was saved and not just dropped from memory.
  Relaunch();
  EXPECT_FALSE(Owned().IsNew("reiho_04"));
}

TEST_F(Collection, OnlyALongCommentaryScrollsAndEachOpensAtItsTop) {
  LaunchToTitle();
  WinAll({"reiho_01", "reiho_02"});
  std::string lines;
  for (int line = 1; line <= 20; ++line) lines += fmt::format("解説の{}行目です。\n", line);
  SetCommentary("reiho_01", lines);
  SetCommentary("reiho_02", "短い解説です。");
  Enter();
  Press("reiho_01");
  const auto top = [this] {
    const auto text = game->Find("DragPanel/Detail").value();
    // Heights grow upwards, so the top edge is the centre plus half the height. Comparing centres
    // would mix up texts of different lengths.
    return text.centre.y + text.size.y / 2;
  };
  std::optional<float> start;
  // The swipe at the end of each round alternates between the two pictures, so the third round
  // reopens the text scrolled in the first and must find it at its top again.
  for (const bool scrolls : {true, false, true}) {
    game->Press("OnButtonDetail");
    game->Step();
    if (!start) start = top();
    EXPECT_NEAR(top(), *start, 0.5);
    const std::string viewed = Viewed();
    // The finger goes up by 150 and left by 200 at once: the long text has to scroll, and the
    // viewer behind it must not turn to another picture.
    game->Drag({100, *start - 20}, {-100, *start + 130});
    game->Wait(1);
    Shot("viewer_scrolled_" + viewed);
    EXPECT_EQ(top() > *start + 100, scrolls);
    EXPECT_EQ(Viewed(), viewed);
    Press("OnButtonDetailBack");
    Swipe(-200);
  }
}

TEST_F(Collection, TheViewerGoesOnToTheNextGroupThatHasPictures) {
  Boot();
  WinAll({"shiki_02", "shiki_06"});
  EnterAt("shiki_06");
  Press("shiki_06");
  Swipe(-200);
  EXPECT_EQ(Viewed(), "shiki_02") << "the empty group is passed over";

  // These are won while the viewer is open, so the next swipe must take in a group that was empty
  // a moment ago. Going backwards enters it at its last owned picture, kacho_05.
  WinAll({"kacho_03", "kacho_05"});
  game->Drag({-100, 0}, {100, 0});
  ASSERT_TRUE(game->WaitUntil([] { return Viewed() == "kacho_05"; }));
  EXPECT_FALSE(InScene<scenes::CollectionInputManager>().inputExec) << "it is still sliding in";
  Settle();
  EXPECT_NEAR(game->Find("Strip/Picture/ArtSet/Art")->centre.x, 0, 0.5);
  Press("OnButtonInfoBack");
  // Closing the viewer leaves the gallery on the page of the picture last seen. kacho_03 was never
  // shown and keeps its mark.
  EXPECT_EQ(Series(), "花鳥");
  EXPECT_THAT(TilesWith("/New"), ElementsAre("kacho_03"));
}

TEST_F(Collection, TapsDuringTheViewersFadesAreIgnored) {
  LaunchToTitle();
  Win("reiho_01");
  Enter();
  // The position is read before the viewer covers the page, because the later taps aim at the same
  // spot while it opens and closes.
  const Vec2 tile = game->Find("reiho_01/ArtSet/Art")->centre;
  game->Tap(tile);
  game->Tap(tile);
  // Closed again while the picture is still in flight.
  game->WaitAndPress("OnButtonInfoBack");
  game->Tap(tile);
  Settle();
  EXPECT_FALSE(ViewerShows());

  Press("reiho_01");
  game->Down({0, 0});
  // The finger is still down here, so the check sees the picture during the drag and not after it
  // has sprung back.
  game->Move({150, 0});
  const auto art = game->Find("Strip/Picture/ArtSet/Art");
  EXPECT_LT(engine::Length({art->centre - Vec2{0, 173}, 0}), 0.5) << "an only picture stays put";
  EXPECT_NEAR(art->size.x, 550, 1);
}

TEST_F(Collection, TheBackKeyGoesBackOneStepAtATime) {
  LaunchToTitle();
  Win("reiho_01");
  Enter();
  Press("reiho_01");
  // Zoom and commentary are each one step deeper than the viewer, so one back key must lead to the
  // viewer, not on to the pages.
  for (const char* deeper : {"Strip/Picture", "OnButtonDetail"}) {
    game->Press(deeper);
    game->Wait(1);
    game->PressKey(driver::Key::Back);
    Settle();
    EXPECT_TRUE(game->CanPress("OnButtonInfoBack")) << deeper;
  }
  game->PressKey(driver::Key::Back);
  Settle();
  EXPECT_FALSE(ViewerShows());
  game->PressKey(driver::Key::Back);
  game->WaitForScene("Title");
}

TEST_F(Collection, LeadsFromAPresentToItsPictureAndBack) {
  using enum game::KkCard::Name;
  SitOnline({.enemyHand = {UME_KASU_1},
             .taken = {MATU_TURU, SAKURA_MAKU, KIRI_HOUOU},
             .state = data::GAME_STATE_FINISH});
  game->WaitAndPress("OnButtonGacha");
  game->WaitAndPress("OnButtonPresentTouch");
  game->WaitAndPress("OnButtonCollection");
  game->WaitForScene("Collection");
  const Ids won = TilesWith("/New");
  ASSERT_EQ(won.size(), 1u);
  EXPECT_FALSE(game->CanPress("OnButtonRankB"));
  Press(won[0]);
  Press("OnButtonInfoBack");
  // Entered from a present, the gallery goes back to the match and not to the title. The present
  // shows again, and the count of 1 proves it was not given a second time.
  game->Press("OnButtonSceneBack");
  game->WaitForScene("Game");
  game->WaitForText(Catalogue().GetArtData(won[0])->artTitle);
  EXPECT_EQ(Owned().GetHasDataNum(won[0]), 1);
}

TEST_F(Collection, WorksWithoutPacksAndWithoutACatalogue) {
  Boot();
  WinAll({"nagisa_01", "kaido_02"});
  server::KkAssetBundleManager::instance().UnloadBundles();
  EnterAt("nagisa_01");
  Shot("collection_without_pack");
  Press("nagisa_01");
  Swipe(-200);
  EXPECT_EQ(game->TextOf("Viewer/Room/Title"), "杉並木の雨");
  Press("Strip/Picture");
  Press("Strip/Picture");
  Press("OnButtonInfoBack");

  options.firstScene = "Collection";
  // The catalogue is emptied before the scene starts. A group without pictures has 0 of 0, and
  // that must not pass for complete.
  options.beforeFirstScene = [] { Catalogue().Install({}); };
  options.dataFolder = folder.Path() / "other";
  Launch();
  Swipe(-200);
  Press("OnButtonRankA");
  EXPECT_EQ(game->TextOf("Count"), "0/0");
  EXPECT_FALSE(game->ShowsSprite("complete"));
}

TEST_F(Collection, MakesRoomForManyGroupsAndLargerOnes) {
  LaunchToTitle();
  Revise([](data::ArtTables& tables) {
    // Twelve groups join the one already there, but the window set below opens 12 pages, so the
    // thirteenth, more13, stays locked.
    for (int order = 2; order <= 13; ++order) {
      const std::string name = "more" + std::to_string(order);
      const ArtGroupData group{.id = 100 + order,
                               .groupName = name,
                               .groupKey = name,
                               .groupMax = 12,
                               .viewOrder = order};
      tables.m_artGroupData[group.id] = std::make_shared<ArtGroupData>(group);
      for (const std::string& id : group.ArtIds())
        tables.m_artData[id] = std::make_shared<data::ArtData>(data::ArtData{.artId = id});
    }
  });
  Records().assetbundleData().SetWindow(ArtGroupData::NORMAL, ArtGroupData::RANK_S, 12);
  EnterAt("more13_01");
  EXPECT_EQ(Series(), "霊峰") << "a locked page gives way to the first";
  // Left from the first page wraps to the last open one, more12. The added groups have no series
  // name, so no title shows there.
  Press("OnButtonPageLeft");
  Shot("collection_many");
  EXPECT_THAT(TilesWith("/Frame"), Contains("more12_12"));
  EXPECT_GT(game->Find("more12_12/NamePlate/Plate")->centre.y, -310);
  EXPECT_FALSE(game->Find("Series"));
  const auto last = game->Find("Dots/Dot");
  EXPECT_EQ(last->sprite, "item_page1");
  // The last of twelve dots stands 5.5 gaps right of the centre. A gap is 40 * 11 / 12, about
  // 36.7, which puts the dot at about 201.7.
  EXPECT_NEAR(last->centre.x, 5.5 * 40 * 11 / 12, 0.1);
}

class CollectionStorm : public Collection, public testing::WithParamInterface<Vec2> {
 protected:
  void Fumble(base::Random& random) {
    constexpr const char* kButtons[] = {
        "PageLeft",   "PageRight",        "RankS",          "RankA", "RankB", "InfoBack", "Detail",
        "DetailBack", "NormalCollection", "ChainCollection"};
    // Anywhere but on the button that leaves.
    const auto anywhere = [&] { return Vec2{random.Next(640) - 320, random.Next(860) - 390}; };
    // Of ten draws, three tap, three drag sideways and four press a button by name, if it can be
    // pressed at that moment.
    const int choice = random.Next(10);
    if (choice < 3) {
      game->Tap(anywhere());
    } else if (choice < 6) {
      const Vec2 from = anywhere();
      game->Drag(from, from + Vec2{random.Next(500) - 250, 0}, 1 + random.Next(6));
    } else {
      const std::string button =
          std::string("OnButton") + kButtons[random.Next(std::size(kButtons))];
      if (game->CanPress(button)) game->Press(button);
    }
    // Two times in three just 0 to 3 steps pass before the next touch, otherwise up to 49, so
    // touches fall both during animations and after them.
    game->Step(random.Next(3) ? random.Next(4) : random.Next(50));
  }

  /// By whatever the screen offers.
  void ReturnToPages() {
    // The order matters: the commentary is closed first, then the zoom, which shows as a viewer
    // without a usable back button, and the viewer last. Fumble does not wait for movements to
    // end, hence the long wait up front.
    game->Wait(5);
    if (game->CanPress("OnButtonDetailBack")) Press("OnButtonDetailBack");
    if (ViewerShows() && !game->CanPress("OnButtonInfoBack")) Press("Strip/Picture");
    if (!ViewerShows()) return;
    EXPECT_NEAR(game->Find("Strip/Picture/ArtSet/Art")->centre.x, 0, 0.5);
    EXPECT_EQ(game->TextOf("Viewer/Room/Title"), Catalogue().GetArtData(Viewed())->artTitle);
    Shot(fmt::format("storm_viewer_{}", options.height));
    Press("OnButtonInfoBack");
    ++viewings;
  }

  int viewings = 0;
};

TEST_P(CollectionStorm, AlwaysLeavesAWayOut) {
  options.width = GetParam().x;
  options.height = GetParam().y;
  Boot();
  // The seed is the screen height, so each size gets its own sequence of touches and repeats it on
  // the next run.
  base::Random random(options.height);
  for (const auto& [id, art] : Catalogue().Tables().m_artData) {
    // Wins about three pictures in four, which leaves gaps for the viewer to pass over.
    if (random.Next(4)) Win(id);
  }
  EnterAt("shiki_01");
  for (int burst = 0; burst < 25; ++burst) {
    for (int touch = 0; touch < 40; ++touch) Fumble(random);
    ReturnToPages();
    ASSERT_FALSE(ViewerShows()) << burst;
    ASSERT_EQ(TilesWith("/Frame").size(), 6u) << burst;
    ASSERT_NEAR(game->Find("Series")->centre.x, 0, 0.5) << burst;
    ASSERT_FALSE(game->ShowsSprite("loading")) << burst;
  }
  // Guards against a storm that hardly ever reaches the viewer, in which case the checks in
  // ReturnToPages would prove little.
  EXPECT_GT(viewings, 3);
  Shot(fmt::format("storm_{}", options.height));
  game->Press("OnButtonSceneBack");
  game->WaitForScene("Title");
}

INSTANTIATE_TEST_SUITE_P(Screens, CollectionStorm,
                         testing::Values(Vec2{640, 1136}, Vec2{1080, 2400}, Vec2{768, 1024}));

TEST_F(Collection, TheStandAlonePresentShowsAPictureWithoutGivingIt) {
  LaunchToTitle();
  Enter("Present");
  game->Wait(3);
  Shot("present_scene_waiting");
  EXPECT_FALSE(game->Find("Picture/ArtSet/Art"));
  game->Press("OnButtonGacha");
  game->Wait(1.3f);
  Shot("present_scene_opening");
  EXPECT_FALSE(game->CanPress("Picture"));
  game->Wait(1.2f);
  Shot("present_scene_picture");
  EXPECT_TRUE(game->CanPress("Picture"));
  EXPECT_THAT(*game->Find("Picture/ArtSet/Art")->sprite, testing::StartsWith("item_shiki_"));
  EXPECT_FALSE(game->ShowsSprite("stage"));
  // A total price of 0 shows that the picture on display was not added to the collection.
  EXPECT_EQ(Owned().GetTotalPrice(), 0);

  for (const std::string scene : {"Collection", "Title", "Game"}) {
    game->Press("OnButton" + scene);
    game->WaitForScene(scene);
    Enter("Present");
  }
}

TEST_F(Collection, TheArtTextTableTakesWholeAndSoundRecordsOnly) {
  using scenes::ArtTextData;
  EXPECT_THAT(ArtTextData::Parse("a,s,t,y,1,20,d"), IsEmpty());
  // A record is seven fields, each closed by a comma, so the line above fails for want of its last
  // one. Quotes, "@" and line breaks drop out, and the fifth field is the key. Record b repeats
  // key 1 and the first stays; c has a price that is no number, and d one too large for 32 bits.
  // An empty text, as in e, is accepted.
  EXPECT_EQ(ArtTextData::Parse("\"a\",s,t,y,1,20,one@\r\n line,@\n"
                               "b,s,t,y,1,30,same id,@\n"
                               "c,s,t,y,2,cheap,d,@\n"
                               "d,s,t,y,3,99999999999,d,@\n"
                               "e,s,t,y,4,5,,"),
            (ArtTextData::Table{{"1", {"a", "s", "t", "y", "1", 20, "one line"}},
                                {"4", {"e", "s", "t", "y", "4", 5, ""}}}));
  options.firstScene = "";
  Launch();
  EXPECT_THAT(ArtTextData::dicArtTextData(), IsEmpty());
}

}  // namespace
