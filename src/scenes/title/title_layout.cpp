/*
 * Builds the title scene in code: the backdrop's picture, the controls, the veils that darken
 * them, the dialogs and the loading sign. BuildTitleScene creates the TitleController first, since
 * the helpers write the nodes, sprites and labels they make into its fields. Buttons carry a
 * message text and name the controller's node as their target, so no helper calls game logic
 * itself. Much of the lives panel is left without a position, because the controller places it
 * once it knows the number of hearts.
 */
#include "scenes/title/title_layout.h"

#include "app/back_key.h"
#include "scenes/title/title_animations.h"
#include "scenes/title/title_controller.h"
#include "tween/my_tween.h"
#include "ui/loading_object.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using toolkit::Pivot;
using toolkit::Sprite;

// Positions count from the centre of this area, so its edges lie at 320 to either side and 568
// above and below.
constexpr Vec2 kDesignSize{640, 1136};
constexpr Vec2 kHeartsAt{0, -185}, kStartAt{0, -334};
constexpr float kSideButtonX = 244, kSideButtonY = -322, kBottomRowY = -456;
// The fade's panel has the higher number, which puts the veils over the flare.
constexpr int kFlarePanel = 10, kFadePanel = 50;

// Shorthand for sprites from the "Title" atlas; without a position they sit at their parent's
// origin.
Sprite& AddArt(Node& parent, std::string_view name, std::string_view sprite, Vec2 at = Vec2{0},
               int depth = ui::kTextDepth) {
  return toolkit::AddSprite(parent, name,
                            {.atlas = "Title", .sprite = sprite, .at = at, .depth = depth});
}

/// A round icon over its caption, which is the child "Msg" and takes touches too.
Node& AddRoundButton(Node& parent, std::string_view name, const std::string& icon, Vec2 at,
                     std::string_view message, TitleController& title) {
  // One icon name yields three sprites: "movie" gives button_movie, button_movie_push and
  // txt_movie. The atlas must hold all three.
  const std::string normal = "button_" + icon, pressed = normal + "_push";
  Node& node = ui::AddButton(parent, name,
                             {.look = {"Title", normal, pressed},
                              .caption = "txt_" + icon,
                              .captionAtlas = "Title",
                              .at = at,
                              .message = message,
                              .target = title.GetNode(),
                              .sound = app::SoundManager::DECODE})
                   .GetNode();
  node.Find("Msg")->position.y = -58;
  engine::Collider& touch = *node.Get<engine::Collider>();
  // Reaches from 46 above the icon's centre to 74 below it, so it takes in the caption at -58. In
  // the bottom row, where buttons stand 152 apart, a width of 112 leaves 40 between neighbours.
  touch.size = {112, 120};
  touch.center = {0, -14};
  return node;
}

/// What lies on the backdrop's moon.
void AddPicture(Node& art, TitleController& title) {
  title.titleInAnime = AddTitleInAnime(art);
  title.logoC = AddFadingGroup(art, "LogoC");
  ui::AddHeading(*title.logoC, "Genre",
                 {.text = "花札こいこい", .at = {0, 364}, .fontSize = 26, .color = ui::kLacquer});

  // The flare moves in units of half the screen's height, here across the logo.
  Node& light = toolkit::AddPanel(art, "Light", kFlarePanel, {0, 230}).GetNode();
  // One unit is thus 568, and the sweep from -0.2 to 0.2 in title_effects.cpp covers about 227.
  title.lensFlare = table::AddLensFlare(light, 0, kDesignSize.y / 2);
}

// Each digit is a sprite of its own, 20 from its partner and 15 from the colon. ShowTimer swaps
// them by name, so the atlas needs sprites "0" to "9".
void AddTimer(Node& panel, TitleController& title) {
  Node& timer = panel.AddChild("HeartTime", {}, false);
  title.heartTime = timer;
  AddArt(timer, "Caption", "txt_next_life", {-54, 0});
  title.heartTimeM1 = AddArt(timer, "M1", "0", {14, 0});
  title.heartTimeM2 = AddArt(timer, "M2", "0", {34, 0});
  AddArt(timer, "Colon", "colon", {49, 0});
  title.heartTimeS1 = AddArt(timer, "S1", "0", {64, 0});
  title.heartTimeS2 = AddArt(timer, "S2", "0", {84, 0});
  // A sibling of the timer and not its child, so it can show while the timer is hidden. CreatLife
  // puts both at the same spot.
  title.heartConnectSp = AddArt(panel, "HeartConnect", "txt_connecting");
  title.heartConnectSp->GetNode().SetActive(false);
}

