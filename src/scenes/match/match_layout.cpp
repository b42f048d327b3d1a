/*
 * Builds the match scene and gives the controller references to its parts. The height of the
 * screen is turned once into a set of positions, with a compact form for short screens, and these
 * place the hands, buttons, lamps and plates. AddTable has to run before AddControls, which puts
 * the lamps' light at the height of the hands, and AddScreens before the header and footer move
 * into the dialog panel. The controls are built to slide over the edge of the screen, and the
 * controller decides when they do.
 */
#include "app/back_key.h"
#include "engine/screen.h"
#include "scenes/match/game_controller.h"
#include "table/card_views_layout.h"
#include "table/game_dialog.h"
#include "table/game_effect.h"
#include "table/game_error_dialog.h"
#include "table/game_popup.h"
#include "table/game_present_viewer.h"
#include "table/game_result_viewer.h"
#include "ui/loading_object.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using toolkit::AddPanel;
using toolkit::AddSprite;
using tween::OutsideTween;

// A higher panel covers a lower one. The yaku labels get the table's own number, so that widget
// depth decides between them and the cards.
enum PanelDepth : int {
  kTablePanel = 1,
  kEffectPanel = 10,
  kResultPanel = 20,
  kPresentPanel = 30,
};

/// The controls lie on the felt, under every card.
constexpr int kGlowDepth = -20, kStripDepth = -10, kControlDepth = 0;
/// The yaku labels lie on the piles, and under every card that is held or in flight.
constexpr int kLabelDepth = game::DEPTH_GROUP_GET + 50;
/// So that a card which is dragged over a button is the nearer of the two.
constexpr float kButtonZ = -10;

constexpr float kBannerHeight = 100;
constexpr Vec2 kPlateSize{210, 80};
constexpr Vec2 kStripSize{640, 110};

/// On a short screen both hands shrink: the opponent's into the top row, the player's to clear the
/// buttons.
constexpr float kCompactEnemyHandX = 22, kCompactEnemyHandScale = 0.38f;
constexpr float kCompactOwnHandY = -302, kCompactOwnHandScale = 0.8f;

/// Where the controls stand on this screen.
struct Places {
  // Leaves out the banner, half a plate and a gap of 4: a top anchor at 568 gives 568 - 100 - 40 -
  // 4 = 424, and one at 480 gives 336, which is compact. The change comes at an anchor of 544.
  // Later members are computed from earlier ones, so their order must stay.
  float topRow = ui::UIMyAnchor::GetTopAnchorY() - kBannerHeight - kPlateSize.y / 2 - 4;
  float strip = ui::UIMyAnchor::GetBottomAnchorY() + kStripSize.y / 2;
  /// There is room for only one row above the opponent's piles.
  bool compact = topRow < 400;
  Vec2 badge{182, topRow};
  /// Of the right one of the pair. On a short screen they close up to hide the lamp behind them.
  Vec2 button{compact ? 114 : 126, strip - 9};
  // On a tall screen the player's lamp stands 4 above the strip: a bottom anchor at -568 puts the
  // strip at -513 and the lamp at -513 + 55 + 4 = -454. When compact, both lamps share one spot,
  // which works because SetLight sends one out as it brings the other in.
  Vec2 ownLamp{0, compact ? button.y : strip + kStripSize.y / 2 + 4};
  Vec2 enemyLamp = compact ? ownLamp : Vec2{0, topRow + 6};
};

/// `reach` is how far the node's content extends towards the middle of the screen.
OutsideTween& MakeSliding(Node& node, float reach) {
  // The node must be in place before this call, because its height picks the edge: above the
  // middle it leaves by the top, at 0 or below by the bottom. Twice the reach is the full size of
  // content centred on the node, as 2 * 40 = 80 for the opponent's plate.
  const auto edge = node.position.y > 0 ? OutsideTween::OUTSIDE_TOP : OutsideTween::OUTSIDE_BOTTOM;
  return node.Add<OutsideTween>(edge, 2 * reach);
}

OutsideTween& AddSlidingButton(Node& parent, std::string_view name, ui::ButtonOptions options) {
  options.depth = kControlDepth;
  toolkit::ImageButton& button = ui::AddButton(parent, name, options);
  button.GetNode().position.z = kButtonZ;
  // The button starts out of sight and must not catch touches there; the controller makes it
  // clickable when it slides it in.
  button.GetNode().Get<engine::Collider>()->SetEnabled(false);
  return MakeSliding(button.GetNode(), 50);
}

