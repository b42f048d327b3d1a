/*
 * Plays the end of a koi-koi round in the running game, from the yaku labels through the result to
 * the present, and compares what is on screen with what is booked. A test describes a `Round`,
 * `TableOf` turns it into a stored table, and `Resume` opens the match on it. From there the
 * journeys press buttons in the order in which the screens offer them. Records, match and journal
 * are read from the same process as the game, so a second `Resume` in one test builds on the
 * statistics of the first.
 */
#include <gmock/gmock.h>

#include "app/transition_controller.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/option_data.h"
#include "data/server_art_data.h"
#include "data/server_data.h"
#include "engine/scenes.h"
#include "server/kk_asset_bundle_manager.h"
#include "support/match_journey.h"
#include "table/game_present_viewer.h"
#include "table/game_result_viewer.h"
#include "table/money_text.h"
#include "table/round_records.h"
#include "table/winning_hand_label.h"

namespace {

using data::KkRecordData;
using game::Cards;
using game::KkCard;
using table::Match;
using table::Records;
using enum KkCard::Name;

// Captures by the rank that they earn.
const Cards kRankC{FUJI_TAN, AYAME_TAN, HAGI_TAN, YANAGI_TAN, MATU_AKA_TAN};
// Boar, deer and butterfly make one yaku of 5 points, the 5 in the journal's "WIN 5 10".
const Cards kRankB{HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU};
const Cards kRankA{MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, KIKU_SAKADUKI};
/// Six yaku, more than the result's window holds: 10 + 5 + 10 + 1 + 5 + 5 points.
const Cards kRankS{MATU_TURU,      SAKURA_MAKU,    SUSUKI_TUKI,  YANAGI_ONOMICHIKAZE,
                   KIRI_HOUOU,     HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU,
                   KIKU_SAKADUKI,  UME_UGUISU,     MATU_AKA_TAN, UME_AKA_TAN,
                   SAKURA_AKA_TAN, BOTAN_AO_TAN,   KIKU_AO_TAN,  MOMIJI_AO_TAN};

// The tests fill this with designated initialisers, which must follow the order of declaration, so
// moving a field breaks their calls. The defaults describe a finished round that the player has
// won.
struct Round {
  Cards own, opponents;
  int streak = 0;
  data::PlayerType winner = data::PLAYER_TYPE_SELF;
  data::GameState state = data::GAME_STATE_FINISH;
};

/// A table with these captures; other cards fill the hands and the field.
support::Table TableOf(const Round& round) {
  support::Table table{.taken = round.own,
                       .enemyTaken = round.opponents,
                       .state = round.state,
                       .winner = round.winner,
                       .streak = round.streak};
  // Walks the deck in strides of 11, so that neighbouring cards, which share a month, are not
  // dealt together: 0, 11 and 22 go to the player's hand if nobody has captured them. Ten free
  // cards are needed, three for each hand and then four for the field, whose fourth card ends the
  // loop.
  for (int step = 0; table.field.size() < 4; ++step) {
    const KkCard card = KkCard::At(step * 11 % KkCard::kCount);
    if (std::ranges::count(round.own, card) || std::ranges::count(round.opponents, card)) continue;
    (table.hand.size() < 3        ? table.hand
     : table.enemyHand.size() < 3 ? table.enemyHand
                                  : table.field)
        .push_back(card);
  }
  return table;
}

int Statistic(KkRecordData::RecordParam param) {
  return Records().recordData().GetDicRecordParamValue(param);
}

class Rewards : public support::MatchJourney {
 protected:
  // The options are read at the launch, which the test body triggers, so a test can still replace
  // them before its first `Resume` or `Launch`.
  Rewards() {
    // A blank title keeps its notices and uploads out of the records under test.
    options.beforeFirstScene = [] { engine::RegisterScene("Title", [](engine::Node&) {}); };
  }

