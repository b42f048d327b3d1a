/*
 * Drives the shop scene's review dialog through whole launches and checks what it pays, what it
 * sends and when it asks again. Each test launches to the title, calls Open to raise the dialog
 * and answers through the names of its buttons. ExpectClosed then proves that the dialog told its
 * opener exactly once and left no text on screen. The first test is one long story: each relaunch
 * builds on the answer given before it.
 */
#include "data/common_data.h"
#include "data/heart_data.h"
#include "data/server_switches.h"
#include "data/url_constants.h"
#include "journeys/start_up.h"
#include "scenes/survey/shop_controller.h"
#include "support/scripted_http.h"

namespace journeys {
namespace {

using data::KkGeneralData;
using testing::ElementsAre;
using Triggers = data::ServerTriggerData;

class Survey : public StartUp {
 protected:
  // Reuses the Shop scene if it is already loaded, so a second Open can work on the same
  // controller. Events are dropped before the dialog opens, which makes Take("url").at(0) the
  // address that a button opened. The counter restarts at zero for each Open.
  void Open() {
    closings = 0;
    if (!engine::FindScene("Shop")) engine::LoadSceneAdditive("Shop");
    game->Step(2);
    game->TakeEvents();
    shop = engine::FindScene("Shop")->Find("ShopController")->Get<scenes::ShopController>();
    shop->OpenReviewDialog([this] { ++closings; });
  }
  void ExpectClosed() {
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(shop->openDialogFlg);
    EXPECT_THAT(game->Texts(), ElementsAre());
    game->Step(5);
  }

  engine::Ref<scenes::ShopController> shop;
  int closings = 0;
};

TEST_F(Survey, APlayerWhoEnjoysTheGameIsAskedForAReviewUntilTheyAnswer) {
  LaunchToTitle();
  Open();
  Shot("survey_question");
  game->Press("OnInputButtonEnjoyYes");
  game->WaitForText("もっと楽しんで\nいただくためにライフを3個");
  Shot("survey_thanks");
  EXPECT_EQ(Lives(), 8);
  game->Press("OnButtonReviewConfirm");
  EXPECT_TRUE(game->ShowsText("★レビューのお願い★"));
  EXPECT_FALSE(game->CanPress("OnDevReviewReset"));
  Shot("survey_request");
  game->Press("OnButtonReviewAfter");
  ExpectClosed();

  RelaunchToTitle();
  // OnButtonReviewAfter puts the request off: it is not due right after the relaunch, and is due
  // once the clock has moved on by one hour.
  EXPECT_FALSE(Records().commonData().CheckReview());
  game->MoveClock(std::chrono::hours{1});
  EXPECT_TRUE(Records().commonData().CheckReview());
  Open();
  game->Press("OnButtonReviewWrite");
  const std::string page = Take("url").at(0);
  EXPECT_EQ(page, "market://details?id=com.example.koikoi");
  EXPECT_EQ(data::UrlConstants::ForBrowser(page),
            "https://store.example.com/details?id=com.example.koikoi");
  Shot("survey_written");
  game->Press("OnButtonConfirm");
  // A second confirmation, called past the button, must not report the close again; ExpectClosed
  // would then count 2.
  shop->OnInputButtonConfirm();
  ExpectClosed();

  options.settings.appDebug = true;
  RelaunchToTitle();
  EXPECT_TRUE(Records().commonData().reviewFlg);
  EXPECT_FALSE(Triggers::instance().IsEnabled(Triggers::REVIEW));
  // Still 5 + 3: neither the written review nor the relaunches pay the three lives again.
  EXPECT_EQ(Lives(), 8);
  Open();
  EXPECT_TRUE(game->ShowsText("★再レビューのお願い★"));
  EXPECT_TRUE(game->ShowsSprite("buttun_txt_asondehosiikara"));
  Shot("survey_again");
  game->Press("OnDevReviewReset");
  EXPECT_EQ(Records().generalData().GetInt(KkGeneralData::REVIEW_NUM), 0);
}

TEST_F(Survey, WithNothingLeftToAskItClosesAtOnce) {
  ServeContent("lifenum_enquete = 0");
  LaunchToTitle();
  Open();
  game->Press("OnInputButtonEnjoyNo");
  game->WaitForText("残念です。\n\n今後は");
  game->Press("OnButtonReviewConfirm");
  ExpectClosed();
  EXPECT_EQ(Lives(), 5);

  RelaunchToTitle();
  // With each of these results the dialog has nothing to ask, so the callback has already run when
  // Open returns and no button is pressed.
  for (const auto result : {Triggers::NO, Triggers::NONE, Triggers::HOLD}) {
    Triggers::instance().GetData(Triggers::REVIEW_PREV)->m_result = result;
    Open();
    ExpectClosed();
  }
  Triggers::instance().Clear();
  Open();
  ExpectClosed();
}

TEST_F(Survey, AgainstASilentServerItPaysOnceAndReportsInTurn) {
  LaunchToTitle();
  const auto http = std::make_shared<support::ScriptedHttp>();
  engine::Runtime::Current().Provide<engine::Http>(http);
  Open();
  const int hearts = Records().heartData().heartValue;
  game->Press("OnInputButtonEnjoyYes");
  EXPECT_FALSE(game->CanPress("OnInputButtonEnjoyYes"));
  shop->OnInputButtonEnjoyNo();
  // An attempt lasts 10 seconds and its repeat starts a second later: 10 + 1 + 10 = 21 seconds,
  // with a tenth to spare.
  game->WaitForText("ありがとうございます", 21.1f);
  EXPECT_EQ(Records().heartData().heartValue, hearts + 3);

  game->Press("OnButtonReviewConfirm");
  game->Press("OnButtonReviewNone");
  ExpectClosed();
  // Two attempts at the survey answer and the first report. The second report is not sent until
  // this one has its reply.
  EXPECT_EQ(http->requests.size(), 3);
  http->Answer(support::ReplyWith());
  game->Step(3);
  std::vector<std::string> sent;
  for (const auto& request : http->requests) {
    sent.push_back(request.url.substr(request.url.rfind('/')) +
                   request.body.substr(request.body.find("&trgid")));
  }
  EXPECT_THAT(sent,
              ElementsAre("/enquete&trgid=4&result=1", "/enquete&trgid=4&result=1",
                          "/extr&trgid=4&result=1&rwdoff=0", "/extr&trgid=1&result=2&rwdoff=0"));
}

}  // namespace
}  // namespace journeys
