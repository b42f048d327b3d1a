/*
 * Builds the result screen's node tree and hands its parts to GameResultViewer, which drives them
 * afterwards. AddGameResultViewer makes the panels first, then each helper adds one group and
 * stores it in the viewer's fields. Most groups hang under the scaled Content node; the fade and
 * the field check button sit outside it and keep their size. The buttons share one receiver and
 * reach it by message name.
 */
#include "engine/screen.h"
#include "table/game_result_viewer.h"
#include "table/particles.h"
#include "table/screen_parts.h"
#include "ui/theme.h"

namespace table {
namespace {

using app::SoundManager;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using toolkit::AddSprite;
using toolkit::Pivot;

constexpr Vec2 kHeadline{0, 338};
constexpr Vec2 kRowsCentre{0, 50}, kRowsWindow{640, 400};
constexpr float kBadgeY = -278, kMessageY = -366, kButtonY = -440;
constexpr float kButtonX = 132;
/// The least height above the centre that holds the screen at full size.
constexpr float kFullSizeTop = 530;

// Fills one row of the result list. AddLabels hands this function over as the row prefab, so no
// row exists until the viewer makes one. The plate is 612 wide, so the points end 18 units inside
// its right edge.
void BuildRow(Node& node) {
  auto& row = node.Add<ResultGridContents>();
  row.plate =
      AddSprite(node, "Plate", {.atlas = "UI", .sprite = "panel", .size = {612, 96}, .depth = -10});
  row.winningLabel = ui::AddHeading(
      node, "Name", {.at = {-136, 0}, .pivot = Pivot::Right, .fontSize = 38, .color = ui::kPaper});
  row.pointLabel = ui::AddHeading(node, "Points", {.at = {288, 0}, .pivot = Pivot::Right});
  row.cards = node.AddChild("Cards");
  // Just enough smaller that the cards stay on their plate.
  row.cards->scale = Vec3{0.86f};
  row.cardPrefub = game::CardData::Prefab;
  row.slideSe = {"Sounds/Se/se_result_slide"};
  row.cardSe = {"Sounds/Se/se_result_card"};
  row.card2Se = {"Sounds/Se/se_result_points"};
}

Node& AddCelebration(Node& parent) {
  Node& node = parent.AddChild("Celebration", {kHeadline, 0});
  AddHalo(node, {0, 0}, 1000, -3, 0.55f);
  AddGlow(node, {0, 0}, 640, -2, kWarmLight.WithAlpha(0.35f));
  // The callback owns both particle sets, so they live as long as it does. The leaves are drawn in
  // front of the headline and the motes behind it, with the leaves posed 0.1 s late.
  node.Add<Idle>([leaf = Particles(node, Particles::Kind::GoldLeaf, 60, ui::kTextDepth + 1),
                  motes = Particles(node, Particles::Kind::Fireflies, 30, -1)](float time) {
    leaf.Pose(time - 0.1f);
    motes.Pose(time);
  });
  return node;
}

void AddLabels(GameResultViewer& viewer, Node& root, int panelDepth) {
  Node& labels = root.AddChild("Labels");
  viewer.labels = labels;
  viewer.celebration = AddCelebration(labels);
  Node& headline = labels.AddChild("Headline", {kHeadline, 0});
  headline.scale = Vec3{0.92f};
  viewer.resultSp =
      AddSprite(headline, "Result", {.atlas = "Table", .sprite = "win", .depth = ui::kTextDepth});

  Node& rows = labels.AddChild("Rows", {kRowsCentre, 0});
  // One depth above the main panel, with a window of its own that clips the rows as they scroll.
  viewer.grids = toolkit::AddPanel(rows, "Grids", panelDepth + 1, Vec2{0}, kRowsWindow);
  Node& touch = rows.AddChild("GridsTouch");
  // Covers the same area as the rows' window, so a drag begun anywhere over the list reaches the
  // scroll view. The grids panel has to exist before this is wired up.
  viewer.gridsTouch = touch.Add<engine::Collider>(kRowsWindow);
  touch.Add<toolkit::DragScroll>().scrollView = viewer.grids->GetNode().Add<toolkit::ScrollView>();
  viewer.resultGridContentsPrefab = BuildRow;
  viewer.totalPointLabel = ui::AddHeading(rows, "Total", {.fontSize = 46});
}

void AddStreak(GameResultViewer& viewer, Node& root) {
  Node& streak = AddSprite(root, "VictoryChain",
                           {.atlas = "Table",
                            .sprite = "streak_badge",
                            .at = {0, kBadgeY},
                            .depth = ui::kPlateDepth})
                     .GetNode();
  streak.scale = Vec3{1.15f};
  viewer.victoryChainNum = streak;
  viewer.victoryChainNumLabel = ui::AddHeading(
      streak, "Number", {.at = {0, 13}, .size = {76, 40}, .fontSize = 36, .color = ui::kPaper});
  // Added to the root and not to the badge, so the badge's scale of 1.15 does not enlarge it.
  viewer.victoryChainMsg =
      ui::AddHeading(root, "BonusMessage", {.at = {0, kMessageY}, .fontSize = 28});
}

// The message names are plain strings that the receiver matches, so the compiler does not notice a
// renamed handler.
void AddButtons(GameResultViewer& viewer, Node& root, Node& receiver) {
  const auto add = [&](const char* name, const char* message, const char* caption, float x,
                       bool main) -> Node& {
    return ui::AddButton(root, name,
                         {.look = main ? ui::kMainButton : ui::kSubButton,
                          .caption = caption,
                          .at = {x, kButtonY},
                          .message = message,
                          .target = receiver,
                          .sound = SoundManager::DECODE})
        .GetNode();
  };
  // The title and retry buttons stand side by side, 132 units either side of the centre; the other
  // three are built on the centre itself.
  viewer.buttonTitle = add("ButtonTitle", "OnButtonTitleRankC", "txt_title", -kButtonX, false);
  viewer.buttonRetry = add("ButtonRetry", "OnButtonRetry", "txt_next_round", kButtonX, true);
  viewer.buttonGacha = add("ButtonGacha", "OnButtonGacha", "txt_present", 0, true);
  viewer.buttonLoseTitle = add("ButtonLoseTitle", "OnButtonLoseTitle", "txt_title", 0, false);
  viewer.buttonLoseRetry = add("ButtonLoseRetry", "OnButtonLoseRetry", "txt_retry", 0, true);
}

/// It takes the pause button's corner, where it covers neither the result nor the table.
void AddFieldCheck(GameResultViewer& viewer, Node& parent, Node& receiver) {
  // Measured from the screen's centre: a root width of 720 puts the button at x 300, 60 units in
  // from the right edge.
  const Vec2 corner{engine::Screen::Current().rootWidth / 2 - 60,
                    ui::UIMyAnchor::GetTopAnchorY() - 156};
  Node& check = ui::AddButton(parent, "ButtonFieldCheck",
                              {.look = {"Table", "button_round", "button_round_push"},
                               .caption = "txt_ba",
                               .at = corner,
                               .message = "OnButtonFieldCheck",
                               .target = receiver,
                               .sound = SoundManager::DECODE})
                    .GetNode();
  viewer.buttonFieldCheck = check;
  // Counts on the button having a child named "Msg" with a sprite on it.
  viewer.buttonFieldCheckMsgSp = check.Find("Msg")->Get<toolkit::Sprite>();
}

}  // namespace

GameResultViewer& AddGameResultViewer(Node& parent, Node& receiver) {
  const int depth = PanelDepthOf(parent) + 1;
  Node& node = toolkit::AddPanel(parent, "Result", depth).GetNode();
  auto& viewer = node.Add<GameResultViewer>();
  viewer.fade = AddLacquer(node, "Fade").GetNode();
  viewer.uiPanel = toolkit::AddPanel(node, "Panel", depth);
  Node& root = viewer.uiPanel->GetNode().AddChild("Content");
  // The panel keeps its full size for a present, whatever the screen.
  root.scale = Vec3{std::min(1.f, ui::UIMyAnchor::GetTopAnchorY() / kFullSizeTop)};
  AddLabels(viewer, root, depth);
  // The rank badge and the streak badge are given the same place.
  viewer.gameRank = AddGameRank(root, {0, kBadgeY}, ui::kPlateDepth);
  AddStreak(viewer, root);
  AddButtons(viewer, root, receiver);
  AddFieldCheck(viewer, node, receiver);
  viewer.resultWinJingle = {"Sounds/Se/se_jingle_win"};
  viewer.resultLoseJingle = {"Sounds/Se/se_jingle_lose"};
  viewer.periodSe = {"Sounds/Se/se_result_step"};
  // Comes last, when the parts it switches off have been built and stored.
  viewer.ChangeActiveAll(false);
  return viewer;
}

}  // namespace table
