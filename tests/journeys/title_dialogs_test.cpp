/*
 * Exercises the title's dialogs: video reward, leaderboards, pack download, survey, sibling app,
 * exit question and errors. Most tests follow one pattern: bring the title to rest, open a dialog
 * by its button, answer it, and check that the start button can be pressed again, which it cannot
 * while a dialog covers it. Faults come from wire->broken, which names the request to break, and
 * requests, sounds and opened addresses are read back as events. The last test mixes the dialogs
 * at random to find a state without a way out.
 */
#include "base/text.h"
#include "data/asset_bundle_data.h"
#include "data/option_data.h"
#include "data/server_switches.h"
#include "desktop/local_games_service.h"
#include "engine/pack_request.h"
#include "journeys/title.h"
#include "scenes/title/title_animations.h"

namespace journeys {
namespace {

using driver::Key;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;

// Breaks the first attempt at each advert request and taps the dialog's buttons in the meantime.
// The second between attempts is when a careless handler would start a second video or claim a
// second life.
TEST_F(Title, AWatchedVideoEarnsOneLifeHoweverOftenItsButtonsAreTapped) {
  Arrive();
  Spend(1);
  Shot("title_timer");
  game->Press("OnInputPresentButton");
  game->WaitForText("準備中です");
  Shot("title_video_preparing");
  game->Step(2);
  EXPECT_FALSE(game->ShowsText("準備中です"));
  Shot("title_video_offer");

  // Both requests are repeated after a second, which leaves the dialog in reach.
  const engine::Vec2 view = game->Find("ButtonView")->centre,
                     cancel = game->Find("ButtonCancel")->centre;
  const auto hammer = [&] {
    // Tap works on a point and not on a named button, so it also lands where a button has been
    // disabled or covered. The positions were taken while the dialog was up.
    for (const engine::Vec2 point : {view, view, cancel}) game->Tap(point);
    // Cleared after the taps, so the attempt they meet fails and the repeat gets through.
    wire->broken.clear();
  };
  wire->broken = "ad/start";
  hammer();
  ASSERT_TRUE(game->WaitUntil([&] { return game->Find("FullScreenAdvert/Backdrop").has_value(); }));
  wire->broken = "ad/end";
  // Waits for the broken attempt at ad/end and for the advert to go away, so the second round of
  // taps hits the dialog while the reward is still outstanding.
  ASSERT_TRUE(game->WaitUntil(
      [&] { return wire->forms.contains("end") && !game->Find("FullScreenAdvert/Backdrop"); }));
  hammer();
  game->WaitForText("ライフを１つ回復しました。\n\n現在のライフ5個");
  Shot("title_video_result");
  game->Press("OnCancel");
  game->Wait(2);
  EXPECT_EQ(std::ranges::count(TakeGameRequests(), "ad/end"), 1);
  EXPECT_EQ(Hearts(), "33333");
  EXPECT_EQ(Timer(), "");

  OfferVideo();
  game->WaitForText("現在のライフ6個");
  game->Press("OnCancel");
  // Six lives on five hearts: the sixth is shown as a surplus of 1, and it outlasts the relaunch.
  EXPECT_EQ(Surplus(), "1");
  RelaunchToTitle();
  EXPECT_EQ(Lives(), 6);
}

TEST_F(Title, AVideoThatIsSkippedOrCannotStartEarnsNothing) {
  Arrive();
  Spend(5);
  // The skipped advert starts normally and is left early, while the other never starts. Both must
  // end in the same message without an "end" request. The video that does earn a life comes after
  // the loop, since its request would spoil that check.
  for (const bool starts : {true, false}) {
    wire->broken = starts ? "" : "ad/start";
    OfferVideo();
    if (starts) game->WaitAndPress("SkipAdvert");
    game->WaitForText("広告を準備中のため、", 3);
    Shot("title_video_failed");
    game->WaitAndPress("OnCancel");
    game->Wait(1);
    EXPECT_FALSE(wire->forms.contains("end"));
    EXPECT_EQ(StartCaption(), "txt_life_short");
  }
  wire->broken.clear();
  OfferVideo();
  game->WaitAndPress("AdMovieDialog/ButtonConfirm");
  game->WaitAndPress("OnButtonGameStart");
  EXPECT_EQ(Lives(), 1);
}

TEST_F(Title, TheLeaderboardsAskToBeSwitchedOnAndToSignIn) {
  // Refuses the sign-in at once while refuses is set and otherwise behaves like the local service.
  // One object is shared by all launches of the test, so the sign-in and the flag last through the
  // relaunch.
  struct Moody final : desktop::LocalGamesService {
    void Authenticate(Callback onEnd) override {
      refuses ? onEnd(false) : LocalGamesService::Authenticate(onEnd);
    }
    bool refuses = true;
  };
  const auto service = std::make_shared<Moody>();
  options.beforeFirstScene = [service] {
    engine::Runtime::Current().Provide<device::GamesService>(service);
  };
  Arrive();
  game->Press("OnButtonHelp");
  game->WaitForText("設定を「ON」にしますか？");
  Shot("title_ranking_off");
  game->Press("OnInputDialogGooglePlayLoginNo");
  EXPECT_FALSE(Records().optionData().IsOn(data::KkOptionData::RANKING_LOGIN));

  game->Press("OnButtonHelp");
  game->WaitAndPress("OnInputDialogGooglePlayLoginYes");
  game->WaitForText("ログインに失敗しました。");
  Shot("title_ranking_failed");
  game->Press("OnInputDialogGooglePlayLoginNgConfirm");

  service->refuses = false;
  // The option has been on since the earlier Yes, so the dialog now goes straight to the question
  // about signing in. Once signed in, the same button opens the leaderboards without a question.
  game->Press("OnButtonHelp");
  game->WaitForText("ログインしますか？");
  Shot("title_ranking_login");
  game->Press("OnInputDialogGooglePlayLoginYes");
  game->WaitAndPress("OnCloseLeaderboards");
  game->WaitAndPress("OnButtonHelp");
  EXPECT_TRUE(game->CanPress("OnCloseLeaderboards"));
  game->PressKey(Key::Back);
  game->Wait(1);
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));

