/*
 * Runs the game from its launch to the title and checks which requests it sends, which dialogs it
 * shows and which records it ends up with. The tests on `StartUp` cover one device: new, wiped,
 * out of step with its server, or short of packs. `TakeOver` moves an account between devices by
 * pointing the same game at other data folders. Reading requests empties the event log, so such a
 * check covers what happened since the last one, and moving it changes its meaning.
 */
#include "journeys/start_up.h"

#include "app/transition_controller.h"
#include "base/text.h"
#include "data/asset_bundle_data.h"
#include "data/flash_data.h"
#include "data/heart_data.h"
#include "data/option_data.h"
#include "scenes/boot/boot_controller.h"
#include "scenes/boot/inherit_dialogs.h"
#include "server/kk_asset_bundle_manager.h"
#include "server/kk_ranking_manager.h"
#include "support/server_process.h"

namespace journeys {
namespace {

using scenes::BootController;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Packs = server::KkAssetBundleManager;

TEST_F(StartUp, FirstLaunchMakesAnAccountAndTheSecondGoesStraightThrough) {
  Launch();
  game->Wait(1.9f);
  EXPECT_TRUE(game->ShowsSprite("logo"));
  Shot("boot_splash");
  game->Wait(0.5f);
  // 2.4 seconds in, the splash has yet to give way to the first request.
  EXPECT_THAT(TakeGameRequests(), IsEmpty());
  game->WaitForText("ようこそ");
  Shot("boot_welcome");
  game->Press("OnButtonCreateUser");
  game->WaitForText("YOU");
  const std::string code = game->TextOf("LabelCode");
  EXPECT_THAT(code, SizeIs(10));
  // With no account on the device, the server is asked for one to restore before a new one is
  // created.
  EXPECT_THAT(TakeGameRequests(), ElementsAre("restore", "boot/top", "create/top"));
  Shot("boot_code");

  game->Press("OnButtonExecMailConfirm");
  EXPECT_THAT(
      base::UrlUnescape(Take("url").at(0)),
      testing::StartsWith("mailto:?subject=コルカNAVELO お客様コード&body=ユーザ名は「YOU」です。\n"
                          "お客様コードは「" +
                          code));
  game->Press("OnButtonExecSSConfirm");
  // The code's own button is blocked until the message about the screenshot has been dismissed.
  EXPECT_FALSE(game->CanPress("CodeConfirm/ButtonConfirm"));
  game->WaitForText("撮影に成功しました。");
  game->Press("Msg/ButtonConfirm");
  ReachTitle();
  EXPECT_TRUE(BootController::firstLaunchFlg());
  EXPECT_TRUE(data::KkFlashData::instance().kvs.contains("COLLECTION_DOWLOAD_CHECK"));
  EXPECT_FALSE(server::KkRankingManager::instance().Authenticated());
  EXPECT_EQ(Lives(), 5);

  Relaunch();
  game->WaitForScene("Title", 4);
  // The account is now on the device, so neither "restore" nor "create/top" is sent.
  EXPECT_THAT(TakeGameRequests(), ElementsAre("boot/top"));
  EXPECT_FALSE(BootController::firstLaunchFlg());
  EXPECT_EQ(User().m_transCode, code);
}

TEST_F(StartUp, LostPreferencesAreRestoredFromTheServer) {
  LaunchToTitle();
  const std::string progress = PlayAndUpload();
  const int id = User().m_id;
  // The game is closed before its preferences are deleted, so that it cannot write them back.
  game.reset();
  std::filesystem::remove(options.dataFolder + "/preferences.db");

  // The first launch fetches the account. The second must find it stored on the device again and
  // therefore skips "restore".
  for (const std::vector<std::string>& requests :
       {std::vector<std::string>{"restore", "boot/top"}, {"boot/top"}}) {
    Relaunch();
    game->WaitForScene("Title");
    EXPECT_EQ(TakeGameRequests(), requests);
    EXPECT_EQ(User().m_id, id);
    EXPECT_EQ(Progress(), progress);
    // Five lives less the one that `PlayAndUpload` spends.
    EXPECT_EQ(Lives(), 4);
  }
}

TEST_F(StartUp, ADebugBuildAsksBeforeItRestores) {
  options.settings.debugBuild = true;
  Launch();
  game->WaitForText("復元しますか");
  Shot("boot_debug");
  game->Press("DebugOnInputButtonSelectRestoreNo");
  game->WaitForText("State:SELECT_CU_OR_IH");
  // Having declined, the player reaches the choice without a "restore" request.
  EXPECT_THAT(TakeGameRequests(), ElementsAre("boot/top"));
}

TEST_F(StartUp, AServerThatLostTheAccountIsGivenTheDevicesData) {
  LaunchToTitle();
  const std::string progress = PlayAndUpload();
  Records().heartData().AddGiftLife(2);
  // A second server with a folder of its own, so it knows no account. The device still has one and
  // must upload it.
  const support::ServerProcess newServer(folder.Path() / "server");
  options.settings.serverUrl = newServer.Url();
  RelaunchToTitle();
  EXPECT_THAT(TakeGameRequests(), ElementsAre("boot/top", "create/top"));
  // The five lives of a new account and the two given; the four left on the device would have made
  // six.
  EXPECT_EQ(Lives(), 7);
  // Resets the local records first, as the comparison could otherwise pass on what the device
  // still held.
  Records().Init();
  Send(Request::LOAD_DATA);
  EXPECT_EQ(Progress(), progress);
}

TEST_F(StartUp, PacksAreCountedAndCachedByVersion) {
  Launch();
  game->WaitAndPress("OnButtonCreateUser");
  game->WaitAndPress("CodeConfirm/ButtonConfirm");
  // Waits for the counts one after another, so a number that is skipped or shown too briefly
  // fails.
  for (const char* count : {"0/5", "1/5", "2/5", "3/5", "4/5"}) game->WaitForText(count, 5);
  Shot("boot_download");
  game->WaitForScene("Title");
  EXPECT_THAT(TakePackRequests(), SizeIs(5));

  RelaunchToTitle();
  EXPECT_THAT(TakePackRequests(), IsEmpty());
  for (const std::string group : {"shiki", "reiho", "monyo"}) {
    ASSERT_TRUE(Packs::LoadUIAtlas(group)) << group;
    EXPECT_TRUE(Packs::LoadUIAtlas(group)->Find("item_" + group + "_01"));
  }
  // This group is not among the five packs of a new player; it arrives once enough pictures are
  // owned.
  EXPECT_FALSE(Packs::LoadUIAtlas("kacho"));

  std::string content = base::ReadFile(base::AssetFolder() + "/served/content.toml").value();
  // Puts a 9 in front of this group's version, so that 1 would become 91. The search starts at the
  // group's name to miss the versions before it, and 10 is the length of "res_ver = ".
  content.insert(content.find("res_ver = ", content.find("group_name = \"monyo\"")) + 10, "9");
  ServeContent(content);
  RelaunchToTitle();
  EXPECT_THAT(TakePackRequests(), ElementsAre("monyo_android.pack"));
}

TEST_F(StartUp, EnteredAgainItOnlyDownloads) {
  // Goes through the boot scene again without a relaunch. The log is emptied first, so the packs
  // returned belong to this entry alone.
  const auto reenter = [this] {
    game->TakeEvents();
    app::TransitionController::LoadLevel("Boot");
    game->WaitForScene("Boot");
    game->WaitForScene("Title", 1);
    return TakePackRequests();
  };
  LaunchToTitle();
  for (const char* artId : {"shiki_01", "shiki_02", "shiki_03", "shiki_04"}) Win(artId);
  EXPECT_FALSE(Records().assetbundleData().CheckCollectionDownload());
  data::KkFlashData::instance().SetKeyValue("REDOWNLOAD_INDEX_LIST", std::vector{2, 2, 2, 2, 2});
  EXPECT_THAT(reenter(), IsEmpty());

  // The fifth picture tips the check that four did not, and just the newly earned pack is fetched.
  Win("shiki_05");
  EXPECT_TRUE(Records().assetbundleData().CheckCollectionDownload());
  EXPECT_THAT(reenter(), ElementsAre("kacho_android.pack"));
  RelaunchToTitle();
  EXPECT_TRUE(data::ServerArtData::instance().IsActiveArtData("kacho"));
  EXPECT_TRUE(Packs::LoadUIAtlas("kacho"));

  Packs::instance().CleanCache();
  // With the cache emptied, the five first packs and the earned one are fetched again, which makes
  // 6.
  EXPECT_THAT(reenter(), SizeIs(6));
}

TEST_F(StartUp, LeaderboardsKeepTheBestScores) {
  using server::KkRankingManager;
  LaunchToTitle();
  PlayAndUpload();
  // Has to be saved before the relaunch, because the login takes place during the start-up.
  Records().optionData().SetOn(data::KkOptionData::RANKING_LOGIN, true);
  Records().optionData().OnSave();
  RelaunchToTitle();
  EXPECT_TRUE(KkRankingManager::instance().Authenticated());
  KkRankingManager::instance().SendScore();
  // `PlayAndUpload` sets its six counters to 10 up to 15; the 13 and the 15 here are the fourth
  // and the sixth.
  EXPECT_THAT(Take("score"), ElementsAre(HasSubstr("XB="), EndsWith("XC=13"), EndsWith("XD=15")));

  RelaunchToTitle();
  // 120 beats the score sent before and replaces it, while a streak of 2 must leave the earlier 15
  // standing.
  KkRankingManager::instance().PostGetTotalMonScore(120);
  KkRankingManager::instance().PostVictoryChainScore(2);
  KkRankingManager::instance().ShowRanking();
  EXPECT_EQ(game->TextOf("Board2/Score"), "120文");
  EXPECT_EQ(game->TextOf("Board3/Score"), "15連勝");
  Shot("leaderboards");
  game->Press("OnCloseLeaderboards");
  game->Step(2);
  EXPECT_FALSE(game->Find("Board1"));
  KkRankingManager::instance().ShowRanking();
  game->PressKey(driver::Key::Back);
  game->Step(2);
  EXPECT_FALSE(game->Find("Board1"));
}

/// Two devices on one `koikoi-server`. The old one has played.
class TakeOver : public StartUp {
 protected:
  // Leaves the game running on the old device, with its account named and its progress on the
  // server.
  TakeOver() {
    options.settings.serverUrl = server.Url();
    UseDevice("old");
    LaunchToTitle();
    Send(Request::CHANGE_NAME, {{"name", "花子"}});
    progress = PlayAndUpload();
  }

