#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "scenes/options/settings_controller.h"
#include "server/connect_web_request_object.h"

namespace scenes {

class BootInheritDialog;
class InheritSelectDialog;

/// The scene "Option": the player's name, the switches, the resets and the account's services.
/// Only the back button keeps the switches and the name; every other exit drops them.
class OptionController final : public SettingsController {
 public:
  using OptionGridData = GridData;

  void OnBackButton(engine::Node* pressed) override;

  /// Developers' actions that no row calls.
  void OnExecCreateInheritCode() { StartRoutine(OpenInheritCreateDialog()); }
  void OnExecDebugInitAll();

  engine::Template configGridUserInfoConstantsPrefub;
  engine::Ref<OptionMessageDialog> messageDialog;
  engine::Ref<BootInheritDialog> inheritDialog;
  engine::Ref<InheritSelectDialog> inheritSelectDialog;
  engine::Ref<engine::Node> connectDialog, loadingObj, spFade;
  engine::AudioClip bgm;

 private:
  using Connection = server::ConnectWebRequestObject;

  void WhenStarted() override;
  data::SwitchRecord& Record() const override;
  std::string HelpMessage(int row) const override;
  void ChangeGridButtonColiderAll(bool enable) override;

  std::vector<OptionGridData> PlayerRows();
  static void OnExecKoikardHelpPage();
  void OnExecKoikardRulePage() { LeaveWithoutSaving("Rule"); }
  void OnExecSwitchSoundBgmButton(const ConfigButton& confButton) const;
  static void OnExecSwitchSoundSeButton(const ConfigButton& confButton);
  void OnExecDialogInitOption();
  void OnExecDialogInitPlayData();
  void OnExecDialogInitCollectionData();
  engine::Routine ReportCollectionReset(server::Form fields);
  void OnExecOpenCustomerCode() { StartRoutine(OpenCustomerCodeDialog()); }
  engine::Routine OpenCustomerCodeDialog();
  static void OnExecInquiryButton();
  void OnExecReDownloadButton();
  void ApplyStoredSoundSwitches() const;

  Connection& Connector();
  /// Waits for its turn at `Connector`, which holds the outcome when this returns.
  engine::Routine Request(Connection::ConnectType type, server::Form fields = {});
  engine::Routine ConnectChangeName();
  void LeaveWithoutSaving(std::string scene);
  /// Lets the requests under way end first.
  engine::Routine Leave(std::string scene);

  // The rows of debug builds, in option_debug_rows.cpp.
  void AddDebugRows(std::vector<OptionGridData>& rows);
  /// In the help dialog, under the title that it showed last.
  void ShowText(std::string text);
  void DebugDeleteUserId();
  void DebugInitFlags();
  engine::Routine DebugConnectLifeControll(int addNum, std::string successMsg);
  void DebugChangeStreak(int change);
  engine::Routine OnExecConnectLoadData();
  void DebugOwnEveryArt();
  void DebugEmptyCollection();
  void DebugAddCardCounts();
  engine::Routine InheritCreateConnect();
  engine::Routine InheritExecConnect();
  void SetConnecting(bool connecting);
  engine::Routine OpenInheritCreateDialog();

  engine::Ref<ConfigGridUserInfoContents> userInfoContent;
  engine::Ref<Connection> m_connector;
  /// Requests take their turns by number.
  int requestsBegun = 0, requestsEnded = 0;
};

void BuildOptionScene(engine::Node& root);

}  // namespace scenes
