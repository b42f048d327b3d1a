/*
 * Builds the yaku list and the game menu under the dialog panel, both hidden at first, and handles
 * the buttons that open the menu, resume the match or leave it. Opening the menu switches the
 * dialog colliders on and the pause button off, and `ResumeFromMenu` reverses both. A menu row
 * only hides the menu, so the dialog it leads to has to call `ResumeFromMenu` when it closes, or
 * the table stays blocked.
 */
#include "app/sound_manager.h"
#include "app/transition_controller.h"
#include "data/option_data.h"
#include "scenes/match/game_controller.h"
#include "table/game_dialog.h"
#include "table/game_menu_dialog.h"
#include "table/yaku_list_dialog.h"

namespace scenes {
namespace {

using app::SoundManager;
using data::KkOptionData;
using ui::CommonZorvButton;

constexpr engine::Vec3 kDialogPlace{0, -40, 0};
constexpr int kYakuListDepth = 400, kMenuDepth = 500;
constexpr float kYakuListHideTime = 0.3f;

void AddButtonRow(table::GameMenuDialog& menu, const std::string& key, const std::string& title,
                  CommonZorvButton::ImageIndex caption, std::function<void()> action) {
  auto& row = table::GameMenuOneButtonContainer::CreateObject(menu.GetNode());
  row.Init(title, caption, [&menu, action] {
    // The action comes first, so the dialog it opens is already up when the menu goes. The
    // callback holds a reference to `menu`, which therefore has to outlive the row.
    action();
    menu.Hide();
  });
  menu.AddContainer(key, row);
}

void AddOptionRow(table::GameMenuDialog& menu, const std::string& key, const std::string& title,
                  KkOptionData::SaveDataType option, std::function<void(bool on)> apply) {
  KkOptionData& options = data::KkDataManager::instance().optionData();
  // Applies the choice at once, then stores and saves it, even if the option already had that
  // value. Building the row does not run this; the row only reads the current state through
  // `IsOn`.
  const auto set = [&options, option, apply](bool on) {
    apply(on);
    options.SetOn(option, on);
    options.OnSave();
  };
  auto& row = table::GameMenuOnOffContainer::CreateObject(menu.GetNode());
  row.Init(title, options.IsOn(option), std::bind_front(set, true), std::bind_front(set, false));
  menu.AddContainer(key, row);
}

}  // namespace

void GameController::BuildDialogs() {
  dialogYakuList = table::YakuListDialog::CreateObject(dialogPanel->GetNode());
  dialogYakuList->Init(dialogPanel->depth + 1, [this] {
    dialogYakuList->Hide(kYakuListHideTime);
    ResumeFromMenu();
  });
  dialogYakuList->GetNode().SetActive(false);
  dialogYakuList->GetNode().position = kDialogPlace;
  dialogYakuList->SetDepth(kYakuListDepth);
  BuildMenu();
}

void GameController::BuildMenu() {
  dialogGameMenu = table::GameMenuDialog::CreateObject(dialogPanel->GetNode(), true);
  table::GameMenuDialog& menu = *dialogGameMenu;
  menu.Init([this] {
    dialogGameMenu->Hide();
    ResumeFromMenu();
  });
  AddButtonRow(menu, "Pause", "中断", CommonZorvButton::JIKKOU,
               [this] { gameDialog->SetActiveDialogSelectPause(true); });
  AddButtonRow(menu, "YakuList", "役一覧", CommonZorvButton::KAKUNIN,
               [this] { dialogYakuList->Show(); });
  // `bgm` is read through `this` at the press, so switching on passes the clip the controller
  // holds at that moment, and switching off passes an empty one.
  AddOptionRow(menu, "Bgm", "BGM", KkOptionData::SOUND_BGM, [this](bool on) {
    SoundManager::instance().SetPlayFlgBgm(on, on ? bgm : engine::AudioClip{});
  });
  AddOptionRow(menu, "Se", "SE", KkOptionData::SOUND_SE,
               [](bool on) { SoundManager::instance().SetPlayFlgSe(on); });
  menu.Hide();
  menu.GetNode().position = kDialogPlace;
  menu.SetDepth(kMenuDepth);
}

void GameController::OnInputButtonPause() {
  SetColliderEnableDialog(true);
  SetPauseButtonNoneActive();
  dialogGameMenu->Show();
  SoundManager::instance().PlaySE(windowSe);
}

void GameController::ResumeFromMenu() {
  SetColliderEnableDialog(false);
  SetPauseButtonActive();
}

void GameController::OnInputButtonPauseOk() {
  // A second press, or one after another exit button, stops here, so the match is saved and the
  // scene changed once.
  if (!BeginExit()) return;
  Save();
  app::TransitionController::LoadLevel("Title");
}

void GameController::OnInputButtonPauseCancel() {
  ResumeFromMenu();
  gameDialog->SetActiveDialogSelectPause(false);
}

}  // namespace scenes
