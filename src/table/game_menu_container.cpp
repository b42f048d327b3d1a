/*
 * Builds the menu rows: a title label with either one button or an on and off pair. CreateObject
 * makes the bare component, and Init has to follow before clicks are enabled, since that uses the
 * buttons Init creates. For a switch, onFlg is the single source from which the clickable side is
 * worked out.
 */
#include "table/game_menu_container.h"

namespace table {
namespace {

using app::SoundManager;
using ui::CommonZorvButton;

constexpr int kRowHeight = 60;
constexpr int kSwitchWidth = 170, kSwitchHeight = 84;

}  // namespace

void GameMenuContainer::InitRow(MenuType type, std::string title) {
  menuType = type;
  containerHeight = kRowHeight;
  titleLabel = CreateLabel(GetNode(), TITLE_LABEL_PARAM, std::move(title));
}

// Each setter takes a depth and returns the one for the next button. With no buttons the depth
// comes back unchanged.
int GameMenuContainer::ChainDepths(int (CommonZorvButton::*setter)(int), int depth) {
  for (const auto& each : buttons) depth = (*each.*setter)(depth);
  return depth;
}

GameMenuOneButtonContainer& GameMenuOneButtonContainer::CreateObject(engine::Node& parentObj) {
  return parentObj.AddChild("GameMenuOneButtonContainer").Add<GameMenuOneButtonContainer>();
}

void GameMenuOneButtonContainer::Init(std::string title, CommonZorvButton::ImageIndex buttonImage,
                                      Action onClick) {
  // The button is named by the title, so it has to be made before InitRow moves the title away.
  button =
      CreateButton(GetNode(), {title, buttonImage, SoundManager::DECODE, BUTTON_POS, BUTTON_SCALE},
                   std::move(onClick));
  buttons = {button};
  InitRow(BUTTON_ONE, std::move(title));
  SetDepth(0);
}

GameMenuOnOffContainer& GameMenuOnOffContainer::CreateObject(engine::Node& parentObj) {
  return parentObj.AddChild("GameMenuOnOffContainer").Add<GameMenuOnOffContainer>();
}

void GameMenuOnOffContainer::Init(std::string title, bool on, Action whenOn, Action whenOff) {
  onClickOn = std::move(whenOn);
  onClickOff = std::move(whenOff);
  // CreateSide reads the title label, so the row comes first.
  InitRow(BUTTON_ON_OFF, std::move(title));
  onButton = CreateSide(true);
  offButton = CreateSide(false);
  buttons = {offButton, onButton};
  // Needs both buttons in place.
  SetOnOff(on);
  SetDepth(0);
}

CommonZorvButton& GameMenuOnOffContainer::CreateSide(bool on) {
  // The title "Sound" gives the button names "SoundOn" and "SoundOff".
  auto& side =
      CreateButton(GetNode(),
                   {titleLabel->textLabel->text + (on ? "On" : "Off"),
                    on ? CommonZorvButton::ON : CommonZorvButton::OFF, SoundManager::DECODE,
                    on ? BUTTON_ON_POS : BUTTON_OFF_POS, BUTTON_SCALE},
                   [this, on] { OnClickButton(on); });
  side.SetBgSize(kSwitchWidth, kSwitchHeight);
  side.ReverseButtonImage();
  return side;
}

void GameMenuOnOffContainer::SetOnOff(bool on) {
  onFlg = on;
  SetClickActionEnable(true);
}

// When the switch is on and clicks are enabled, the off button alone responds. Disabling shuts
// both without touching onFlg.
void GameMenuOnOffContainer::SetClickActionEnable(bool enabled) {
  onButton->SetClickActionEnableWithViewUpdate(enabled && !onFlg);
  offButton->SetClickActionEnableWithViewUpdate(enabled && onFlg);
}

void GameMenuOnOffContainer::OnClickButton(bool on) {
  SetOnOff(on);
  // The state has changed by now, so the action sees the new onFlg. It runs from a copy, which
  // survives if the call replaces the stored one; an empty action is skipped.
  if (const Action action = on ? onClickOn : onClickOff) action();
}

}  // namespace table