  // Scores are posted after a launch, and not after a menu.
  Records().recordData().AddDicRecordParam(data::KkRecordData::GET_MON, 42);
  // The relaunch starts from what is stored, so the 42 must be saved first to be posted.
  Records().recordData().OnSave();
  RelaunchToTitle();
  Settle();
  EXPECT_THAT(Take("score"), testing::Contains(EndsWith("=42")));
  Revisit();
  Settle();
  EXPECT_THAT(Take("score"), IsEmpty());
}

TEST_F(Title, NewlyUnlockedPacksAreOfferedForDownload) {
  // Looks the records up at each call, because the test compares the window before and after
  // relaunches.
  const auto window = [] {
    return Records().assetbundleData().Window(data::CollectionType::NORMAL, data::ArtRank::RANK_B);
  };
  Arrive();
  // Winning the five arts of the group makes a further pack due, which the title offers at the
  // next launch. The window stays at 1 after a refusal or a failed download and becomes 2 when the
  // packs have arrived.
  for (int i = 1; i <= 5; ++i) {
    Win(data::ServerArtData::instance()
            .GetArtGroupDataList(data::CollectionType::NORMAL, data::ArtRank::RANK_B)
            .front()
            ->GetArtId(i));
  }
  RelaunchToTitle();
  game->Wait(1);
  Shot("title_download");
  game->Press("OnButtonDialogDownloadNo");
  Settle();
  Revisit();
  Settle();
  EXPECT_EQ(window(), 1);

  // A download that fails is offered again.
  RelaunchToTitle();
  // Breaks the pack's own transfer. The error's confirmation leads back to the offer, so the
  // second press on the download button needs no relaunch.
  wire->broken = std::string("kacho_android") + engine::kPackExtension;
  game->WaitAndPress("OnButtonDialogDownloadOk");
  game->WaitAndPress("OnInputButtonErrorDirlogConfirm");
  EXPECT_EQ(window(), 1);
  wire->broken.clear();
  game->WaitAndPress("OnButtonDialogDownloadOk");
  game->WaitForScene("Boot");
  Settle();
  EXPECT_EQ(window(), 2);
}