/// A lettered lamp, and its light on the felt under the side's hand.
OutsideTween& AddTurnLight(Node& parent, std::string_view name, std::string_view sprite, Vec2 lamp,
                           float handY) {
  Node& node = parent.AddChild(name, {lamp, 0});
  AddSprite(node, "Lamp", {.atlas = "Table", .sprite = sprite, .depth = kStripDepth + 1});
  // The glow hangs from the lamp's node, so the lamp's offset is taken off again: the light ends
  // up at x 0 and at the height of the hand.
  AddSprite(node, "Glow",
            {.atlas = "Table",
             .sprite = "turn_light",
             .at = {-lamp.x, handY - lamp.y},
             .size = {760, 260},
             .depth = kGlowDepth});
  // The reach runs from the lamp to the far side of the glow, half of whose 260 is 130. With the
  // lamp at -434 and the hand at -302 it is 132 + 130 = 262; a smaller value could leave some
  // light on the felt after the slide.
  return MakeSliding(node, std::abs(handY - lamp.y) + 130);
}

PlayerInfo& AddOpponentPlate(Node& parent, const Places& places) {
  toolkit::Sprite& plate = AddSprite(
      parent, "PlayerInfo",
      {.atlas = "Table", .sprite = "cpu_man", .at = {-208, places.topRow}, .depth = kControlDepth});
  Node& node = plate.GetNode();
  auto& info = node.Add<PlayerInfo>();
  info.outside = MakeSliding(node, kPlateSize.y / 2);
  // Unlike the buttons, the plate counts as in view from the start.
  info.outside->outside = false;
  info.plate = plate;
  info.nameLabel =
      ui::AddHeading(node, "Name", {.at = {36, 13}, .fontSize = 25, .color = ui::kPaper});
  info.levelLabel = ui::AddHeading(node, "Level", {.at = {36, -15}, .fontSize = 21});
  return info;
}

void AddStreakBadge(GameController& match, Node& parent, const Places& places) {
  Node& badge = parent.AddChild("VictoryChain", {places.badge, 0});
  badge.scale = Vec3{0.82f};
  // The reach allows for the scale: half the glow is 95, and 95 * 0.82 is about 78.
  match.victoryChain = MakeSliding(badge, 80);
  match.victoryChainBg = AddSprite(badge, "Bg",
                                   {.atlas = "UI",
                                    .sprite = "glow",
                                    .size = {190, 190},
                                    .depth = kGlowDepth,
                                    .color = ui::kGold})
                             .GetNode();
  match.victoryChainSp =
      AddSprite(badge, "Mark", {.atlas = "Table", .sprite = "streak_badge", .depth = kControlDepth})
          .GetNode();
  match.victoryChainLabel = ui::AddHeading(
      badge, "Number", {.at = {0, 13}, .size = {70, 44}, .fontSize = 38, .color = ui::kPaper});
  // Glow and mark start hidden and the number has no text yet, so the badge is blank until the
  // controller fills it.
  match.victoryChainBg->SetActive(false);
  match.victoryChainSp->SetActive(false);
}

OutsideTween& AddChoiceWindow(Node& parent, const Places& places) {
  // Shares the row of the take-out button, which the controller withdraws when there are several
  // cards to choose from.
  Node& window = AddSprite(parent, "SelectConfirm",
                           {.atlas = "UI",
                            .sprite = "plaque",
                            .at = {0, places.strip - 9},
                            .size = {500, 76},
                            .depth = kControlDepth})
                     .GetNode();
  ui::AddHeading(window, "Message", {.text = "取る札を選んでください", .fontSize = 28});
  return MakeSliding(window, 40);
}

void AddControls(GameController& match, Node& felt, const Places& places) {
  const engine::Ref<Node> receiver = match.GetNode();
  // As wide as the root, so that the strip reaches both edges on a screen wider than 640.
  AddSprite(felt, "TakeOutStrip",
            {.atlas = "Table",
             .sprite = "takeout_strip",
             .at = {0, places.strip},
             .size = {engine::Screen::Current().rootWidth, kStripSize.y},
             .depth = kStripDepth});

  // At 234 wide the pair leaves a gap of 18 when centred 126 to either side, as 126 - 117 = 9.
  // When compact, 114 - 117 = -3 makes them overlap by 6 and cover the lamp at x 0.
  match.selectTakeOutButton = AddSlidingButton(felt, "ButtonSelectTakeOut",
                                               {.look = ui::kMainButton,
                                                .caption = "txt_dasu",
                                                .at = places.button,
                                                .size = {234, 76},
                                                .message = "OnButtonSelectTakeOut",
                                                .target = receiver});
  match.selectCancelButton = AddSlidingButton(felt, "ButtonSelectCancel",
                                              {.caption = "txt_cancel",
                                               .at = {-places.button.x, places.button.y},
                                               .size = {234, 76},
                                               .message = "OnButtonSelectCancel",
                                               .target = receiver,
                                               .sound = app::SoundManager::CANCEL});
  // The x is meant for a root of 640; FitWideScreen moves this button, the badge and the plate
  // outwards on a wider one.
  match.pauseButton = AddSlidingButton(felt, "ButtonPause",
                                       {.look = {"UI", "icon_menu_on", "icon_menu_off"},
                                        .at = {270, places.topRow},
                                        .message = "OnButtonPause",
                                        .target = receiver});
  match.selectConfirmDialog = AddChoiceWindow(felt, places);

  const auto handY = [&match](data::PlayerType side) {
    return match.handCardViewers[side]->GetNode().position.y;
  };
  match.actionLightSelf = AddTurnLight(felt, "ActionLightSelf", "turn_self", places.ownLamp,
                                       handY(data::PLAYER_TYPE_SELF));
  match.actionLightEnemy = AddTurnLight(felt, "ActionLightEnemy", "turn_enemy", places.enemyLamp,
                                        handY(data::PLAYER_TYPE_ENEMY));
  match.playerInfoEnemy = AddOpponentPlate(felt, places);
  AddStreakBadge(match, felt, places);
}

