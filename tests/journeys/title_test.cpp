#include <fmt/core.h>

#include "app/transition_controller.h"
#include "base/text.h"
#include "data/asset_bundle_data.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/heart_data.h"
#include "data/history_data.h"
#include "data/option_data.h"
#include "desktop/local_games_service.h"
#include "journeys/start_up.h"
#include "scenes/title/title_animations.h"
#include "scenes/title/title_controller.h"

namespace journeys {
namespace {

namespace exchange = server::ServerExchangeDataManager;
using driver::Key;
using scenes::TitleController;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::chrono_literals;

/// Stands between the game and its backend: keeps the forms, and fails the requests of one path.
class Wiretap final : public engine::Http {
 public:
  explicit Wiretap(engine::Http& line) : line(line) {}

  std::shared_ptr<const engine::Transfer> Start(base::HttpRequest request) override {
    forms[request.url.substr(request.url.rfind('/') + 1)] = request.body + "&";
    if (broken.empty() || !request.url.ends_with(broken)) return line.Start(std::move(request));
    return std::make_shared<engine::Transfer>(engine::Transfer{.done = true, .error = "no route"});
  }
  void Poll() override { line.Poll(); }

  /// The latest form by the last word of its path.
  std::map<std::string, std::string> forms;
  std::string broken;

 private:
  engine::Http& line;
};

class Title : public StartUp {
 protected:
  static constexpr char kNoMessages[] = "news = []\ngift = []\n";

  Title() {
    ServeContent(kNoMessages);
    options.beforeFirstScene = [this] {
      wire = std::make_shared<Wiretap>(engine::Provided<engine::Http>());
      engine::Runtime::Current().Provide<engine::Http>(wire);
    };
  }

  static TitleController& Controller() {
    return *engine::ActiveScene().Find("TitleController")->Get<TitleController>();
  }

  /// Until the buttons are there and every heart is lit.
  void Settle() {
    game->WaitForScene("Title");
    ASSERT_TRUE(game->WaitUntil([] { return Controller().state == TitleController::UPDATE; }));
    game->Wait(3.2f);
  }
  void Arrive() {
    LaunchToTitle();
    Settle();
    game->TakeEvents();
  }
  /// Leaves and comes back, as from a menu.
  void Revisit() {
    app::TransitionController::LoadLevel("Title");
    game->WaitForScene("Transition");
    game->WaitForScene("Title");
  }
  void Spend(int lives) {
    for (int i = 0; i < lives; ++i) Send(Request::USE_LIFE);
    Revisit();
    Settle();
    game->TakeEvents();
  }
  void ServeGift(int lives, int lifeCase, std::string_view rules = "") {
    ServeContent(
        fmt::format("{}\nnews = []\n[[gift]]\nid = 1\ndate = '2025-01-01'\nbody = '贈り物'\nlives "
                    "= {}\nlife_case = {}",
                    rules, lives, lifeCase));
  }
  void Confirm(std::string_view text) {
    game->WaitForText(text);
    game->Press("OnButtonConfirm");
  }

  /// Each heart's frame: "33300" is three of five lit.
  std::string Hearts() const {
    std::string frames;
    for (const auto& widget : game->Widgets()) {
      if (widget.path.find("/Hearts/") != std::string::npos) frames += widget.sprite->back();
    }
    return frames;
  }
  /// Empty while it is hidden.
  std::string Timer() const {
    std::string digits;
    for (const std::string digit : {"M1", "M2", "S1", "S2"}) {
      if (const auto widget = game->Find("HeartTime/" + digit)) digits += *widget->sprite;
    }
    return digits;
  }
  std::string Surplus() const {
    return game->Find("HeartPlus/Count") ? game->TextOf("HeartPlus/Count") : "";
  }
  std::string StartCaption() const {
    const auto caption = game->Find("GameStartButton/Msg");
    return caption ? *caption->sprite : *game->Find("HeartShortButton/Msg").value().sprite;
  }
  void OfferVideo() {
    game->WaitAndPress("OnInputPresentButton");
    game->WaitAndPress("OnConfirm");
  }

  std::shared_ptr<Wiretap> wire;
};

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

