/*
 * Appends rows to the option list that change game state directly: lives, win streak, picture
 * collection, dealt hands, stored flags and account transfer. AddDebugRows only binds captions to
 * actions; the work happens when a row is pressed. Plain actions edit a record from Records() or a
 * key in KkFlashData, while those that talk to the server are coroutines handed to StartRoutine,
 * which lock the screen around their request. Most outcomes are reported in the help dialog
 * through ShowText.
 */
#include <fmt/core.h>

#include <stdexcept>

#include "base/log.h"
#include "base/settings.h"
#include "base/text.h"
#include "data/asset_bundle_data.h"
#include "data/collection_data.h"
#include "data/common_data.h"
#include "data/flash_data.h"
#include "data/game_data.h"
#include "data/general_data.h"
#include "data/history_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "data/user_life_data.h"
#include "data/user_save_data.h"
#include "scenes/boot/inherit_dialogs.h"
#include "scenes/options/option_controller.h"

namespace scenes {
namespace {

using data::ArtRank;
using data::CollectionType;
using data::KkFlashData;
using engine::Routine;
using server::InheritConnector;

// The captions of the draw rows spell out +5 as literal text, so a new value here needs the same
// change there.
constexpr int kDrawCount = 5;
constexpr int kCardCountStep = 500;

using data::Records;

void Reset(data::LocalRecord& record) {
  record.OnSetDefault();
  record.OnSave();
}

void SaveWonPictures() {
  Records().collectionData().OnSave();
  KkFlashData::instance().SetKeyValue(KkFlashData::COLLECTION_DOWLOAD_CHECK, true);
}

void DrawUnownedPictures(CollectionType type, ArtRank rank) {
  for (int i = 0; i < kDrawCount; ++i) {
    Records().collectionData().AddHasData(
        data::ServerArtData::instance().DrawLotsArtData(type, rank, 1));
  }
  SaveWonPictures();
}

void OfferRetry() {
  Records().gameData().retryFlg = true;
  Records().gameData().OnSave();
}

}  // namespace

// The actions run long after this method has returned, so the nested lambdas copy their values and
// hold nothing of this frame by reference. The new rows go behind those already in the list, whose
// ids therefore stay the same, since BuildRows numbers rows by position.
void OptionController::AddDebugRows(std::vector<OptionGridData>& rows) {
  const auto life = [this](std::string label, int addNum, std::string done) {
    return ActionRow(label, [=, this] { StartRoutine(DebugConnectLifeControll(addNum, done)); });
  };
  const auto streak = [this](int change) {
    return ActionRow(fmt::format("連勝数{:+}", change), [=, this] { DebugChangeStreak(change); });
  };
  const auto draw = [this](CollectionType type, ArtRank rank) {
    const bool chain = type == CollectionType::CHAIN;
    // Indexes the literal with the rank, which gives the right letter only while S, A and B have
    // the values 0, 1 and 2.
    const char letter = "SAB"[rank];
    return ActionRow(fmt::format("{}{}絵画+5", chain ? "連勝" : "", letter), [=, this] {
      ShowText(
          fmt::format("{}{}ランク絵画を取得しました。", chain ? "連勝コレクション\n" : "", letter));
      DrawUnownedPictures(type, rank);
    });
  };
  const auto deal = [this](std::string label, std::string cards, int control) {
    return ActionRow(label, [=, this] {
      ShowText("DEAL時に" + cards +
               "が\n全部配られる様にしました。\n※アプリ終了か「手札を通常」に\nで戻ります。");
      KkFlashData::instance().SetKeyValue(KkFlashData::DEBUG_DEAL_CONTROL, control);
    });
  };
  // The difference is worked out when the row is pressed, not when it is built. With a case for 5
  // and 3 lives it asks for +2, with 7 lives for -2, and with exactly 5 it passes 0, which the
  // routine answers with its error text.
  const auto fitLives = [this] {
    const data::UserLifeData& lives = data::UserLifeData::instance();
    StartRoutine(DebugConnectLifeControll(lives.GetHasLifeCase() - lives.GetHasLifeNum(),
                                          "ケースと同数にしました"));
  };
  const auto dealFairly = [this] {
    ShowText("DEAL時の配られる手札を\n通常にしました。");
    KkFlashData::instance().kvs.erase(KkFlashData::DEBUG_DEAL_CONTROL);
  };

  const OptionGridData debugRows[] = {
      AskingRow("UserId削除", "UserIdを初期化します。\r\nよろしいですか？",
                [this] { DebugDeleteUserId(); }),
      AskingRow("フラグなどの初期化", "フラグなどの初期化します。\r\nよろしいですか？",
                [this] { DebugInitFlags(); }),
      life("ライフ+1", 1, "1つ追加しました。"),
      life("ライフ-1", -1, "減らしました。"),
      ActionRow("ライフフィット", fitLives),
      streak(+1),
      streak(+10),
      streak(-1),
      streak(-10),
      AskingRow("サーバ読み込み", "読み込みを行います。\r\nよろしいですか？",
                [this] { StartRoutine(OnExecConnectLoadData()); }),
      ActionRow("絵画全部取得", [this] { DebugOwnEveryArt(); }),
      ActionRow("絵画完全クリア", [this] { DebugEmptyCollection(); }),
      draw(CollectionType::NORMAL, ArtRank::RANK_S),
      draw(CollectionType::NORMAL, ArtRank::RANK_A),
      draw(CollectionType::NORMAL, ArtRank::RANK_B),
      draw(CollectionType::CHAIN, ArtRank::RANK_S),
      draw(CollectionType::CHAIN, ArtRank::RANK_A),
      draw(CollectionType::CHAIN, ArtRank::RANK_B),
      ActionRow("広告表示・非表示", [] {}),
      ActionRow("手札を通常", dealFairly),
      deal("手札に五光", "光札", 1),
      deal("手札に猪鹿蝶", "猪鹿蝶", 2),
      deal("手札に花見月見", "盃花月", 3),
      deal("手札に赤短青短", "赤短青短", 4),
      ActionRow("引き継ぎコード生成", [this] { StartRoutine(InheritCreateConnect()); }),
      ActionRow("引き継ぎ実行", [this] { StartRoutine(InheritExecConnect()); }),
      ActionRow("札獲得数加算", [this] { DebugAddCardCounts(); }),
      ActionRow("動画広告Debug", [this] { LeaveWithoutSaving("CorvaneAdSample"); }),
      ActionRow("DebugError", [] { throw std::runtime_error("Test Error log"); }),
      ActionRow("RetryTrue", OfferRetry),
  };
  rows.insert(rows.end(), std::begin(debugRows), std::end(debugRows));
}

// Keeps whatever title the help dialog has at the moment and replaces only the text below it.
void OptionController::ShowText(std::string text) {
  ShowHelp(helpDialog->mainLabel->text, std::move(text));
}

void OptionController::DebugDeleteUserId() {
  ShowText(kResetDone);
  data::UserSaveData::instance().m_id = data::KkConstants::NONE_SET_USER_ID;
  data::UserSaveData::instance().Save();
}

// The general record is not reset as a whole: only its transfer state goes back to 0, so the card
// counts kept in the same record survive.
void OptionController::DebugInitFlags() {
  ShowText(kResetDone);
  Reset(Records().commonData());
  Records().generalData().SetInt(data::KkGeneralData::INHERIT_STATE, 0);
  Records().generalData().OnSave();
  Reset(Records().playHistoryData());
}

void OptionController::OnExecDebugInitAll() {
  ShowText(kResetDone);
  Reset(Records().commonData());
  OnExecDialogInitPlayData();
  OnExecDialogInitCollectionData();
}

// The sign picks the request and the number sent is positive: -1 becomes DEB_LIFE_USE with num 1.
// Zero is turned away before the screen is locked or anything is sent. The message is taken by
// value because the coroutine still needs it after the wait.
Routine OptionController::DebugConnectLifeControll(int addNum, std::string successMsg) {
  if (addNum == 0) co_return ShowText("指定数エラー");
  SetLocked(true);
  co_await Request(addNum > 0 ? Connection::DEB_LIFE_ADD : Connection::DEB_LIFE_USE,
                   {{"num", std::abs(addNum)}});
  ShowText(Connector().errorFlg
               ? fmt::format("エラーが発生しました\n[{}]", Connector().ResponseName())
               : successMsg);
}

// Loads the stored record first, so the change counts from the saved streak, and stops at 0: a
// streak of 3 changed by -10 becomes 0. The text is built before the assignment because it shows
// the old value too.
void OptionController::DebugChangeStreak(int change) {
  data::KkGameData& match = Records().gameData();
  match.OnLoad();
  const int streak = std::max(0, match.victoryChainNum + change);
  ShowText(fmt::format("連勝数:{} -> {}", match.victoryChainNum, streak));
  match.victoryChainNum = streak;
  match.OnSave();
}

Routine OptionController::OnExecConnectLoadData() {
  SetLocked(true);
  loadingObj->SetActive(true);
  co_await Request(Connection::LOAD_DATA);
  loadingObj->SetActive(false);
  ShowText(Connector().errorFlg ? "エラーが出ました" : "通信しました。");
}

void OptionController::DebugOwnEveryArt() {
  const data::ServerArtData& catalogue = data::ServerArtData::instance();
  for (const CollectionType type : data::kCollectionTypes) {
    for (const ArtRank rank : data::kArtRanks) {
      for (const data::ArtGroupPtr& group : catalogue.GetArtGroupDataList(type, rank)) {
        for (const data::ArtPtr& art : catalogue.GetArtDataList(group->groupName)) {
          Records().collectionData().AddHasData(art);
        }
      }
    }
  }
  SaveWonPictures();
  LeaveWithoutSaving("Boot");
}

// Empties the collection and sets the window of each type and prize rank back to 1. clearCache is
// set before OnSave so that it belongs to the state being saved.
void OptionController::DebugEmptyCollection() {
  Reset(Records().collectionData());
  data::KkAssetBundleData& unlocks = Records().assetbundleData();
  for (const CollectionType type : data::kCollectionTypes) {
    for (const ArtRank rank : data::kPrizeRanks) unlocks.SetWindow(type, rank, 1);
  }
  unlocks.clearCache = true;
  unlocks.OnSave();
  // The download would widen the windows again to what was last proposed.
  KkFlashData::instance().kvs.erase(KkFlashData::REDOWNLOAD_INDEX_LIST);
  LeaveWithoutSaving("Boot");
}

void OptionController::DebugAddCardCounts() {
  ShowText(fmt::format("各月の各札の獲得数を\n{}加算しました。", kCardCountStep));
  for (int card = 0; card < data::kCardCount; ++card) {
    // Splits a running index into a month and a place within it, both counted from 0: with 4 cards
    // a month, card 13 is month 3, place 1.
    Records().generalData().AddCardCount(card / data::kCardsPerMonth, card % data::kCardsPerMonth,
                                         kCardCountStep);
  }
  Records().generalData().OnSave();
}

// The connect dialog has no button of its own, so a routine that passes true must also pass false
// when it ends, or the screen stays locked.
void OptionController::SetConnecting(bool connecting) {
  SetLocked(connecting);
  connectDialog->SetActive(connecting);
}

Routine OptionController::InheritCreateConnect() {
  SetConnecting(true);
  co_await InheritConnector::CreateObject().ConnectVisibly(InheritConnector::CREATE_INHERIT_CODE);
  SetConnecting(false);
}

// Works in two steps: the transfer request, then a second request with the same code, sent only if
// the first answered 1. A missing result or another number is just logged, and these paths all
// meet at the final SetConnecting(false).
Routine OptionController::InheritExecConnect() {
  SetConnecting(true);
  const engine::Ref connector(InheritConnector::CreateObject());
  const InheritConnector::Params params = {
      {InheritConnector::kCodeKey, engine::Settings().debugInheritCode}};
  co_await connector->ConnectVisibly(InheritConnector::EXEC_INHERIT, params);
  if (const auto result = connector->GetConnectResultParam(InheritConnector::kExecResultKey)) {
    if (base::ParseNumber(*result) == 1) {
      co_await connector->ConnectVisibly(InheritConnector::SUCCESS_INHERIT, params);
    }
    base::LogDebug("execResult:{}", *result);
  } else {
    base::LogDebug("INHERIT_EXEC_RESULT null");
  }
  SetConnecting(false);
}

Routine OptionController::OpenInheritCreateDialog() {
  SetLocked(true);
  inheritSelectDialog->GetNode().SetActive(true);
  co_await engine::Until{[this] { return !inheritSelectDialog->IsShowFlg(); }};
  SetLocked(false);
}

}  // namespace scenes
