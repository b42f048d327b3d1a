/*
 * Plays through what the title does with lives, messages and saved progress. Hearts, Timer and
 * Surplus from the fixture give the visible state, while Lives, the records and the tapped forms
 * give the state behind it; most tests compare the two. Revisit and RelaunchToTitle are not
 * interchangeable here, since some things happen once per launch and others at each visit.
 */
#include "journeys/title.h"
#include "data/common_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"

namespace journeys {
namespace {

namespace exchange = server::ServerExchangeDataManager;
using driver::Key;
using scenes::TitleController;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;

TEST_F(Title, LivesRunOutAndComeBackEveryHalfHour) {
  Arrive();
  EXPECT_EQ(Hearts(), "33333");
  EXPECT_EQ(Timer(), "");
  EXPECT_EQ(Surplus(), "");
  Shot("title_full");

  Spend(5);
  EXPECT_EQ(Hearts(), "00000");
  EXPECT_EQ(StartCaption(), "txt_life_short");
  EXPECT_EQ(Records().heartData().heartValue, 0);
  Shot("title_empty");
  game->Press("OnButtonHeartShort");
  game->Wait(2);
  EXPECT_EQ(game->Scene(), "Title");

  // Puts the clock exactly 95 seconds into the half hour: 1800 - 95 = 1705 seconds, or 28:25. The
  // single step may already turn it into 28:24.
  game->MoveClock(
      std::chrono::seconds{95 - data::UserLifeData::instance().GetLifeRecorverSeconds()});
  game->Step();
  EXPECT_THAT(Timer(), testing::AnyOf("2825", "2824"));
  // 1700 of the 1705 seconds pass at once. One second later no life is back yet; five more bring
  // the first, and the timer starts again just below 30:00.
  game->MoveClock(28min + 20s);
  game->Wait(1);
  EXPECT_EQ(Hearts(), "00000");
  game->Wait(5);
  EXPECT_EQ(Hearts(), "30000");
  EXPECT_EQ(StartCaption(), "txt_gamestart");
  EXPECT_THAT(Timer(), testing::StartsWith("295"));

  // Three at once light in a row, and the last one waits for its turn.
  game->Pause();
  // Ninety minutes are three lives, added to the one already lit. After ten steps the second heart
  // is at frame 1 and the fourth is still OFF.
  game->MoveClock(90min);
  game->Resume();
  game->Step(10);
  EXPECT_EQ(Hearts(), "31000");
  EXPECT_EQ(Controller().hearts->Children()[3]->Get<scenes::LifeAnimation>()->state,
            scenes::LifeAnimation::OFF);
  game->Step(25);
  EXPECT_EQ(Hearts(), "33330");
  game->MoveClock(9h);
  game->Wait(0.5f);
  EXPECT_EQ(Hearts(), "33333");
  EXPECT_EQ(Timer(), "");
}

// Each row gives the gift and rules and the layout they must lead to. Five lives are there at the
// start, so "seven" has 5 + 20 = 25 lives on 7 hearts and a surplus of 18, and "most" has 99 on 26
// and a surplus of 73.
TEST_F(Title, TheHeartsFitEveryCase) {
  struct Case {
    const char* name;
    const char* rules;
    int giftLives, giftCase, hearts;
    /// From the hearts' anchor.
    engine::Vec2 last;
    float timerY;
    const char* surplus;
  };
  // Hearts are 63 apart and rows 57, both times 0.65 above seven hearts. In "two_rows" the twelfth
  // heart is the second in a row of ten: (1 - 4.5) x 63 x 0.65 = -143.325. The timer hangs one row
  // height below the last row.
  const Case kCases[] = {
      {"surplus", "", 2, 0, 5, {126, 0}, -57, "2"},
      {"seven", "", 20, 2, 7, {189, 0}, -57, "18"},
      {"two_rows", "lifecase_maxnum = 15", 1, 7, 12, {-143.325f, -37.05f}, -74.1f, ""},
      {"large_rows", "lifecase_maxnum = 5", 0, 2, 7, {-63, -57}, -114, ""},
      {"most", "", 94, 21, 26, {245.7f, -37.05f}, -74.1f, "73"},
      {"none_per_row", "life_initnum = 1\nlifecase_maxnum = 0", 0, 0, 1, {0, 0}, -57, ""},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    // Each case gets its own device, because the lives and the received gift 1 of the case before
    // would change the result.
    UseDevice(each.name);
    ServeGift(each.giftLives, each.giftCase, each.rules);
    LaunchToTitle();
    Confirm("贈り物");
    Settle();
    Shot(std::string("title_hearts_") + each.name);

    const int lit = std::min(Lives(), each.hearts);
    EXPECT_EQ(Hearts(), std::string(lit, '3') + std::string(each.hearts - lit, '0'));
    const TitleController& title = Controller();
    const engine::Node& last = *title.hearts->Children().back();
    EXPECT_NEAR(last.position.x, each.last.x, 0.01f);
    EXPECT_NEAR(last.position.y, each.last.y, 0.01f);
    EXPECT_FLOAT_EQ(title.hearts->Children().front()->scale.x, each.hearts > 7 ? 0.65f : 1);
    EXPECT_NEAR(title.heartTime->position.y - title.hearts->position.y, each.timerY, 0.01f);
    EXPECT_EQ(Surplus(), each.surplus);
    EXPECT_EQ(game->CanPress("OnInputPresentButton"), Lives() < 99);
  }
}

TEST_F(Title, TheFirstGameGoesThroughTheRulesAndCanBeResumedWithoutALife) {
  ServeContent(std::string(kNoMessages) + "life_initnum = 1");
  Arrive();
  game->Press("OnButtonGameStart");
  game->PressKey(Key::Back);
  EXPECT_FALSE(game->CanPress("OnButtonOption"));
  std::string frames;
  EXPECT_TRUE(game->WaitUntil([&] {
    // Adds the frame when it differs from the last one noted. Once the title is gone Hearts is
    // empty, and since a string ends with the empty string nothing is added.
    if (!frames.ends_with(Hearts())) frames += Hearts();
    return game->Scene() != "Title" || game->CanPress("OnButtonDialogExitExit");
  }));
  // The heart swells from 3 to 7 and then empties down to 0, although the life itself is not taken
  // until the game begins.
  EXPECT_EQ(frames, "345676543210");
  game->WaitForScene("Rule");
  EXPECT_EQ(Lives(), 1);
  game->WaitAndPress("OnButtonStart");
  game->WaitForScene("Game");
  game->Wait(10);
  EXPECT_EQ(Lives(), 0);

  RelaunchToTitle();
  Settle();
  EXPECT_EQ(Hearts(), "0");
  // The interrupted game can be continued at no cost, so the caption changes and the button works
  // with no life left.
  EXPECT_EQ(StartCaption(), "txt_saisen");
  Shot("title_resume");
  game->Press("OnButtonGameStart");
  game->Wait(0.9f);
  EXPECT_EQ(game->Scene(), "Title");
  game->WaitForScene("Game", 0.3f);
}

TEST_F(Title, AStartTakesFromTheSurplusFirstEvenAtTheEarliestTouch) {
  // Of 7 lives one surplus life remains after the start, and of 6 none does, so the counter
  // disappears.
  for (const auto& [giftLives, left] : {std::pair{2, "1"}, {1, ""}}) {
    UseDevice(std::to_string(giftLives));
    ServeGift(giftLives, 0);
    LaunchToTitle();
    Confirm("贈り物");
    Settle();
    // Marks the first game as played; otherwise the start would lead to the rules and not to the
    // game.
    Records().commonData().firstPlayFlg = true;
    Revisit();
    // Presses as soon as the button allows it, without Settle, while the hearts may still be
    // lighting up.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanPress("OnButtonGameStart"); }));
    game->Press("OnButtonGameStart");
    game->Wait(0.25f);
    EXPECT_EQ(Surplus(), left);
    game->WaitForScene("Game", 0.3f);
  }
}

TEST_F(Title, EveryMenuIsOneTouchAwayAlsoOnASquatScreen) {
  options.width = 768;
  options.height = 1024;
  Arrive();
  Shot("title_squat");
  for (const auto& [button, scene] : {std::pair{"OnButtonRule", "Record"},
                                      {"OnButtonCollection", "Collection"},
                                      {"OnButtonOption", "Option"}}) {
    game->WaitAndPress(button);
    game->WaitForScene(scene);
    game->Wait(1);
    Revisit();
  }
}

TEST_F(Title, MessagesAndGiftsAreShownInOrderAndOnce) {
  ServeContent(kMessages);
  LaunchToTitle();
  game->TakeEvents();
  for (const char* text : {"news twelve", "news fifteen", "a notice"}) {
    // Read marks must wait until news and notices have been confirmed. They then leave as one
    // request per kind, with the ids joined by a comma (%2C), whereas each warning is marked by
    // itself.
    EXPECT_THAT(TakeGameRequests(), IsEmpty());
    Confirm(text);
  }
  game->WaitForText("warning seven");
  Shot("title_warning");
  EXPECT_THAT(TakeGameRequests(), ElementsAre("trigger/rnews", "trigger/rnotice"));
  EXPECT_THAT(wire->forms["rnews"], HasSubstr("newsid=12%2C15&"));
  EXPECT_THAT(wire->forms["rnotice"], HasSubstr("noticeid=3&"));
  EXPECT_FALSE(game->CanPress("OnButtonGameStart"));
  for (const char* text : {"warning seven", "warning eight", "first gift", "second gift"})
    Confirm(text);
  Settle();
  EXPECT_THAT(TakeGameRequests(),
              ElementsAre("trigger/rwarning", "trigger/rwarning", "gift/receive"));
  EXPECT_EQ(Surplus(), "2");
  EXPECT_EQ(Records().collectionData().GetHasDataNum("reiho_02"), 1);

  Revisit();
  Settle();
  RelaunchToTitle();
  Settle();
  // 5 + 2: the gift was paid once, and neither the visit nor the relaunch paid it again.
  EXPECT_EQ(Lives(), 7);
}

TEST_F(Title, ALongNoticeScrollsAndALostReadMarkOnlyBringsItBackAtTheNextLaunch) {
  std::string body;
  for (int i = 0; i < 12; ++i)
    body += "いつも「コルカ NAVELO」をお楽しみいただき、ありがとうございます。";
  ServeContent(
      fmt::format("gift = []\nnews = [{{id = 1, date = '2025-01-01', title = "
                  "'新しい絵の追加と、年末年始のメンテナンスについてのお知らせ', body = '{0}'}}, "
                  "{{id = 2, date = '2025-01-01', title = '次', body = '{0}'}}]",
                  body));
  LaunchToTitle();
  // Set after the launch, which is what creates wire. The lost mark must neither stop the title
  // nor show the news again at a visit; the next launch brings it back.
  wire->broken = "rnews";
  game->WaitForText("年末年始");
  const float top = game->Find("Scroll/Text")->centre.y;
  game->Drag({0, -150}, {0, 0});
  game->Wait(1);
  EXPECT_GT(game->Find("Scroll/Text")->centre.y, top + 100);
  Shot("title_long_news");
  Confirm("年末年始");
  game->WaitForText("次");
  // The second news item has the same long text and must open at its top, not where the first was
  // scrolled to.
  EXPECT_NEAR(game->Find("Scroll/Text")->centre.y, top, 0.1f);
  Confirm("次");
  game->Wait(0.6f);
  Shot("title_loading");
  Settle();
  Revisit();
  Settle();
  RelaunchToTitle();
  game->WaitForText("年末年始");
}

TEST_F(Title, AGiftThatFillsTheLivesBringsBackTheStartButton) {
  Arrive();
  Spend(5);
  ServeGift(5, 0);
  RelaunchToTitle();
  Confirm("贈り物");
  Settle();
  EXPECT_EQ(Hearts(), "33333");
  EXPECT_EQ(Timer(), "");
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));
}

