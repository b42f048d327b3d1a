/*
 * Lays out the rule scene on top of the shared settings parts, adding the start and title buttons
 * and, on tall screens, an ornament of three cards. Both buttons are always built; the controller
 * decides on start which exits are visible. Their messages and the help dialog's OK message must
 * match the names the controller registers in its constructor.
 */
#include "scenes/options/rule_controller.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kExitPairX = 130;
/// The least height of the screen that leaves room for the ornament.
constexpr int kOrnamentNeeds = 1100;

/// The curtain, the sake cup and the moon fill the room below the short list.
void AddOrnament(Node& parent) {
  struct Card {
    std::string_view sprite;
    Vec2 at;
    float angle;
  };
  // The side cards mirror each other, 104 units out, 14 lower and turned by 14 in opposite
  // directions, while the third stands upright in the middle.
  constexpr Card kCards[] = {
      {"card_3_1", {-104, -14}, 14}, {"card_8_1", {104, -14}, -14}, {"card_9_1", {0, 0}, 0}};

  Node& fan = parent.AddChild("Ornament", {0, -232, 0});
  toolkit::AddSprite(fan, "Glow",
                     {.atlas = "UI",
                      .sprite = "glow",
                      .size = {620, 340},
                      .depth = -1,
                      .color = ui::kGold.WithAlpha(0.22f)});
  for (const Card& card : kCards) {
    toolkit::AddSprite(fan, card.sprite, {.atlas = "Game", .sprite = card.sprite, .at = card.at})
        .GetNode()
        .SetAngle(card.angle);
  }
  ui::AddBody(
      fan, "Note",
      {.text = "ONにした役が対戦で有効になります。", .at = {0, -152}, .color = ui::kFadedPaper});
}

}  // namespace

void BuildRuleScene(Node& root) {
  Node& target = root.AddChild("RuleController");
  auto& controller = target.Add<RuleController>();
  // Replaces the default OK message of the help dialog, since this controller listens for its own
  // name and passes it on to OnHelpDialogOkButton.
  AddSettingsScene(root, controller, "heading_rule", "OnDialogOkButton");
  if (ui::UIMyAnchor::GetViewHeight() >= kOrnamentNeeds) AddOrnament(*controller.panel);
  // The two buttons get a panel of their own so that the controller can lift them above a dialog
  // without lifting the list. It starts at the list's depth, the same value SetLocked restores.
  controller.exits =
      toolkit::AddPanel(*controller.panel, "Exits", controller.panel->Get<toolkit::Panel>()->depth);
  Node& exits = controller.exits->GetNode();
  controller.buttonTitle = ui::AddButton(exits, "Title",
                                         {.caption = "txt_title",
                                          .at = {-kExitPairX, ExitButtonY()},
                                          .message = "OnButtonTitle",
                                          .target = target,
                                          .sound = app::SoundManager::CANCEL})
                               .GetNode();
  controller.buttonStart = ui::AddButton(exits, "Start",
                                         {.look = ui::kMainButton,
                                          .caption = "txt_gamestart",
                                          .at = {kExitPairX, ExitButtonY()},
                                          .message = "OnButtonStart",
                                          .target = target,
                                          .sound = app::SoundManager::DECODE})
                               .GetNode();
}

}  // namespace scenes