void AddTable(GameController& match, Node& root, const Places& places) {
  toolkit::Panel& table = AddPanel(root, "Table", kTablePanel);
  match.cardPrefab = game::CardData::Prefab;
  match.fieldCardViewer = table::AddFieldView(table);
  match.deckCardViewer = table::AddDeckView(table);
  for (data::PlayerType side : {data::PLAYER_TYPE_SELF, data::PLAYER_TYPE_ENEMY}) {
    match.handCardViewers[side] = table::AddHandView(table, side);
    match.getCardViewers[side] = table::AddPilesView(table, side);
  }
  if (places.compact) {
    // The small hand goes between the plate, which ends at -208 + 105 = -103, and the badge
    // centred at 182.
    Node& enemyHand = match.handCardViewers[data::PLAYER_TYPE_ENEMY]->GetNode();
    enemyHand.position = {kCompactEnemyHandX, places.topRow, 0};
    enemyHand.scale = Vec3{kCompactEnemyHandScale};
    Node& ownHand = match.handCardViewers[data::PLAYER_TYPE_SELF]->GetNode();
    ownHand.position.y = kCompactOwnHandY;
    ownHand.scale = Vec3{kCompactOwnHandScale};
  }

  match.labelPanel = AddPanel(table.GetNode(), "Labels", kTablePanel);
  match.winningLabelPrefab = [](Node& label) {
    table::BuildWinningHandLabel(label);
    // Added to each widget's depth and not assigned, so the parts of a label keep their order
    // among themselves.
    for (auto* widget : label.GetInChildren<toolkit::Widget>(true)) widget->depth += kLabelDepth;
  };
}

/// A screen that covers the table, off until it is needed.
Node& AddCover(Node& root, std::string_view name, int depth) {
  Node& node = AddPanel(root, name, depth).GetNode();
  node.SetActive(false);
  return node;
}

void AddScreens(GameController& match, Node& root) {
  Node& receiver = match.GetNode();
  match.gameEffect = table::AddGameEffect(AddPanel(root, "Effects", kEffectPanel).GetNode());
  match.cameraResult = AddCover(root, "CameraResult", kResultPanel);
  match.resultViewer = table::AddGameResultViewer(*match.cameraResult, receiver);
  match.cameraPresent = AddCover(root, "CameraPresent", kPresentPanel);
  match.presentViewer = table::AddGamePresentViewer(*match.cameraPresent, receiver);
  match.dialogPanel = AddPanel(root, "Dialogs", ui::kDialogPanel);
  match.gameDialog = table::AddGameDialog(match.dialogPanel->GetNode(), receiver);
  table::AddGamePopup(match.dialogPanel->GetNode());
  match.dialogError = ui::AddErrorDialog<table::GameErrorDialog>(root, receiver);
  // The button is set up for a failed connection, the error that UseLife shows.
  match.dialogError->button->message =
      match.dialogError->GetButtonFuncName(ui::ErrorDialog::ERROR_CONNECT);
  match.loadingObj = ui::AddLoadingSign(root);
}

}  // namespace

void BuildGameScene(Node& root) {
  auto& match = root.AddChild("GameController").Add<GameController>();
  match.GetNode().Add<app::BackKey>();
  match.bgm = {"Sounds/Bgm/bgm_game"};
  match.windowSe = {"Sounds/Se/se_window"};
  match.dealSe = {"Sounds/Se/se_deal"};

  const Places places;
  const ui::SceneFrame frame = ui::AddSceneFrame(root, {.background = "felt"});
  AddTable(match, root, places);
  AddControls(match, frame.main, places);
  AddScreens(match, root);
  // On a tall screen the bars must also cover the cards and cut-ins that pass beneath them.
  frame.header.GetNode().SetParent(match.dialogPanel->GetNode());
  frame.footer.GetNode().SetParent(match.dialogPanel->GetNode());
}

}  // namespace scenes