TEST_F(Title, TheSurveyOpensAtALaunchFromTheTwentyFirstPlayOn) {
  // Saved at once, because the count has to survive the relaunch that decides about the survey.
  const auto setPlays = [](int plays) {
    Records().recordData().SetDicRecordParam(data::KkRecordData::PLAY_NUM, plays);
    Records().recordData().OnSave();
  };
  Launch();
  setPlays(21);
  ReachTitle();
  Settle();
  // Leaves no life, so that the survey's reward can be read from the hearts alone later: 0 + 3
  // gives "33300".
  Spend(5);
  setPlays(20);
  RelaunchToTitle();
  Settle();
  EXPECT_FALSE(engine::FindScene("Shop"));

  // Triggers that the server has not sent are off.
  setPlays(21);
  Relaunch();
  // The triggers are cleared while Transition is up, before the title opens, to stand at 21 plays
  // with none of them on.
  game->WaitForScene("Transition");
  data::ServerTriggerData::instance().Clear();
  Settle();
  EXPECT_FALSE(engine::FindScene("Shop"));

  RelaunchToTitle();
  game->Wait(1);
  // The Back key must not close the survey; the buttons below still have to be there afterwards.
  game->PressKey(Key::Back);
  game->Wait(1);
  Shot("title_survey");
  for (const char* button :
       {"OnInputButtonEnjoyYes", "OnButtonReviewConfirm", "OnButtonReviewAfter"})
    game->WaitAndPress(button);
  Settle();
  EXPECT_EQ(Hearts(), "33300");
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));

  // Put off for an hour.
  RelaunchToTitle();
  Settle();
  // Once the hour is over, a visit from a menu still does not ask. Settle passes there, and the
  // request appears after the relaunch.
  game->MoveClock(1h);
  Revisit();
  Settle();
  RelaunchToTitle();
  game->WaitForText("レビューのお願い");
}

TEST_F(Title, OnlyADebugBuildHasAButtonForTheSurvey) {
  options.settings.debugBuild = options.settings.appDebug = false;
  Arrive();
  EXPECT_FALSE(game->CanPress("Debug_OpenReview"));
  options.settings.debugBuild = options.settings.appDebug = true;
  Arrive();
  EXPECT_TRUE(game->ShowsText("\nmovieFlg:False"));
  Shot("title_debug");
  for (const char* button : {"Debug_OpenReview", "OnInputButtonEnjoyYes", "OnButtonReviewConfirm",
                             "OnButtonReviewAfter"})
    game->WaitAndPress(button);
  game->Wait(1);
  // The survey pays its three lives on top of five full hearts, so they show up as a surplus.
  EXPECT_EQ(Surplus(), "3");
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));
}

