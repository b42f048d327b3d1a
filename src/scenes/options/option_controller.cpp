/*
 * Runs the option scene: it builds the rows, carries out their actions and leaves for other
 * scenes. The back button saves, and sends a changed name to the server before leaving; the rule
 * page and the repeated download go through LeaveWithoutSaving, which puts sound and name back.
 * Server requests here share one connector and take turns in Request. Leave waits until the counts
 * of requests begun and ended agree, and only then releases the rows and loads the next scene.
 */
#include "scenes/options/option_controller.h"

#include "app/transition_controller.h"
#include "base/json.h"
#include "base/log.h"
#include "data/collection_data.h"
#include "data/constants.h"
#include "data/game_data.h"
#include "data/history_data.h"
#include "data/url_constants.h"
#include "data/user_save_data.h"
#include "data/utility.h"
#include "scenes/boot/boot_inherit_dialog.h"
#include "server/kk_asset_bundle_manager.h"
#include "server/server_exchange_data_manager.h"
#include "ui/error_dialog.h"

namespace scenes {

using app::SoundManager;
using data::KkDataManager;
using data::KkOptionData;
using engine::Routine;
using engine::Until;

void OptionController::WhenStarted() {
  userInfoContent =
      data::Utility::InstantiatePrefab(configGridUserInfoConstantsPrefub, grid->GetNode(), "User")
          .Get<ConfigGridUserInfoContents>();
  std::vector<OptionGridData> rows = PlayerRows();
  if (engine::IsDebugBuild()) AddDebugRows(rows);
  BuildRows(std::move(rows));
}

std::vector<OptionController::OptionGridData> OptionController::PlayerRows() {
  // A button's id is its place in this list, and the sound handlers compare that id with
  // KkOptionData::ON, so the order matters.
  const std::vector<std::string> onOff = {"txt_on", "txt_off"};
  return {
      ActionRow("ヘルプ", OnExecKoikardHelpPage),
      ActionRow("ルール", [this] { OnExecKoikardRulePage(); }),
      SwitchRow(KkOptionData::SOUND_BGM, "BGM", onOff,
                [this](ConfigButton& button) { OnExecSwitchSoundBgmButton(button); }),
      SwitchRow(KkOptionData::SOUND_SE, "SE", onOff, OnExecSwitchSoundSeButton),
      SwitchRow(KkOptionData::VIBRATION, "振動"),
      SwitchRow(KkOptionData::PLAY_SPEED, "演出速度", {"txt_futuu", "txt_kousoku"}),
      SwitchRow(KkOptionData::GET_CHECK, "獲得札の確認"),
      SwitchRow(KkOptionData::DECK_AUTO, "山札オート選択"),
      SwitchRow(KkOptionData::DECK_POS, "山札位置", {"txt_hidari", "txt_migi"}),
      SwitchRow(KkOptionData::GACHA, "絵画プレゼント"),
      SwitchRow(KkOptionData::TUBUYAKI, "シェア"),
      SwitchRow(KkOptionData::ORDER_AUTO, "場札の整頓"),
      SwitchRow(KkOptionData::RANKING_LOGIN, "ランキング"),
      AskingRow("設定の初期化", "設定を初期化します。\r\nよろしいですか？",
                [this] { OnExecDialogInitOption(); }),
      AskingRow("対戦情報の初期化", "対戦情報を初期化します。\r\nよろしいですか？",
                [this] { OnExecDialogInitPlayData(); }),
      AskingRow("コレクションの初期化", "コレクションを初期化します。\r\nよろしいですか？",
                [this] { OnExecDialogInitCollectionData(); }),
      ActionRow("お客様コード", [this] { OnExecOpenCustomerCode(); }),
      ActionRow("お問い合わせ", OnExecInquiryButton),
      ActionRow("追加ＤＬの再取得", [this] { OnExecReDownloadButton(); }),
  };
}

data::SwitchRecord& OptionController::Record() const {
  return KkDataManager::instance().optionData();
}

std::string OptionController::HelpMessage(int row) const {
  return data::KkConstants::OPTION_HELP_MESSAGE(row);
}

void OptionController::ChangeGridButtonColiderAll(bool enable) {
  // The name row is made apart from the other rows, so it is switched here. Without this its field
  // would still take touches behind a dialog.
  userInfoContent->SetCollderEnabled(enable);
  SettingsController::ChangeGridButtonColiderAll(enable);
}

void OptionController::OnExecKoikardHelpPage() { engine::OpenUrl(data::UrlConstants::HELP_PAGE()); }

void OptionController::OnExecSwitchSoundBgmButton(const ConfigButton& confButton) const {
  SoundManager::instance().SetPlayFlgBgm(confButton.buttonId == KkOptionData::ON, bgm);
}

void OptionController::OnExecSwitchSoundSeButton(const ConfigButton& confButton) {
  SoundManager::instance().SetPlayFlgSe(confButton.buttonId == KkOptionData::ON);
}

// The BGM and SE handlers set the sound manager without writing the record. This brings the
// manager back to the record after a reset, or when unsaved switches are dropped.
void OptionController::ApplyStoredSoundSwitches() const {
  SoundManager::instance().SetPlayFlgBgm(Record().IsOn(KkOptionData::SOUND_BGM), bgm);
  SoundManager::instance().SetPlayFlgSe(Record().IsOn(KkOptionData::SOUND_SE));
}

void OptionController::OnExecDialogInitOption() {
  ShowHelp("設定の初期化", kResetDone);
  // The reset must come first, since the next call reads the switches from the record.
  ResetSwitches();
  ApplyStoredSoundSwitches();
}

void OptionController::OnExecDialogInitPlayData() {
  ShowHelp("対戦情報の初期化", kResetDone);
  data::KkGameData& match = KkDataManager::instance().gameData();
  match.OnSetDefault();
  match.OnSave();
  // Written after the reset, so the entry carries the default victoryChainNum and not the streak
  // that was lost.
  KkDataManager::instance().playHistoryData().AddHistory(data::KkPlayHistoryData::TYPE_OPTION_INIT,
                                                         0, match.victoryChainNum);
}

void OptionController::OnExecDialogInitCollectionData() {
  ShowHelp("コレクションの初期化", kResetDone);
  using server::ServerExchangeDataManager::CreateSendDataCollection;
  data::KkCollectionData& collection = KkDataManager::instance().collectionData();
  // The order matters: the collection is written out before and after OnZeroClear, giving
  // "lastcollection" and "collection" for the server. What is kept on the device is the default
  // state set afterwards, not the zeroed one.
  const std::string before = CreateSendDataCollection().ToString();
  collection.OnZeroClear();
  const std::string zeroed = CreateSendDataCollection().ToString();
  // Saved at once: the dialog has said so, and the game may be closed before the server answers.
  collection.OnSetDefault();
  collection.OnSave();
  StartRoutine(ReportCollectionReset({{"collection", zeroed}, {"lastcollection", before}}));
}

Routine OptionController::ReportCollectionReset(server::Form fields) {
  co_await Request(Connection::SAVE_DATA, std::move(fields));
  // A failure is only logged. The reset is already saved on the device and is not undone.
  if (Connector().errorFlg) {
    base::LogDebug("Connect SaveData error rescode:{}", Connector().ResponseName());
  }
}

Routine OptionController::OpenCustomerCodeDialog() {
  SetLocked(true);
  // Shared by the dialog's callback and the wait below. The dialog may keep the callback after
  // this routine has ended, so the flag must not live in the routine alone.
  const auto closed = std::make_shared<bool>(false);
  const data::UserSaveData& account = data::UserSaveData::instance();
  inheritDialog->GetNode().SetActive(true);
  inheritDialog->onActionConfirmEnd = [closed] { *closed = true; };
  inheritDialog->SetCode(account.m_name, account.m_transCode);
  inheritDialog->ChangeConfirmButtonText(BootInheritDialog::BACK);
  inheritDialog->ChangeViewType(BootInheritDialog::CODE_CONFIRM);
  co_await Until{[closed] { return *closed; }};
  inheritDialog->GetNode().SetActive(false);
  SetLocked(false);
}

void OptionController::OnExecInquiryButton() { ui::OpenSupportMail(); }

void OptionController::OnExecReDownloadButton() {
  server::KkAssetBundleManager::instance().CleanCache();
  LeaveWithoutSaving("Boot");
}

OptionController::Connection& OptionController::Connector() {
  // Made at the first request and then reused, so panel must be set by then.
  if (!m_connector) m_connector = Connection::CreateObject(*panel);
  return *m_connector;
}

Routine OptionController::Request(Connection::ConnectType type, server::Form fields) {
  // The turn is taken before the first wait, so requests run in the order they were started. With
  // two begun at once, turn 0 sends straight away, and turn 1 waits until requestsEnded reaches 1.
  const int turn = requestsBegun++;
  co_await Until{[this, turn] { return requestsEnded == turn; }};
  co_await Connector().Send(type, std::move(fields));
  // Lets the next turn begin, so callers should read the outcome as soon as they resume, before
  // the connector is used again. A turn that never got here would hold up later requests and Leave
  // for good.
  ++requestsEnded;
}

void OptionController::OnBackButton(engine::Node* pressed) {
  // Disabled first, so that a second press cannot start a second departure.
  ui::DisableButton(pressed);
  Save();
  // Compares the field's present text with the starting name. From "A", a field with "B" is sent
  // to the server, while an empty one goes straight to Leave.
  const bool renamed = userInfoContent->IsChange() && !userInfoContent->NameText().empty();
  StartRoutine(renamed ? ConnectChangeName() : Leave("Title"));
}

Routine OptionController::ConnectChangeName() {
  spFade->SetActive(true);
  loadingObj->SetActive(true);
  co_await Request(Connection::CHANGE_NAME, {{"name", userInfoContent->NameText()}});
  loadingObj->SetActive(false);
  if (Connector().errorFlg) {
    // The server refused or missed the new name, so the starting one is stored again to keep the
    // two alike. The player still leaves for the title once the message is closed.
    userInfoContent->RollbackSaveName();
    messageDialog->SetMessage("ユーザ名の変更通信で\n失敗しました");
    messageDialog->GetNode().SetActive(true);
    // The fade is off while the message waits to be closed, and comes back before the scene is
    // left.
    spFade->SetActive(false);
    co_await Until{[this] { return !messageDialog->GetNode().IsActive(); }};
    spFade->SetActive(true);
  }
  co_await Leave("Title");
}

void OptionController::LeaveWithoutSaving(std::string scene) {
  ApplyStoredSoundSwitches();
  // The server has not heard of the new name.
  if (userInfoContent->IsChange()) userInfoContent->RollbackSaveName();
  StartRoutine(Leave(std::move(scene)));
}

Routine OptionController::Leave(std::string scene) {
  // If a collection reset is still being reported, begun is 1 and ended is 0, so the screen is
  // locked and the wait lasts until both are 1. With nothing under way the scene changes at once.
  if (requestsEnded != requestsBegun) {
    SetLocked(true);
    spFade->SetActive(true);
    loadingObj->SetActive(true);
    co_await Until{[this] { return requestsEnded == requestsBegun; }};
  }
  // Released after the wait, so the rows are still there when SetLocked switches them off.
  ReleaseGrid();
  app::TransitionController::LoadLevel(std::move(scene));
}

}  // namespace scenes