  game->MoveClock(
      std::chrono::seconds{95 - data::UserLifeData::instance().GetLifeRecorverSeconds()});
  game->Step();
  EXPECT_THAT(Timer(), testing::AnyOf("2825", "2824"));
  game->MoveClock(28min + 20s);
  game->Wait(1);
  EXPECT_EQ(Hearts(), "00000");
  game->Wait(5);
  EXPECT_EQ(Hearts(), "30000");
  EXPECT_EQ(StartCaption(), "txt_gamestart");
  EXPECT_THAT(Timer(), testing::StartsWith("295"));

  // Three at once light in a row, and the last one waits for its turn.
  game->Pause();
  game->MoveClock(90min);
  game->Resume();
  game->Step(10);
  EXPECT_EQ(Hearts(), "31000");
  EXPECT_EQ(Controller().hearts->Children()[3]->Get<scenes::LifeAnimation>()->state, scenes::LifeAnimation::OFF);
  game->Step(25);
  EXPECT_EQ(Hearts(), "33330");
  game->MoveClock(9h);
  game->Wait(0.5f);
  EXPECT_EQ(Hearts(), "33333");
  EXPECT_EQ(Timer(), "");
}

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
    if (!frames.ends_with(Hearts())) frames += Hearts();
    return game->Scene() != "Title" || game->CanPress("OnButtonDialogExitExit");
  }));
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
  EXPECT_EQ(StartCaption(), "txt_saisen");
  Shot("title_resume");
  game->Press("OnButtonGameStart");
  game->Wait(0.9f);
  EXPECT_EQ(game->Scene(), "Title");
  game->WaitForScene("Game", 0.3f);
}

TEST_F(Title, AStartTakesFromTheSurplusFirstEvenAtTheEarliestTouch) {
  for (const auto& [giftLives, left] : {std::pair{2, "1"}, {1, ""}}) {
    UseDevice(std::to_string(giftLives));
    ServeGift(giftLives, 0);
    LaunchToTitle();
    Confirm("贈り物");
    Settle();
    Records().commonData().firstPlayFlg = true;
    Revisit();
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

constexpr char kMessages[] = R"(
news = [{id = 12, date = "2025-01-01", title = "一", body = "news twelve"},
        {id = 15, date = "2025-01-01", title = "二", body = "news fifteen"}]
notice = [{id = 3, date = "2025-01-01", title = "三", body = "a notice"}]
warning = [{id = 7, body = "warning seven"},
        {id = 8, body = "warning eight"}]
gift = [{id = 1, date = "2025-01-01", body = "first gift", lives = 2},
        {id = 2, date = "2025-01-01", body = "second gift", art_id = "reiho_02"}]
)";

TEST_F(Title, MessagesAndGiftsAreShownInOrderAndOnce) {
  ServeContent(kMessages);
  LaunchToTitle();
  game->TakeEvents();
  for (const char* text : {"news twelve", "news fifteen", "a notice"}) {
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
  wire->broken = "rnews";
  game->WaitForText("年末年始");
  const float top = game->Find("Scroll/Text")->centre.y;
  game->Drag({0, -150}, {0, 0});
  game->Wait(1);
  EXPECT_GT(game->Find("Scroll/Text")->centre.y, top + 100);
  Shot("title_long_news");
  Confirm("年末年始");
  game->WaitForText("次");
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
    wire->forms.clear();
    Revisit();
    Settle();
    return wire->forms["save"];
  };
  Arrive();
  EXPECT_EQ(visit(), "");
  Records().playHistoryData().AddHistory("WIN", 7, 1);
  EXPECT_EQ(visit(), "");

  Records().recordData().AddDicRecordParam(data::KkRecordData::PLAY_NUM, 4);
  wire->broken = "save";
  EXPECT_THAT(visit(),
              AllOf(HasSubstr("&record="), HasSubstr("&history="), Not(HasSubstr("&collection="))));
  EXPECT_TRUE(exchange::IsUpdateRecord());
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));

  wire->broken.clear();
  Win("monyo_05");
  EXPECT_THAT(visit(),
              AllOf(HasSubstr("&record="), HasSubstr("&history="), HasSubstr("&collection=")));
  EXPECT_FALSE(exchange::IsUpdate());
  EXPECT_THAT(Records().playHistoryData().GetHistoryRecords(), IsEmpty());
  EXPECT_EQ(visit(), "");

  Records().collectionData().OnSetDefault();
  Records().recordData().OnSetDefault();
  Send(Request::LOAD_DATA);
  EXPECT_EQ(Records().collectionData().GetHasDataNum("monyo_05"), 1);
  EXPECT_EQ(Records().recordData().GetDicRecordParamValue(data::KkRecordData::PLAY_NUM), 4);
}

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
    for (const engine::Vec2 point : {view, view, cancel}) game->Tap(point);
    wire->broken.clear();
  };
  wire->broken = "ad/start";
  hammer();
  ASSERT_TRUE(game->WaitUntil([&] { return game->Find("FullScreenAdvert/Backdrop").has_value(); }));
  wire->broken = "ad/end";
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
  EXPECT_EQ(Surplus(), "1");
  RelaunchToTitle();
  EXPECT_EQ(Lives(), 6);
}