TEST_F(Title, TheSiblingAppIsOfferedAndTheFlareSweepsOnceAtATime) {
  Arrive();
  // Opening and closing several times would leave several sweeps running side by side if each
  // closing started one without ending the last; the count below would then exceed 3.
  for (int i = 0; i < 4; ++i) {
    game->Press("OnInputOnlineButton");
    game->WaitAndPress("OnButtonDialogOnlineNo");
  }
  EXPECT_THAT(Take("url"), IsEmpty());
  const auto sweepsIn = [this](float seconds) {
    const engine::Node& flare = Controller().lensFlare->GetNode();
    int sweeps = 0;
    for (int step = 0; step < seconds * engine::kStepsPerSecond; ++step) {
      const float before = flare.position.x;
      game->Step();
      // The flare's x falls when it jumps back to its start, so one such step counts as one sweep.
      // Steps while it is hidden don't count.
      sweeps += flare.IsActive() && flare.position.x < before;
    }
    return sweeps;
  };
  EXPECT_THAT(sweepsIn(9), testing::AnyOf(2, 3));

  game->Press("OnInputOnlineButton");
  EXPECT_EQ(sweepsIn(7), 0);
  Shot("title_online");
  game->Press("OnButtonDialogOnlineYes");
  EXPECT_THAT(Take("url"), ElementsAre(EndsWith("id=com.example.koikoi.online")));
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));
}

TEST_F(Title, TheBackKeyAsksBeforeItQuitsAndLosesNoOtherDialog) {
  Arrive();
  game->PressKey(Key::Back);
  game->WaitForText("終了しますか");
  Shot("title_exit");
  // The second Back closes the exit question. With the online dialog open, Back lays the question
  // over it, and answering that must bring the online dialog back.
  game->PressKey(Key::Back);
  game->WaitAndPress("OnInputOnlineButton");
  game->PressKey(Key::Back);
  game->WaitAndPress("OnButtonDialogExitBack");
  game->WaitAndPress("OnButtonDialogOnlineNo");
  EXPECT_FALSE(game->HasQuit());
  game->PressKey(Key::Back);
  game->WaitAndPress("OnButtonDialogExitExit");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(Title, TheErrorDialogFollowsTheLastResponse) {
  Arrive();
  // Code 500 comes last on purpose of the checks below: the picture and the support address, with
  // its T-500, show the latest response and not the first one.
  for (const auto& [code, text] : {std::pair{502, "アカウントが停止"},
                                   {900, "メンテナンス中"},
                                   {901, "通信エラー"},
                                   {500, "通信エラー"}}) {
    Controller().Connecter().responseCode = static_cast<Request::ResponseCode>(code);
    Controller().ConnectError();
    EXPECT_TRUE(game->ShowsText(text)) << code;
  }
  Shot("title_error");
  game->Press("OnInputButtonErrorSupport");
  EXPECT_THAT(Take("url"), ElementsAre(HasSubstr(base::UrlEscape("\n\nERROR:T-500"))));
  game->Press("OnInputButtonErrorDirlogConfirm");
  EXPECT_FALSE(Controller().errorDialogWait);
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));

  // Code 900 offers a button that quits, where the dialog before it was closed by its confirmation
  // and gave the title back.
  Controller().Connecter().responseCode = static_cast<Request::ResponseCode>(900);
  Controller().ConnectError();
  game->Press("OnInputButtonErrorDirlogQuit");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(Title, TheLeaderboardNoticesCloseByTheirButtons) {
  Arrive();
  for (const auto& notice : {Controller().dialogRanking, Controller().dialogRankingNg}) {
    notice->SetActive(true);
    EXPECT_FALSE(game->CanPress("OnButtonGameStart"));
    // Both notices call their button the same, so the path starts with the notice's own name.
    game->Press(notice->name + "/ButtonConfirm");
    EXPECT_TRUE(game->CanPress("OnButtonGameStart")) << notice->name;
  }
}

TEST_F(Title, ItsMusicPlaysUnlessTheOptionsSayNo) {
  // Arrive would drop the events, and with them the start of the music that is checked here.
  LaunchToTitle();
  Settle();
  EXPECT_THAT(Take("music"), ElementsAre(HasSubstr("bgm_title")));
  for (const auto key : {data::KkOptionData::SOUND_BGM, data::KkOptionData::SOUND_SE}) {
    Records().optionData().SetOn(key, false);
  }
  Records().optionData().OnSave();
  RelaunchToTitle();
  Settle();
  game->Press("OnInputOnlineButton");
  for (const driver::Event& event : game->TakeEvents())
    EXPECT_THAT(event.kind, Not(testing::AnyOf("music", "sound")));
}

