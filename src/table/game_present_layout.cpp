/*
 * Builds the node tree of the present screen and hands its parts to a GamePresentViewer: the
 * backdrop, the capsule, the card with the picture, the buttons and the share window.
 * AddGamePresentViewer creates the panels, stores the receiver and then calls the helpers, which
 * fill the viewer's fields and aim their touch messages at that receiver. Many parts start hidden,
 * for the viewer's user to switch on. CardDrop links the helpers: on a squat screen it lowers the
 * card and changes where the other parts go.
 */
#include "table/capsule.h"
#include "table/game_present_viewer.h"
#include "table/particles.h"
#include "table/screen_parts.h"
#include "ui/loading_object.h"
#include "ui/theme.h"

namespace table {
namespace {

using app::SoundManager;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
using toolkit::AddSprite;
using toolkit::Pivot;
using toolkit::Sprite;

/// Panels, counted from the screen's own.
enum PanelStep { kStagePanel = 1, kFrontPanel };

/// The origin of the tile's space, which centres the enlarged picture on the screen.
constexpr float kTileSpaceY = 105;
// Shared by the capsule and its touch area, so that both move together.
constexpr Vec2 kPedestal{0, -210};

/// How far a squat screen pushes the picture and its card down, out from under the banner.
float CardDrop() {
  // Grows as the top anchor sinks below its maximum: 40 below gives a drop of 40, 100 below is
  // held at 64, and at the maximum the drop is 0.
  return std::min(64, ui::UIMyAnchor::ANCHOR_TOP_MAX - ui::UIMyAnchor::GetTopAnchorY());
}

// The messages used in this layout are also keys in GameInputManager's route table, so renaming
// one means changing both.
void AddTouch(Node& node, Node& receiver, const char* message) {
  node.Add<toolkit::Button>(receiver, message);
}

void AddBackdrop(GamePresentViewer& viewer, Node& root) {
  Sprite& fade = AddLacquer(root, "Fade");
  // Starts fully transparent.
  fade.color.a = 0;
  AddTouch(fade.GetNode(), *viewer.receiver, "OnButtonPresentFade");
  viewer.fade = fade;
}

/// At scale 1, from which a streak's headline comes to rest, it is larger than life.
Sprite& AddHeadline(Node& front) {
  constexpr float kEntranceSize = 1.8f;
  Node& space = front.AddChild("HeadlineSpace", {0, ui::UIMyAnchor::GetTopAnchorY() - 236, 0});
  space.scale = Vec3{kEntranceSize};
  Sprite& headline =
      AddSprite(space, "Headline",
                {.atlas = "Table", .sprite = "present", .depth = 5, .pivot = Pivot::Bottom});
  // The two scales cancel out, 1.8 times 1/1.8, so the headline is first set at its natural size.
  headline.GetNode().scale = Vec3{1 / kEntranceSize};
  return headline;
}

void AddCapsule(GamePresentViewer& viewer, Node& root, Node& front, int depth) {
  // The stage gets the panel between the root and the front, which keeps prompts and labels above
  // the capsule.
  const CapsuleStage stage = AddCapsuleStage(root, kPedestal, depth + kStagePanel);
  viewer.gachaOpen = stage.node;
  viewer.ballSeparate = stage.ball;
  viewer.ballSeparateUpper = stage.lid;
  viewer.gachaOpenAnime = stage.light;
  viewer.texRank = {"capsule_s", "capsule_a", "capsule_b"};

  // Lies at y -210 + 90 = -120, level with the rank display below.
  viewer.ballCollider = front.AddChild("BallCollider", {kPedestal + Vec2{0, 90}, 0});
  viewer.ballCollider->Add<engine::Collider>(Vec2{480, 520});
  AddTouch(*viewer.ballCollider, *viewer.receiver, "OnButtonPresentTouch");

  Node& prompt =
      AddSprite(front, "Touch", {.atlas = "Table", .sprite = "txt_touch", .at = {0, -335}})
          .GetNode();
  // The scale swings between 1.08 and 1.22. The capture refers to the node itself, not to a local
  // variable, so it stays valid after this function returns.
  prompt.Add<Idle>(
      [&prompt](float time) { prompt.scale = Vec3{1.15f + 0.07f * std::sin(time * 5)}; });
  viewer.message = prompt;
  viewer.presentMsgSp = AddSprite(front, "Message",
                                  {.atlas = "Table",
                                   .sprite = "txt_present_message",
                                   .at = {0, ui::UIMyAnchor::GetBottomAnchorY() + 100}});
  viewer.presentGetSp = AddHeadline(front);
  viewer.gameRank = AddGameRank(front, {0, -120}, 0);
  SetActiveAll(
      {viewer.ballCollider, prompt, viewer.presentMsgSp->GetNode(), viewer.presentGetSp->GetNode()},
      false);
}

void AddCard(GamePresentViewer& viewer, Node& front) {
  // The picture and the card are lowered by the same drop, so their distance stays the same on
  // every screen.
  Node& space = front.AddChild("TileSpace", {0, kTileSpaceY - CardDrop(), 0});
  viewer.artDataSp = AddArtDataSprite(space, "Picture", GamePresentViewer::artInitPos, 30);
  viewer.artDataSp->GetNode().SetActive(false);
  AddTouch(viewer.artDataSp->GetNode(), *viewer.receiver, "OnButtonArtSelect");

  Node& card = front.AddChild("Card", {0, -CardDrop(), 0}, false);
  viewer.gachaResultSprites = card;
  // Depths -3, -2 and -1 stack the halo, the glow and the motes in that order.
  AddHalo(card, {0, 300}, 1000, -3, 0.4f);
  AddGlow(card, {0, 300}, 760, -2, kWarmLight.WithAlpha(0.3f));
  // The motes are stored inside the callback, so they last as long as it does.
  card.Add<Idle>([motes = Particles(card, Particles::Kind::Fireflies, 26, -1)](float time) {
    motes.Pose(time);
  });

  AddSprite(card, "Plate",
            {.atlas = "UI",
             .sprite = "dialog",
             .at = {0, 14},
             .size = {580, 244},
             .depth = ui::kPlateDepth});
  viewer.artTitleLabel = ui::AddHeading(card, "Title", {.at = {0, 94}, .size = {500, 40}});
  AddSprite(card, "Rule",
            {.atlas = "UI", .sprite = "rule_crest", .at = {0, 63}, .depth = ui::kTextDepth});
  // Artist and year share a line: the artist's box runs from -246 to 44 and the year's from 51 to
  // 246, leaving 7 between them.
  viewer.artCreaterName = ui::AddBody(card, "Artist",
                                      {.at = {-246, 34},
                                       .size = {290, 26},
                                       .pivot = Pivot::Left,
                                       .fontSize = 22,
                                       .color = ui::kFadedPaper});
  viewer.artCreatYearLabel = ui::AddBody(card, "Year",
                                         {.at = {246, 34},
                                          .size = {195, 26},
                                          .pivot = Pivot::Right,
                                          .fontSize = 22,
                                          .color = ui::kFadedPaper});
  const auto addValue = [&card](const char* name, std::string_view caption,
                                float y) -> toolkit::Label& {
    ui::AddBody(card, "Caption", {.text = caption, .at = {-150, y}, .pivot = Pivot::Left});
    // The value is aligned right at 246 and its box reaches back to -74, which leaves 76 for the
    // caption that starts at -150.
    return ui::AddHeading(
        card, name, {.at = {246, y}, .size = {320, 36}, .pivot = Pivot::Right, .fontSize = 32});
  };
  viewer.priceLabel = addValue("Price", "価格", -16);
  viewer.getNumLabel = addValue("Owned", "所持数", -62);
  viewer.newSp =
      AddSprite(card, "New", {.atlas = "UI", .sprite = "badge_new", .depth = ui::kTextDepth});
  viewer.chainSp = AddSprite(
      card, "Chain",
      {.atlas = "UI", .sprite = "badge_streak", .at = {-210, -18}, .depth = ui::kTextDepth});

  // Hangs on the front panel and not on the card, so it can be shown while the card is hidden.
  viewer.emptyNotice = ui::AddHeading(front, "EmptyNotice",
                                      {.text = "お贈りできる絵画がありません",
                                       .at = {0, 60},
                                       .fontSize = 32,
                                       .color = ui::kPaper})
                           .GetNode();
  viewer.emptyNotice->SetActive(false);
}

void AddButtons(GamePresentViewer& viewer, Node& front) {
  Node& group = front.AddChild("Buttons", Vec3{0}, false);
  viewer.buttons = group;
  // The stack shrinks to the room below the card.
  const float b = (engine::Screen::Current().rootHeight * 0.5f - 234 + 45) / 411;
  const auto add = [&](const char* name, const char* message, const char* caption,
                       const ui::ButtonLook& look, float y) -> Node& {
    Node& button = ui::AddButton(group, name,
                                 {.look = look,
                                  .caption = caption,
                                  .at = {0, y},
                                  .size = {340, 84},
                                  .message = message,
                                  .target = viewer.receiver,
                                  .sound = SoundManager::DECODE})
                       .GetNode();
    button.position.z = -9;
    // The factor b is 1 at a root height of 1200 and about 0.71 at 960, where (480 - 189) / 411 is
    // taken.
    button.scale = Vec3{b};
    return button;
  };
  // Keeps the upper edge of the stack at -185 whatever b is, counting 90 as a button's full
  // height: at 960 the centre is about -217 and half the scaled height about 32.
  const float top = -230 + (90 - 90 * b) / 2;
  viewer.buttonGameStart =
      add("ButtonGame", "OnButtonGame", "txt_next_round", ui::kMainButton, top);
  viewer.buttonTitle =
      add("ButtonPresentTitle", "OnButtonTitle", "txt_title", ui::kSubButton, top - 95 * b);
  viewer.buttonCollection = add("ButtonCollection", "OnButtonCollection", "txt_collection",
                                ui::kSubButton, top - (95 + 89) * b);
  // Overlaps the first two buttons at a root height of 960, so it is a substitute for them and not
  // a further row.
  viewer.buttonVictoryChain = add("ButtonVictoryChain", "OnButtonVictoryChain",
                                  "txt_streak_present", ui::kMainButton, top - 40);
  // Where the card has taken its row, the commentary button stands beside the stack.
  const bool beside = CardDrop() > 0;
  viewer.detailButton = ui::AddButton(group, "ButtonDetail",
                                      {.look = ui::kBlueButton,
                                       .caption = "txt_commentary",
                                       .at = beside ? Vec2{232, top} : Vec2{0, -146},
                                       .size = {beside ? 170 : 260, 84},
                                       .message = "OnButtonDetail",
                                       .target = viewer.receiver,
                                       .sound = SoundManager::DECODE})
                            .GetNode();
  // The size given above is before this scale. Without a drop the button spans about -114 to -178,
  // between the plate's lower edge at -108 and the stack at -185. A drop of 64 brings the plate
  // down to -172 and closes that gap. Beside the stack it starts near x 167, clear of buttons 340
  // * b wide while b is below about 0.98.
  viewer.detailButton->scale = Vec3{0.76f};
}

void AddShareWindow(GamePresentViewer& viewer, Node& front) {
  // A squat screen has no room for the line above the buttons.
  const bool withNote = CardDrop() == 0;
  const float height = withNote ? 132 : 98;
  // Rests on the bottom edge of the screen: with a root height of 960 and a height of 132 the
  // centre is at -414 and the lower edge at -480.
  Node& window =
      front.AddChild("Share", {0, (height - engine::Screen::Current().rootHeight) / 2, 0});
  viewer.tubuyaki = window.Add<tween::OutsideTween>(tween::OutsideTween::OUTSIDE_BOTTOM, height);
  viewer.tubuyaki->SetOriginalPos(window.position);
  constexpr int kDepth = 40;
  AddSprite(window, "Plate",
            {.atlas = "UI", .sprite = "dialog", .size = {640, height}, .depth = kDepth})
      .FitCollider();
  if (withNote) {
    ui::AddBody(window, "Note",
                {.text = "連勝をみんなに知らせよう",
                 .at = {0, 36},
                 .depth = kDepth + 1,
                 .fontSize = 22,
                 .color = ui::kPaleGold});
  }
  const auto add = [&](const char* name, const char* message, const char* text,
                       const ui::ButtonLook& look, float x) -> Node& {
    // The y keeps the buttons 50 above the window's lower edge at either height: -16 in the tall
    // window, 1 in the low one. Centres 150 apart leave 4 between buttons 146 wide.
    return ui::AddButton(window, name,
                         {.look = look,
                          .text = text,
                          .at = {x, 50 - height / 2},
                          .size = {146, 64},
                          .depth = kDepth + 1,
                          .message = message,
                          .target = viewer.receiver,
                          .sound = SoundManager::DECODE})
        .GetNode();
  };
  add("ButtonLine", "OnButtonLine", "LINE", ui::kBlueButton, -225);
  add("ButtonTwitter", "OnButtonTwitter", "Twitter", ui::kBlueButton, -75);
  add("ButtonFb", "OnButtonFb", "Facebook", ui::kBlueButton, 75);
  // The one button of this window that the viewer keeps hold of.
  viewer.buttonTubuyakiCancel =
      add("ButtonTubuyakiCancel", "OnButtonTubuyakiCancel", "閉じる", ui::kSubButton, 225);
}

}  // namespace

GamePresentViewer& AddGamePresentViewer(Node& parent, Node& receiver) {
  const int depth = PanelDepthOf(parent) + 1;
  Node& root = toolkit::AddPanel(parent, "Present", depth).GetNode();
  // Two panels above the root, with the capsule's stage in between.
  Node& front = toolkit::AddPanel(root, "Front", depth + kFrontPanel).GetNode();
  auto& viewer = root.Add<GamePresentViewer>();
  // Has to be set before the helpers run, because they dereference it for each touch message.
  viewer.receiver = receiver;
  AddBackdrop(viewer, root);
  AddCapsule(viewer, root, front, depth);
  AddCard(viewer, front);
  AddButtons(viewer, front);
  AddShareWindow(viewer, front);
  viewer.detailDialog =
      AddCollectionDetialDialog(front, -160 + CardDrop(), receiver, "OnButtonDetailBack");
  viewer.nowloding = ui::AddLoadingSign(root);
  viewer.lightSe = {"Sounds/Se/se_capsule_light"};
  viewer.realSe = {"Sounds/Se/se_price_tick"};
  viewer.realEndSe = {"Sounds/Se/se_price_end"};
  return viewer;
}

}  // namespace table