  // Choosing a device changes nothing but the options, so it takes the relaunch to switch to its
  // data.
  void OpenInputs(const std::string& device, std::string_view kindOfCode) {
    UseDevice(device);
    Relaunch();
    game->WaitAndPress("OnButtonInherit");
    Shot("boot_kind_of_code");
    game->Press(kindOfCode);
  }
  void Enter(const std::string& name, const std::string& code) {
    Fill("InputName", name);
    Fill("InputCode", code);
    game->Press("ButtonExec");
  }
  void Dismiss(std::string_view message) {
    game->WaitForText(message);
    Shot("boot_message");
    game->Press("Msg/ButtonConfirm");
  }
  void ExpectTheOldDevicesAccount() {
    EXPECT_EQ(Records().generalData().userName(), "花子");
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(Lives(), 4);
  }

  /// The dialogs of the older code have no way in, so they are put on the empty title.
  scenes::InheritSelectDialog& OpenOlderDialogs(std::string_view choice) {
    auto& dialogs = scenes::AddInheritDialogs(engine::ActiveScene());
    // The dialogs do nothing until their node is switched on.
    dialogs.GetNode().SetActive(true);
    Shot("older_select");
    game->Press(choice);
    return dialogs;
  }
  std::string IssueOlderCode() {
    const auto& dialogs = OpenOlderDialogs("OnButtonEventExecCreate");
    Shot("older_create");
    game->Press("OnButtonEventCreateExec");
    game->WaitForText("引き継ぎ先端末の");
    Shot("older_issued");
    EXPECT_EQ(game->TextOf("LabelName"), "花子");
    const std::string code = game->TextOf("LabelCode");
    EXPECT_TRUE(dialogs.IsShowFlg());
    game->Press("OnButtonEventCreateConfirm");
    EXPECT_FALSE(dialogs.IsShowFlg());
    return code;
  }
  void TryOlderCode(const std::string& code, std::string_view answer) {
    Fill("InputCode", code);
    Shot("older_input");
    game->Press("OnButtonEventInheritExec");
    game->WaitForText(answer);
    Shot("older_answer");
    game->Press("OnClickEventConfirm");
  }