  /// Starts the game as a player does, so that it has its catalogue and packs, then resumes.
  void Resume(const Round& round) {
    // A later `Resume` in the same test keeps the running game and its records. The table has to
    // be stored before the match scene opens on it.
    if (!game) LaunchToTitle();
    TableOf(round).Store();
    EnterMatch();
  }

  void WaitFor(std::string_view button) {
    // A fatal failure leaves just this helper; the calling test runs on and reports its later
    // checks too.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanPress(button); })) << button;
  }

  // Waits before each shot, so a film also lets time pass: 4 shots at 0.5 take the game 2 seconds
  // on.
  void Film(const std::string& name, int shots, float interval) {
    for (int i = 0; i < shots; ++i) {
      game->Wait(interval);
      Shot(fmt::format("{}_{:02}", name, i));
    }
  }

  /// Of the frontmost label with that text.
  float HeightOf(const std::string& text) {
    // NaN stands for "no such label". Comparisons with it are false, so the EXPECT_GT, EXPECT_NEAR
    // and EXPECT_EQ checks on this height fail instead of passing by chance.
    float y = NAN;
    for (const driver::WidgetInfo& widget : game->Widgets()) {
      if (widget.text == text) y = widget.centre.y;
    }
    return y;
  }

  // Looked up anew at each call, because a change of scene replaces the viewer. Without one,
  // `at(0)` throws.
  static table::GameResultViewer& Result() {
    return *engine::ActiveScene().GetInChildren<table::GameResultViewer>(true).at(0);
  }
  static table::GamePresentViewer& Present() {
    return *engine::ActiveScene().GetInChildren<table::GamePresentViewer>(true).at(0);
  }
  // Reads the picture that was drawn, so it may be called only after a draw that yielded one.
  static int CopiesOwned() {
    return Records().collectionData().GetHasDataNum(Present().lotsArtData->artId);
  }
};

TEST_F(Rewards, LabelsMarkAReachAndGreyOneThatTheOpponentHasSpoilt) {
  // The player holds two of the three red poetry ribbons and the opponent the third, so 赤短 is
  // spoilt. Boar and deer still lack the butterfly, which nobody has captured, so 猪鹿蝶 remains a
  // reach.
  Resume({.own = {MATU_AKA_TAN, UME_AKA_TAN, HAGI_INOSHISHI, MOMIJI_SHIKA, MATU_KASU_1, UME_KASU_1,
                  MATU_TURU, KIRI_HOUOU, SUSUKI_TUKI},
          .opponents = {SAKURA_AKA_TAN, FUJI_KASU_1, BOTAN_AO_TAN, KIKU_AO_TAN},
          .state = data::GAME_STATE_FIRST_ACTION});
  Film("labels", 4, 0.5f);
  std::vector<std::string> shown;
  for (const auto* label : engine::ActiveScene().GetInChildren<table::WinningHandLabel>()) {
    // Labels placed above the middle are left out, so that one yaku cannot be mistaken for the
    // same one on the other half of the table.
    if (label->GetNode().position.y > 0) continue;
    shown.push_back(label->label->text + " " + label->bg->SpriteName() +
                    (label->bg->color.r < 1 ? " grey" : ""));
  }
  // A superset is enough: further labels for these captures do not matter here.
  EXPECT_THAT(shown, testing::IsSupersetOf({"三光 yakuicon_2", "猪鹿蝶 yakuicon_1",
                                            "赤短 yakuicon_1 grey", "かす2 yakuicon_0"}));
}

TEST_F(Rewards, TheMenuLeadsToTheYakuListAndTheQuitQuestion) {
  Resume({.own = kRankC, .state = data::GAME_STATE_FIRST_ACTION});
  game->WaitAndPress("OnButtonPause");
  game->Press("SEOff");
  EXPECT_FALSE(Records().optionData().IsOn(data::KkOptionData::SOUND_SE));
  game->Wait(2);
  Shot("menu");
  game->Press("役一覧");
  Shot("yaku_list_0");
  for (int page = 1; page <= 5; ++page) {
    // One page is a drag of 550 upwards in steps of 50. The pointer rests for half a second before
    // it lets go, so the release carries no speed and the pages come out alike.
    game->Down({0, -250});
    for (int y = -200; y <= 300; y += 50) game->Move({0, y});
    game->Wait(0.5f);
    game->Up({0, 300});
    game->Wait(0.5f);
    Shot(fmt::format("yaku_list_{}", page));
  }
  // The last drag must have lifted this entry into view; a missing label gives NaN and fails as
  // well.
  EXPECT_GT(HeightOf("手四"), -290);
  game->Press("YakuListClose");

  game->WaitAndPress("OnButtonPause");
  game->Press("中断");
  Shot("quit_question");
  // Declining the question has to lead back to the match, which shows in the pause button being
  // offered again.
  game->Press("OnButtonPauseCancel");
  game->WaitAndPress("OnButtonPause");
  game->Press("MenuBack");
  WaitFor("OnButtonPause");
}

TEST_F(Rewards, ABigWinIsBookedShownAndRewardedOnce) {
  Resume({.own = kRankS, .streak = 7});
  Film("result_s", 24, 0.35f);
  WaitFor("OnButtonGacha");
  EXPECT_EQ(game->TextOf("Total"), "合計 36文");
  EXPECT_TRUE(game->ShowsSprite("rank_s"));
  // The 7 wins stored and this one make 8, and the bonus falls due at 10, which leaves 2.
  EXPECT_TRUE(game->ShowsText("あと2勝で連勝ボーナス!!"));
  EXPECT_EQ(Statistic(KkRecordData::GET_MON), 36);
  EXPECT_EQ(Statistic(KkRecordData::VICTORY_CHAIN_MAX), 8);
  EXPECT_EQ(Records().recordData().GetDicWinningNum(data::TUKI_MI), 1);
  EXPECT_EQ(Records().generalData().cardCounts().getNums[7][0], 1);
  EXPECT_NEAR(HeightOf("たね"), -100, 5);
  // The window stands at its later rows. Pulling it down by 300 brings the first row, 五光, back to
  // the top.
  game->Drag({0, 200}, {0, -100});
  game->Wait(1);
  EXPECT_NEAR(HeightOf("五光"), 200, 5);

  game->Press("OnButtonFieldCheck");
  Shot("field_check");
  // The field check hides the result, its total and the way on; the second press below brings them
  // back.
  EXPECT_FALSE(game->ShowsText("合計") || game->CanPress("OnButtonGacha"));
  game->Press("OnButtonFieldCheck");
  game->Press("OnButtonGacha");
  Film("present_a", 8, 0.4f);
  game->WaitAndPress("OnButtonPresentTouch");
  // Calls the handler once more right after the button has run it. One copy owned and one WIN
  // entry below show that the second touch neither draws nor books.
  Present().OnPresentTouch(36);
  Film("present_b", 16, 0.2f);
  EXPECT_EQ(CopiesOwned(), 1);
  EXPECT_EQ(Journal(), "WIN 36 8");
  // The match has already moved on to the next deal, so resuming from here does not finish the
  // same round twice.
  EXPECT_EQ(Match().gameState, data::GAME_STATE_DEAL_START);
  EXPECT_TRUE(
      data::KkFlashData::instance().kvs.contains(data::KkFlashData::COLLECTION_DOWLOAD_CHECK));
  game->Tap({-300, -300});
  game->Wait(1);
  Shot("present_card");
  // The draw is not fixed, so the expected price comes from the picture drawn.
  EXPECT_EQ(game->TextOf("Price"), table::MoneyText(std::to_string(Present().lotsArtData->price)));
  EXPECT_TRUE(game->ShowsSprite("badge_new"));

  game->Press("OnButtonDetail");
  Shot("present_commentary");
  EXPECT_TRUE(game->ShowsText(Present().lotsArtData->detail));
  EXPECT_FALSE(game->CanPress("OnButtonArtSelect"));
  game->Press("OnButtonDetailBack");
  game->Press("OnButtonArtSelect");
  game->Wait(0.7f);
  Shot("present_enlarged");
  // The enlarged picture has to block the buttons beneath it until the tap below closes it.
  EXPECT_FALSE(game->CanPress("OnButtonGame"));
  game->Tap({290, -500});
  game->WaitAndPress("OnButtonTitle");
  game->WaitForScene("Title");
  // A fresh launch shows that the win and the streak were saved and not merely held in memory.
  RelaunchToTitle();
  EXPECT_EQ(Statistic(KkRecordData::WIN_NUM), 1);
  EXPECT_EQ(Match().victoryChainNum, 8);
}

TEST_F(Rewards, ATenthWinBringsASecondPresentAndTheShareWindow) {
  // With 9 wins stored, this one is the tenth, which earns a second present.
  Resume({.own = kRankB, .streak = 9});
  WaitFor("OnButtonGacha");
  Shot("result_b");
  EXPECT_FALSE(game->ShowsText("連勝ボーナス"));
  game->Press("OnButtonGacha");
  game->WaitAndPress("OnButtonPresentTouch");
  WaitFor("OnButtonVictoryChain");
  Shot("present_streak_due");
  // The way on is withheld while the streak's present is still to be fetched, or it could be
  // skipped.
  EXPECT_FALSE(game->CanPress("OnButtonGame"));
  // The price is still rolling and the picture still rising.
  game->Press("OnButtonVictoryChain");
  const engine::Node& headline = Present().presentGetSp->GetNode();
  // Catches the headline while it is still enlarged. The film then lasts 8 x 0.45 = 3.6 seconds,
  // after which it must have settled at its natural size despite the animations that were cut
  // short.
  EXPECT_GT(headline.ToWorld().Scale().x, 1.3f);
  Film("streak", 8, 0.45f);
  EXPECT_NEAR(headline.ToWorld().Scale().x, 1, 0.01f);
  EXPECT_NEAR(Present().gameRank->GetNode().WorldPosition().y, headline.WorldPosition().y - 70,
              0.1f);
  game->WaitAndPress("OnButtonPresentTouch");
  game->WaitAndPress("OnButtonLine");
  game->Wait(2);
  Shot("present_share");
  EXPECT_EQ(Present().rank, data::ArtRank::RANK_B);
  EXPECT_TRUE(game->ShowsSprite("badge_streak"));
  EXPECT_NEAR(game->Find("Picture/ArtSet/Art")->centre.y, 300, 1);
  // Both presents leave an entry, and both carry the round's 5 points and the streak of 10.
  EXPECT_EQ(Journal(), "WIN 5 10, WIN 5 10");
  EXPECT_THAT(game->TakeEvents(),
              testing::Contains(testing::Field(&driver::Event::name,
                                               testing::HasSubstr("/R/msg/text/10%E9%80%A3"))));
  game->Press("OnButtonFb");
  game->Press("OnButtonTubuyakiCancel");
  game->Wait(0.5f);
  EXPECT_FALSE(game->CanPress("OnButtonLine"));
}

TEST_F(Rewards, APictureBackFromTheCollectionBooksNothingAndItsPriceRollsToTime) {
  // Launched ahead of `Resume`, because the draw below needs the catalogue that the start-up
  // loads.
  LaunchToTitle();
  const data::ArtPtr art = data::ServerArtData::instance().DrawLotsArtData(
      data::CollectionType::NORMAL, data::ArtRank::RANK_B);
  Records().collectionData().SetHasData(art, 2);
  // Hands the picture to the match scene, which shows it in place of a new draw.
  data::KkFlashData::instance().SetKeyValue(data::KkFlashData::COLLECTION_2_PRESENT, art);
  Resume({.state = data::GAME_STATE_DEAL_START});
  WaitFor("OnButtonCollection");
  Shot("present_again");
  EXPECT_TRUE(game->ShowsSprite("item_" + art->artId));
  EXPECT_EQ(game->TextOf("Owned"), "2");
  EXPECT_FALSE(game->ShowsSprite("badge_new"));
  EXPECT_EQ(Journal(), "");

  // Three digits take 40 steps, of which the last ten show all but the first.
  const engine::RoutineHandle roll = Present().StartRoutine(Present().SetPriceAnimetion(987));
  // At 0.7 seconds the roll must be in its last ten steps, where 987 reads 87, and by 0.85 it must
  // be over. A change to the length of a step breaks one of the two checks.
  game->Wait(0.7f);
  EXPECT_EQ(game->TextOf("Price"), "87万");
  game->Wait(0.15f);
  EXPECT_FALSE(roll.IsRunning());
}

TEST_F(Rewards, StreakPresentsCycleThroughTheRanks) {
  // Together with rank B for the tenth win, these show the cycle: 10 B, 20 A, 30 S and 40 B again.
  for (const auto [streak, sprite] :
       {std::pair{20, "capsule_a_upper"}, {30, "capsule_s_upper"}, {40, "capsule_b_upper"}}) {
    Resume({.streak = streak, .state = data::GAME_STATE_VICTORY_CHAIN});
    WaitFor("OnButtonPresentTouch");
    EXPECT_TRUE(game->ShowsSprite(sprite)) << streak;
  }
}

TEST_F(Rewards, AnEmptyDrawStillBooksTheWinAndOffersTheWayOn) {
  // Without the start-up there is no catalogue.
  options.firstScene = "Game";
  // The table is stored from the hook because it must be there before the first scene starts. This
  // replaces the fixture's hook, so no blank title is registered and the journey ends inside the
  // match.
  options.beforeFirstScene = [] { TableOf({.own = kRankB, .streak = 9}).Store(); };
  Launch();
  game->WaitAndPress("OnButtonGacha");
  game->WaitAndPress("OnButtonVictoryChain");
  WaitFor("OnButtonGame");
  game->Wait(0.5f);
  Shot("present_empty");
  EXPECT_FALSE(game->CanPress("OnButtonCollection"));
  // The bookings do not depend on a picture: the win and its streak's present are journalled as
  // after a full draw.
  EXPECT_EQ(Journal(), "WIN 5 10, WIN 5 10");
  EXPECT_EQ(Match().gameState, data::GAME_STATE_DEAL_START);
  EXPECT_EQ(Records().collectionData().GetTotalPrice(), 0);
}

TEST_F(Rewards, APictureWhosePackIsMissingIsBookedBehindAPlaceholder) {
  Resume({.own = kRankA});
  // Comes after `Resume`, whose start-up loads the packs, and before the draw that would use them.
  server::KkAssetBundleManager::instance().UnloadBundles();
  game->WaitAndPress("OnButtonGacha");
  game->WaitAndPress("OnButtonPresentTouch");
  WaitFor("OnButtonCollection");
  game->Wait(2);
  Shot("present_placeholder");
  EXPECT_TRUE(game->ShowsSprite("art_placeholder"));
  EXPECT_EQ(CopiesOwned(), 1);
}

TEST_F(Rewards, AWinWithoutPointsStaysAWinThroughTheFieldCheck) {
  // Won with no captures, hence with no yaku and 0 points. The buttons of a win must come back
  // after the field check, so the outcome cannot be told from the points.
  Resume({});
  game->WaitAndPress("OnButtonFieldCheck");
  game->Press("OnButtonFieldCheck");
  Shot("result_nothing");
  EXPECT_TRUE(game->CanPress("OnButtonRetry"));
  EXPECT_FALSE(game->CanPress("OnButtonLoseTitle"));
}

TEST_F(Rewards, TheRowsAndTheirTotalStayPutThroughTheFieldCheck) {
  struct Case {
    std::string_view name;
    Cards own;
    int rows;
  };
  // The rows follow from the cards. "four" has three lights, then boar, deer and butterfly, then
  // five animals once the warbler and the cuckoo are added, then the three red poetry ribbons.
  const Case kCases[] = {
      {"one", {MATU_TURU, SAKURA_MAKU, SUSUKI_TUKI, YANAGI_ONOMICHIKAZE}, 1},
      {"four",
       {MATU_TURU, SAKURA_MAKU, KIRI_HOUOU, HAGI_INOSHISHI, MOMIJI_SHIKA, BOTAN_CHOU, UME_UGUISU,
        FUJI_HOTOTOGIS, MATU_AKA_TAN, UME_AKA_TAN, SAKURA_AKA_TAN},
       4},
      {"six", kRankS, 6},
  };
  // Every row, and each name, point, card and the total that shows, where they stand.
  const auto rows = [this] {
    std::vector<std::string> placed;
    // Positions become text, so a mismatch prints readable lines, and differences below a tenth
    // are mostly rounded away.
    for (const engine::Node* row : Result().grids->GetNode().Children()) {
      const engine::Vec3 at = row->WorldPosition();
      placed.push_back(fmt::format("row ({:.1f}, {:.1f})", at.x, at.y));
    }
    for (const driver::WidgetInfo& widget : game->Widgets()) {
      if (widget.path.find("/Rows/") == std::string::npos) continue;
      placed.push_back(fmt::format("{} {} ({:.1f}, {:.1f}) {:.1f}x{:.1f}", widget.path,
                                   widget.text.value_or(widget.sprite.value_or("")),
                                   widget.centre.x, widget.centre.y, widget.size.x, widget.size.y));
    }
    return placed;
  };
  for (const Case& round : kCases) {
    SCOPED_TRACE(round.name);
    Resume({.own = round.own});
    WaitFor("OnButtonFieldCheck");
    // Lets the rows come to rest first; a moving one would spoil the layout that the trips are
    // compared with.
    game->Wait(1);
    const std::vector<std::string> before = rows();
    ASSERT_EQ(std::ssize(Result().grids->GetNode().Children()), round.rows);
    const std::string total = game->TextOf("Total");
    const float totalY = HeightOf(total);
    if (round.rows <= 4) {
      // The rows are centred in their window, and the total stands just below the last one.
      std::vector<float> plates;
      for (const driver::WidgetInfo& widget : game->Widgets()) {
        if (widget.path.ends_with("/Row/Plate")) plates.push_back(widget.centre.y);
      }
      // `minmax` needs at least one plate. Two plates at 60 and -20 would add up to 40, twice
      // their centre of 20, which is why the window's height is doubled below.
      const auto [lowest, highest] = std::ranges::minmax(plates);
      EXPECT_NEAR(lowest + highest, 2 * Result().grids->GetNode().WorldPosition().y, 1);
      EXPECT_NEAR(lowest - totalY, 80, 10);
    }
    Shot(fmt::format("result_rows_{}_before", round.name));
    // Three trips are compared with the layout before the first, so that a small shift at every
    // toggle adds up and shows.
    for (int trip = 1; trip <= 3; ++trip) {
      game->Press("OnButtonFieldCheck");
      game->Wait(0.5f);
      EXPECT_FALSE(game->ShowsText(total));
      game->Press("OnButtonFieldCheck");
      game->Wait(1);
      EXPECT_EQ(rows(), before) << "after trip " << trip;
      EXPECT_EQ(HeightOf(total), totalY);
    }
    Shot(fmt::format("result_rows_{}_after", round.name));
  }
}

TEST_F(Rewards, TheNextResultStartsUnscrolled) {
  Resume({.own = kRankS});
  WaitFor("OnButtonGacha");
  TableOf({.own = kRankB}).Store();
  auto& result = Result();
  // The old rows have to go before the viewer is filled again; the check for a single row would
  // otherwise count them too.
  result.RemoveResult();
  result.StartRoutine(result.SetResult(0));
  WaitFor("OnButtonGacha");
  EXPECT_EQ(result.grids->GetNode().Children().size(), 1u);
  EXPECT_NEAR(HeightOf("猪鹿蝶"), 50, 0.5f);
}

TEST_F(Rewards, CapturesThatNameNoCardEndTheResultUnbooked) {
  Resume({.own = kRankB});
  WaitFor("OnButtonGacha");
  auto& result = Result();
  result.RemoveResult();
  // -1 is no card's index. The routine must give up before its first wait, leaving the count at
  // the 1 win already booked.
  Match().getEnemyCardIndexsList[KkCard::CARD_TYPE_KASU].push_back(-1);
  EXPECT_FALSE(result.StartRoutine(result.SetResult(0)).IsRunning());
  EXPECT_TRUE(result.fieldCheck);
  EXPECT_FALSE(game->ShowsSprite("win"));
  EXPECT_EQ(Statistic(KkRecordData::WIN_NUM), 1);
}

TEST_F(Rewards, LeavingAfterALossAsksForAnInterstitialOnceEnoughAreCounted) {
  // The game runs on between the passes, so the count does too: the first loss is below 2, the
  // second reaches it, and a setting of 0 turns the asking off.
  for (const auto [due, asked] : {std::pair{2, false}, {2, true}, {0, false}}) {
    Resume({.opponents = kRankC, .winner = data::PLAYER_TYPE_ENEMY});
    WaitFor("OnButtonLoseTitle");
    data::ServerData::instance().interstitialDisplayNum = due;
    Result().StartRoutine(Result().Lose2Title());
    // Reads the flag and clears it, so that one pass cannot answer for the next. No time passes
    // after the routine's start, so it must raise the flag before its first wait.
    EXPECT_EQ(std::exchange(app::TransitionController::showInterstitialFlg(), false), asked) << due;
    game->WaitForScene("Title");
  }
}

TEST_F(Rewards, EverythingIsWithinReachOnASquatScreen) {
  options.width = 768;
  options.height = 1024;
  Resume({.own = kRankS, .streak = 9});
  // The order is that of the screens. The touch comes twice, once for the win and once for the
  // present of the tenth win in a row.
  for (const char* button :
       {"OnButtonGacha", "OnButtonPresentTouch", "OnButtonVictoryChain", "OnButtonPresentTouch",
        "OnButtonDetail", "OnButtonDetailBack", "OnButtonTubuyakiCancel", "OnButtonGame"}) {
    WaitFor(button);
    game->Wait(1);
    Shot(fmt::format("squat_{}", button));
    game->Press(button);
  }
}

TEST_F(Rewards, AShortStreakEndsAtOnceAndALongOneCountsDownBeyondRetry) {
  Resume({.opponents = kRankC, .streak = 4, .winner = data::PLAYER_TYPE_ENEMY});
  WaitFor("OnButtonLoseTitle");
  Shot("result_loss");
  EXPECT_FALSE(game->CanPress("OnButtonLoseRetry"));
  EXPECT_EQ(Journal(), "LOSE 1 0");
  EXPECT_EQ(Match().gameState, data::GAME_STATE_INIT);

  Resume({.opponents = kRankA, .streak = 23, .winner = data::PLAYER_TYPE_ENEMY});
  WaitFor("OnButtonLoseRetry");
  Shot("result_loss_retry");
  // A loss adds nothing to the 23, and the next bonus is at 30, which leaves 7. The streak stays
  // stored while a retry is still open.
  EXPECT_TRUE(game->ShowsText("あと7勝で連勝ボーナス!!"));
  EXPECT_EQ(Match().victoryChainNum, 23);
  game->Press("OnButtonLoseTitle");
  EXPECT_FALSE(game->CanPress("OnButtonLoseRetry") || game->CanPress("OnButtonFieldCheck"));
  game->Wait(0.8f);
  // The number on screen steps down from 23, while the stored streak is checked for 0 once the
  // scene changes.
  EXPECT_EQ(game->TextOf("Content/VictoryChain/Number"), "22");
  game->WaitForScene("Transition");
  EXPECT_EQ(Match().victoryChainNum, 0);
  // One loss from each `Resume`, so turning down the retry has not booked the second one again.
  EXPECT_EQ(Statistic(KkRecordData::LOSE_NUM), 2);
}

}  // namespace