TEST_F(Title, ChangedProgressIsUploadedUntilItHasArrived) {
  const auto visit = [this] {
    // Clears the forms first, so an empty result means that this visit uploaded nothing.
    wire->forms.clear();
    Revisit();
    Settle();
    return wire->forms["save"];
  };
  Arrive();
  EXPECT_EQ(visit(), "");
  // A new history entry alone causes no upload; it travels along when the record has changed too.
  Records().playHistoryData().AddHistory("WIN", 7, 1);
  EXPECT_EQ(visit(), "");

  Records().recordData().AddDicRecordParam(data::KkRecordData::PLAY_NUM, 4);
  wire->broken = "save";
  EXPECT_THAT(visit(),
              AllOf(HasSubstr("&record="), HasSubstr("&history="), Not(HasSubstr("&collection="))));
  // The failed upload leaves the mark set, so the next visit sends record and history again, now
  // together with the art just won.
  EXPECT_TRUE(exchange::IsUpdateRecord());
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));

  wire->broken.clear();
  Win("monyo_05");
  EXPECT_THAT(visit(),
              AllOf(HasSubstr("&record="), HasSubstr("&history="), HasSubstr("&collection=")));
  EXPECT_FALSE(exchange::IsUpdate());
  EXPECT_THAT(Records().playHistoryData().GetHistoryRecords(), IsEmpty());
  EXPECT_EQ(visit(), "");

  // Wipes the local progress, so that what is read below can come from the server alone and proves
  // that the upload arrived.
  Records().collectionData().OnSetDefault();
  Records().recordData().OnSetDefault();
  Send(Request::LOAD_DATA);
  EXPECT_EQ(Records().collectionData().GetHasDataNum("monyo_05"), 1);
  EXPECT_EQ(Records().recordData().GetDicRecordParamValue(data::KkRecordData::PLAY_NUM), 4);
}

}  // namespace
}  // namespace journeys