TEST_F(Title, TheOpeningAndTheSpareAnimationsRunToTheirEnds) {
  LaunchToTitle();
  // Samples the opening over 5 x 0.22 = 1.1 seconds; the start button must stay out of reach
  // throughout.
  for (int moment = 1; moment <= 5; ++moment) {
    game->Wait(0.22f);
    Shot("title_opening_" + std::to_string(moment));
    EXPECT_FALSE(game->CanPress("OnButtonGameStart"));
  }
  Settle();
  EXPECT_FALSE(game->ShowsSprite("petal"));

  auto& cards = InScene<scenes::TitleCardAnimation>();
  cards.StartRoutine(cards.PlayAnimation());
  game->Wait(0.6f);
  // The left card starts at -165 and has moved 110 to the right by the end, which puts it at -55.
  EXPECT_NEAR(cards.leftCards[0]->GetNode().position.x, -165 + 110, 0.2f);
  EXPECT_NEAR(cards.rightCards[1]->GetNode().Angle(), 20, 0.5f);

  auto& glow = InScene<scenes::TitleLifeAnimation>();
  // Stops what already runs on the glow, so that nothing but EffectMove changes its state. The
  // routine has to hand over to ON by itself within 2.2 seconds.
  glow.StopRoutines();
  glow.state = scenes::TitleLifeAnimation::ON_EFFECT;
  glow.StartRoutine(glow.EffectMove());
  EXPECT_TRUE(game->WaitUntil([&] { return glow.state == scenes::TitleLifeAnimation::ON; }, 2.2f));
  EXPECT_NEAR(glow.lightEffectSp->color.a, 0.5f, 0.05f);
}

// Presses random openers and closers, then tries to get back to the start button with closers
// alone. OnButtonDialogExitExit is left out of the lists because it would quit the game. The seed
// is fixed, so a failing round can be repeated.
TEST_F(Title, NoOrderOfTouchesLeavesItWithoutAWayOn) {
  constexpr const char* kWaysOn[] = {"OnButtonDialogExitBack",
                                     "OnCloseLeaderboards",
                                     "OnButtonConfirm",
                                     "OnCancel",
                                     "SkipAdvert",
                                     "OnButtonDialogOnlineNo",
                                     "OnInputDialogGooglePlayLoginNo"};
  constexpr const char* kOpeners[] = {"OnInputPresentButton", "OnConfirm", "OnButtonHelp",
                                      "OnInputOnlineButton", "OnInputDialogGooglePlayLoginYes"};
  const auto pressIfThere = [this](const char* name) {
    // Lets a frame pass when the button is not there, so time moves on and animations and requests
    // can finish.
    game->CanPress(name) ? game->Press(name) : game->Step();
  };
  ServeContent(kMessages);
  LaunchToTitle();
  base::Random random(5);
  for (int round = 0; round < 12; ++round) {
    for (int touch = 0; touch < 120; ++touch) {
      if (random.Next(15) == 0) game->PressKey(Key::Back);
      pressIfThere(kOpeners[random.Next(std::size(kOpeners))]);
      pressIfThere(kWaysOn[random.Next(std::size(kWaysOn))]);
    }
    // Up to 200 passes over the closers give slow dialogs and adverts time to end. The check after
    // a further second catches a dialog that opens late, once the start button has already been
    // seen.
    for (int tries = 0; tries < 200 && !game->CanPress("OnButtonGameStart"); ++tries) {
      for (const char* name : kWaysOn) pressIfThere(name);
    }
    game->Wait(1);
    ASSERT_TRUE(game->CanPress("OnButtonGameStart")) << "round " << round;
  }
}

}  // namespace
}  // namespace journeys
