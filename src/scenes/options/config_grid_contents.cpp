/*
 * Builds a row of buttons from a description and passes presses on to a listener by row and button
 * id. Init makes the buttons through AddButton, and each then sends its own presses to the
 * listener. The current choice is kept nowhere but in the buttons' brightness, which Choose sets
 * and Chosen reads. The name row stands apart and writes to the general data itself.
 */
#include "scenes/options/config_grid_contents.h"

#include "data/general_data.h"
#include "data/utility.h"
#include "ui/koikard_util.h"

namespace scenes {
namespace {

constexpr float kButtonGap = 10;
constexpr float kCaptionScale = 0.55f;
constexpr engine::Vec3 kLabelBesideHelp{-80, 0, -5}, kLabelAlone{-150, 0, -5};

void StoreName(std::string name) {
  data::KkGeneralData& general = data::KkDataManager::instance().generalData();
  general.SetUserName(std::move(name));
  general.OnSave();
}

}  // namespace

ConfigButton::ConfigButton() { Receive("OnButtonMessage", &ConfigButton::OnButtonMessage); }

void ConfigButton::SetSelectable(bool on) {
  bright = on;
  bg->color = on ? engine::Color{} : DARK_COLOR;
  // The bright button of a choice row is the one already chosen, so it takes no touches and the
  // dark ones do. An action button works the other way round.
  ui::KoikardUtil::SetHitEnable(&GetNode(), buttonType == BUTTON_TYPE_ONLY ? on : !on);
}

void ConfigButton::OnButtonMessage() {
  if (listner) listner->OnConfigGridInputButton(gridId, buttonId);
}

ConfigGridContents::ConfigGridContents() {
  Receive("OnHelpButtonMessage", &ConfigGridContents::OnHelpButtonMessage);
}

bool ConfigGridContents::Init(int id, std::string gridLabel, int buttonNum,
                              ConfigButton::ButtonType buttonType,
                              const std::vector<std::string>& buttonNames,
                              const std::vector<bool>& selectables,
                              ConfigGridInputListner* newListner, bool helpFlg) {
  // A gridId of 0 or more marks a built row, so a second call changes nothing. The checks below
  // come before any assignment, so a refused description leaves the row free for another try.
  if (gridId >= 0) return true;
  if (!buttonPrefub || !label || !buttons || !newListner) return false;
  if (std::ssize(buttonNames) != buttonNum || std::ssize(selectables) != buttonNum) return false;
  listner = newListner;
  gridId = id;
  label->text = std::move(gridLabel);

  // Starts one gap short, since n buttons have n - 1 gaps between them. Two buttons 100 wide stand
  // at 0 and 110 with a span of 210, and the shift by half of it moves them to -105 and 5.
  float span = -kButtonGap;
  for (int i = 0; i < buttonNum; ++i) {
    ConfigButton& button = AddButton(i, buttonType, buttonNames[i]);
    button.SetSelectable(selectables[i]);
    const float pitch = button.bg->width + kButtonGap;
    button.GetNode().position.x += i * pitch;
    span += pitch;
  }
  for (const auto& [index, button] : dicConfButton) button->GetNode().position.x -= span / 2;

  label->GetNode().position = helpFlg ? kLabelBesideHelp : kLabelAlone;
  help->SetActive(helpFlg);
  return true;
}

ConfigButton& ConfigGridContents::AddButton(int buttonId, ConfigButton::ButtonType type,
                                            std::string_view caption) {
  auto& button =
      *data::Utility::InstantiatePrefab(buttonPrefub, *buttons, caption).Get<ConfigButton>();
  button.listner = listner;
  button.gridId = gridId;
  button.buttonId = buttonId;
  button.buttonType = type;
  button.msg->SetSpriteName(caption);
  button.msg->MakePixelPerfect();
  button.msg->GetNode().scale *= kCaptionScale;
  dicConfButton[buttonId] = button;
  return button;
}

// The gridId stays set, so Init will not build the row again after this.
void ConfigGridContents::Release() {
  for (const auto& [index, button] : dicConfButton) button->GetNode().Destroy();
  dicConfButton.clear();
}

void ConfigGridContents::OnHelpButtonMessage() {
  if (listner) listner->OnConfigGridInputHelp(gridId);
}

void ConfigGridContents::Choose(int buttonId) {
  // An id that no button has darkens them all, and Chosen then returns nullopt.
  for (const auto& [index, button] : dicConfButton) button->SetSelectable(index == buttonId);
}

std::optional<int> ConfigGridContents::Chosen() const {
  for (const auto& [index, button] : dicConfButton) {
    if (button->selectable()) return index;
  }
  return std::nullopt;
}

void ConfigGridUserInfoContents::WhenStarted() {
  // initName stays as it is for the whole scene, while prevName follows each accepted name.
  initName = prevName = data::KkDataManager::instance().generalData().userName();
  inputObj->SetValue(initName);
}

void ConfigGridUserInfoContents::SetCollderEnabled(bool enabled) {
  ui::KoikardUtil::SetHitEnable(&inputObj->GetNode(), enabled);
  ui::KoikardUtil::SetHitEnable(&GetNode(), enabled);
}

void ConfigGridUserInfoContents::RollbackSaveName() { StoreName(initName); }

void ConfigGridUserInfoContents::OnSubmitInputEvent() {
  // An empty name is refused by putting the last accepted one back. After "A" at the start and "B"
  // submitted, an empty field returns to "B", whereas RollbackSaveName would store "A".
  if (NameText().empty()) return inputObj->SetValue(prevName);
  if (NameText() == prevName) return;
  prevName = NameText();
  StoreName(prevName);
}

}  // namespace scenes