// Only the hearts' anchor has a fixed place here. CreatLife sets label, timer and surplus relative
// to it, because they depend on the number of rows and the size of the hearts.
void AddLives(Node& controls, TitleController& title) {
  Node& panel = AddFadingGroup(controls, "HeartPanel");
  title.heartPanel = panel;
  // The builder function serves as the prefab from which CreatLife makes each heart.
  title.lifePrefub = BuildHeart;
  title.hearts = panel.AddChild("Hearts", {kHeartsAt, 0});
  title.heartLabelSp = AddArt(panel, "HeartLabel", "txt_life");
  AddTimer(panel, title);

  title.heartPlus = panel.AddChild("HeartPlus", {}, false);
  ui::AddHeading(*title.heartPlus, "Sign", {.text = "+", .at = {-2, 0}, .fontSize = 24});
  // Held by its left edge, so a second digit extends away from the plus sign and not over it.
  title.heartPlusLabel =
      ui::AddHeading(*title.heartPlus, "Count",
                     {.at = {6, 0}, .size = {34, 32}, .pivot = Pivot::Left, .fontSize = 32});
}

// Uses the same picture twice, as halo and as light, and leaves both to TitleLifeAnimation. They
// lie at the plate's depth and not at that of the texts.
void AddGlow(Node& button) {
  Node& node = button.AddChild("Glow");
  auto& glow = node.Add<TitleLifeAnimation>();
  glow.lifeEffectSp = AddArt(node, "Halo", "life_glow", {}, ui::kPlateDepth);
  glow.lightEffectSp = AddArt(node, "Light", "life_glow", {}, ui::kPlateDepth);
}

// The start button and its out-of-lives counterpart share one place. ShowStartButton activates one
// and hides the other, so a change to kStartAt must suit both.
void AddGameButtons(Node& controls, TitleController& title) {
  Node& group = AddFadingGroup(controls, "GameButtons");
  title.gameButtons = group;
  // It keeps its colour when locked: by then it has been pressed and the match is starting.
  title.gameStartButton = ui::AddButton(group, "GameStartButton",
                                        {.look = {"Title", "start", "start_push", "start_push"},
                                         .caption = "txt_gamestart",
                                         .captionAtlas = "Title",
                                         .at = kStartAt,
                                         .message = "OnButtonGameStart",
                                         .target = title.GetNode(),
                                         .sound = app::SoundManager::DECODE});
  // Kept because ShowStartButton swaps this caption between starting and resuming a match.
  title.gameStartButtonMsgSp = title.gameStartButton->GetNode().Find("Msg")->Get<Sprite>();
  title.heartShortButton = ui::AddButton(group, "HeartShortButton",
                                         {.look = {"Title", "start_disabled"},
                                          .caption = "txt_life_short",
                                          .captionAtlas = "Title",
                                          .at = kStartAt,
                                          .message = "OnButtonHeartShort",
                                          .target = title.GetNode()})
                               .GetNode();
  // The two side buttons mirror each other at x = -244 and 244. Their messages are not in
  // TitleInputManager's relay table.
  title.adMovieButton =
      AddRoundButton(group, "AdMovieButton", "movie", {-kSideButtonX, kSideButtonY},
                     "OnInputPresentButton", title);
  AddGlow(*title.adMovieButton);
  title.onlineButton = AddRoundButton(group, "OnlineButton", "online", {kSideButtonX, kSideButtonY},
                                      "OnInputOnlineButton", title);
}