TEST_F(Title, AVideoThatIsSkippedOrCannotStartEarnsNothing) {
  Arrive();
  Spend(5);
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
  Records().recordData().OnSave();
  RelaunchToTitle();
  Settle();
  EXPECT_THAT(Take("score"), testing::Contains(EndsWith("=42")));
  Revisit();
  Settle();
  EXPECT_THAT(Take("score"), IsEmpty());
}

TEST_F(Title, NewlyUnlockedPacksAreOfferedForDownload) {
  const auto window = [] {
    return Records().assetbundleData().Window(data::CollectionType::NORMAL, data::ArtRank::RANK_B);
  };
  Arrive();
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

  RelaunchToTitle();
  game->WaitAndPress("OnButtonDialogDownloadOk");
  game->WaitForScene("Boot");
  Settle();
  EXPECT_EQ(window(), 2);
}

TEST_F(Title, TheSurveyOpensAtALaunchFromTheTwentyFirstPlayOn) {
  const auto relaunchAfter = [this](int plays) {
    Records().recordData().SetDicRecordParam(data::KkRecordData::PLAY_NUM, plays);
    Records().recordData().OnSave();
    RelaunchToTitle();
  };
  Launch();
  Records().recordData().SetDicRecordParam(data::KkRecordData::PLAY_NUM, 21);
  ReachTitle();
  Settle();
  Spend(5);
  relaunchAfter(20);
  Settle();
  EXPECT_FALSE(engine::FindScene("Shop"));

  relaunchAfter(21);
  game->Wait(1);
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
  EXPECT_EQ(Surplus(), "3");
  EXPECT_TRUE(game->CanPress("OnButtonGameStart"));
}

TEST_F(Title, TheSiblingAppIsOfferedAndTheFlareSweepsOnceAtATime) {
  Arrive();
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
}

TEST_F(Title, ItsMusicPlaysUnlessTheOptionsSayNo) {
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
  for (int moment = 1; moment <= 5; ++moment) {
    game->Wait(0.22f);
    Shot("title_opening_" + std::to_string(moment));
    EXPECT_FALSE(game->CanPress("OnButtonGameStart"));
  }
  Settle();
  EXPECT_FALSE(game->ShowsSprite("petal"));

  auto& cards = *engine::ActiveScene().GetInChildren<scenes::TitleCardAnimation>().at(0);
  cards.StartRoutine(cards.PlayAnimation());
  game->Wait(0.6f);
  EXPECT_NEAR(cards.leftCards[0]->GetNode().position.x, -165 + 110, 0.2f);
  EXPECT_NEAR(cards.rightCards[1]->GetNode().Angle(), 20, 0.5f);

  auto& glow = *engine::ActiveScene().GetInChildren<scenes::TitleLifeAnimation>().at(0);
  glow.StopRoutines();
  glow.state = scenes::TitleLifeAnimation::ON_EFFECT;
  glow.StartRoutine(glow.EffectMove());
  EXPECT_TRUE(game->WaitUntil([&] { return glow.state == scenes::TitleLifeAnimation::ON; }, 2.2f));
  EXPECT_NEAR(glow.lightEffectSp->color.a, 0.5f, 0.05f);
}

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
    for (int tries = 0; tries < 200 && !game->CanPress("OnButtonGameStart"); ++tries) {
      for (const char* name : kWaysOn) pressIfThere(name);
    }
    game->Wait(1);
    ASSERT_TRUE(game->CanPress("OnButtonGameStart")) << "round " << round;
  }
}

}  // namespace
}  // namespace journeys