  // Built before the constructor's body, which needs its address, and destroyed before the base
  // class's folder that it works in.
  support::ServerProcess server{folder.Path() / "server"};
  std::string progress;
};

TEST_F(TakeOver, ByCustomerCodeMovesTheAccountAndWipesTheOldDevice) {
  // Read while the old device is still the running one; after the switch `User()` is another
  // account.
  const std::string code = User().m_transCode;
  OpenInputs("new", "OnButtonSelectNewInherit");
  Enter("", code);
  Dismiss("ユーザ名を\n入力してください");
  Enter("花子", "");
  Dismiss("お客様コードを\n入力してください");
  Shot("boot_input");
  // The two incomplete entries were turned down on the device, so no request for the take-over was
  // sent.
  EXPECT_THAT(TakeGameRequests(), ElementsAre("restore", "boot/top"));
  Enter("太郎", code);
  Dismiss("引き継ぎに失敗しました\n入力に誤りがないかご確認ください");
  // The failed try with the wrong name must not have used up the code.
  Enter("花子", code);
  ReachTitle();
  ExpectTheOldDevicesAccount();
  RelaunchToTitle();
  ExpectTheOldDevicesAccount();

  OpenInputs("old", "OnButtonSelectNewInherit");
  // The old device drops its account and records at its next launch, and the code cannot bring
  // them back.
  EXPECT_FALSE(User().HasUser());
  EXPECT_EQ(Records().collectionData().GetTotalPrice(), 0);
  EXPECT_THAT(Records().recordData().RecordParamData(), IsEmpty());
  Enter("花子", code);
  Dismiss("使用済みのお客様コードのため\n引き継ぎに失敗しました");
  game->Press("OnButtonBack");
  game->Press("OnButtonSupport");
  EXPECT_THAT(base::UrlUnescape(Take("url").at(0)), EndsWith("\nINFO:I-0\n"));
  game->Press("OnButtonBack");
  ReachTitle();
  // It carries on as a new player with five lives, not the four that moved away.
  EXPECT_EQ(Lives(), 5);
}

TEST_F(TakeOver, ByOlderCodeAtTheStartUpWorksOnce) {
  const std::string code = IssueOlderCode();
  OpenInputs("new", "OnButtonSelectOldInherit");
  Enter("花子", code);
  ReachTitle();
  ExpectTheOldDevicesAccount();

  OpenInputs("third", "OnButtonSelectOldInherit");
  Enter("花子", code);
  Dismiss("使用済みの引き継ぎコードのため");
  // After the refusal the inputs are still open for another code.
  EXPECT_TRUE(game->CanPress("OnButtonExecOldInherit"));
}

TEST_F(TakeOver, ByOlderCodeInItsOwnDialogsCopiesLivesAndStatistics) {
  const std::string code = IssueOlderCode();
  OpenOlderDialogs("OnButtonEventExecInput");
  // The device that issued a code may not redeem it, and trying does not use it up, as the later
  // success shows.
  TryOlderCode(code, "同じ端末です");

  UseDevice("new");
  RelaunchToTitle();
  OpenOlderDialogs("OnButtonEventExecInput");
  game->TakeEvents();
  // One character short, and below it a comma among the letters. Both are caught before a request
  // is sent, while the well-formed unknown code is left to the server.
  TryOlderCode(code.substr(1), "入力文字が不足しています");
  TryOlderCode("ABC,EFGH", "エラーが発生しました");
  EXPECT_THAT(Take("request"), IsEmpty());
  TryOlderCode("ABCDEFGH", "存在しません");
  TryOlderCode(code, "引き継ぎに成功しました");
  // The game ends itself after the take-over, hence the relaunch before the records are read.
  EXPECT_TRUE(game->HasQuit());
  RelaunchToTitle();
  EXPECT_THAT(progress,
              EndsWith(server::ServerExchangeDataManager::CreateSendDataRecord().print()));
  EXPECT_EQ(Lives(), 4);

  UseDevice("third");
  RelaunchToTitle();
  OpenOlderDialogs("OnButtonEventExecInput");
  TryOlderCode(code, "使用済みです");
  game->Press("OnButtonEventInheritCancel");

  // With the server gone, creating a code has to end in a message, after which the button can be
  // pressed again.
  server.Kill();
  OpenOlderDialogs("OnButtonEventExecCreate");
  game->Press("OnButtonEventCreateExec");
  game->WaitForText("引き継ぎコードの生成に\n失敗しました");
  game->Press("OnButtonEventCreateConfirm");
  EXPECT_TRUE(game->CanPress("OnButtonEventCreateExec"));
}

}  // namespace
}  // namespace journeys