// Four buttons at an even step of 152, symmetrical about the centre. Node, icon and message names
// do not always agree: the "ranking" icon belongs to HelpButton and sends OnButtonHelp, and the
// records button sends OnButtonRule.
void AddBottomButtons(Node& controls, TitleController& title) {
  Node& group = AddFadingGroup(controls, "BottomButtons");
  title.bottomButtons = group;
  AddRoundButton(group, "RecordButton", "record", {-228, kBottomRowY}, "OnButtonRule", title);
  AddRoundButton(group, "CollectionButton", "collection", {-76, kBottomRowY}, "OnButtonCollection",
                 title);
  Node& help =
      AddRoundButton(group, "HelpButton", "ranking", {76, kBottomRowY}, "OnButtonHelp", title);
  title.helpButtonSp = help.Find("Msg")->Get<Sprite>();
  AddRoundButton(group, "OptionButton", "option", {228, kBottomRowY}, "OnButtonOption", title);
  // Held by its right edge, 20 inside the design area, so a longer version text extends to the
  // left.
  title.label_Version = ui::AddBody(
      group, "Version",
      {.at = {300, -547}, .pivot = Pivot::Right, .fontSize = 20, .color = ui::kFadedPaper});
}

// A child of the controls, so it shrinks with them; it has a panel of its own with the same number
// as the flare's.
void AddDebugAids(Node& controls, TitleController& title) {
  Node& panel = toolkit::AddPanel(controls, "Debug", kFlarePanel).GetNode();
  title.debugLabel = ui::AddBody(panel, "DebugLabel",
                                 {.at = {-308, 462}, .pivot = Pivot::TopLeft, .fontSize = 20});
  title.debug_ButtonReview = ui::AddButton(panel, "DebugReview",
                                           {.text = "レビュー",
                                            .at = {-236, -108},
                                            .size = {144, 60},
                                            .message = "Debug_OpenReview",
                                            .target = title.GetNode()})
                                 .GetNode();
}

/// The lacquer of the transition lifts from the picture, and returns as the dialogs' dimming.
void AddVeils(Node& root, TitleController& title) {
  constexpr float kLiftTime = 0.45f;
  Node& panel = toolkit::AddPanel(root, "FadePanel", kFadePanel).GetNode();
  title.titleAnimeBg =
      toolkit::AddSprite(panel, "TitleAnimeBg",
                         {.atlas = "UI", .sprite = "fade", .size = {1, 1}, .color = ui::kLacquer})
          .GetNode();
  title.titleAnimeBg->Get<Sprite>()->type = Sprite::Type::Simple;
  // The sprite is 1 by 1, so the scale is its size in design units.
  title.titleAnimeBg->scale = {kDesignSize, 1};
  // Deactivated once clear, so that an invisible sheet does not stay over the scene. The lambda
  // holds its own reference to the node and does not depend on the controller.
  tween::MyTween::Add(*title.titleAnimeBg, kLiftTime).FadeOut().OnFinish +=
      [veil = title.titleAnimeBg] { veil->SetActive(false); };

  // Starts hidden and clear, in the same colour as the transition. ShowFade activates it, and
  // FadeTo then brings up its alpha.
  title.fade = ui::AddDimmer(panel, "Fade");
  title.fade->color = ui::kLacquer.WithAlpha(0);
  title.fade->GetNode().SetActive(false);
}

}  // namespace

void BuildTitleScene(Node& root) {
  const ui::SceneFrame frame =
      ui::AddSceneFrame(root, {.atlas = "Title", .background = "backdrop"});
  Node& node = root.AddChild("TitleController");
  node.Add<app::BackKey>();
  auto& title = node.Add<TitleController>();
  title.mainPanel = frame.main;
  title.header = frame.header;
  title.footer = frame.footer;
  title.bgm = {"Sounds/Bgm/bgm_title"};

  AddPicture(frame.main, title);

  // On a squat screen the controls shrink to keep their bottom row in view.
  Node& controls = frame.main.AddChild("Controls");
  // A view 852 high gives 0.75, which brings the bottom row from -456 to -342, inside the lower
  // edge at -426. The picture stays outside this node and keeps its size.
  controls.scale = Vec3{ui::UIMyAnchor::GetViewHeight() / kDesignSize.y};
  AddLives(controls, title);
  AddGameButtons(controls, title);
  AddBottomButtons(controls, title);
  AddDebugAids(controls, title);

  // Needs the finished controller fields of neither lives nor buttons, but the veils' own fade
  // must exist before the controller dims anything for a dialog.
  AddVeils(root, title);
  AddTitleDialogs(root, title);
  title.loadingObj = ui::AddLoadingSign(root);
}

}  // namespace scenes
