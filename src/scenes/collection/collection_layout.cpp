/*
 * Builds the node tree of the collection scene and hands its parts to CollectionController and
 * CollectionInfo through their fields. BuildCollectionScene makes the receiver node first, since
 * the buttons need it as the target of their messages. The gallery gets two tabs per prize rank,
 * one for each collection type, with an empty page per catalogue group; tiles come later, through
 * the templates stored in the controller. The viewer is a separate tree with its own layer and
 * camera.
 */
#include "scenes/collection/collection_layout.h"

#include "app/back_key.h"
#include "data/server_art_data.h"
#include "scenes/collection/collection_controller.h"
#include "ui/loading_object.h"
#include "ui/my_grid.h"
#include "ui/theme.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
using table::ArtDataSprite;
using toolkit::AddSprite;
using toolkit::Pivot;
using toolkit::Sprite;

constexpr char kAtlas[] = "Collection";
constexpr Vec2 kRoomSize{640, 1136};
constexpr int kRoomPanel = 1, kDoorPanel = 2, kViewerPanel = 3;
// Tiles leave three levels free below them, for the crest at 3, the shadow at 2 and the viewer's
// lamp at 1, so these still lie above the cloth at 0.
constexpr int kClothDepth = 0, kTileDepth = 4, kNamePlateDepth = 7, kSealDepth = 15;

/// Clear of the loading sign in the corner.
constexpr Vec2 kFootButtonSize{212, 84};
constexpr Vec2 kLeftFoot{-116, -514}, kRightFoot{116, -514};
constexpr float kPagerY = -358;

/// Two rows of three prints fill a page at this scale.
constexpr float kTileScale = 0.465f;
constexpr Vec2 kPlateSize{152, 28};
constexpr float kPictureY = 173;

/// Keeps the shadow on its node as large as the frame that throws it.
class FrameShadow final : public engine::Component {
 public:
  explicit FrameShadow(Sprite& frame) : frame(frame) {}

  // The size is copied again after each step, so a later change of the frame reaches the shadow
  // too. A frame of 300 by 400 gets a shadow of 356 by 456.
  void AfterStep() override {
    constexpr int kBlur = 56;
    GetNode().Get<Sprite>()->SetSize(frame->width + kBlur, frame->height + kBlur);
  }

 private:
  void WhenStarted() override { AfterStep(); }

  engine::Ref<Sprite> frame;
};

/// A tile that hangs on the wall. Where its picture is missing, a crest shows in the frame.
ArtDataSprite& AddHungTile(Node& parent, std::string_view name, Vec2 at) {
  ArtDataSprite& tile = table::AddArtDataSprite(parent, name, at, kTileDepth);
  Node& frame = tile.frame->GetNode();
  // Shadow and crest are children of the frame, not of the tile, so they follow the frame's own
  // position and scale.
  AddSprite(frame, "Shadow",
            {.atlas = "UI", .sprite = "shadow", .at = {0, -10}, .depth = kTileDepth - 2})
      .GetNode()
      .Add<FrameShadow>(*tile.frame);
  AddSprite(frame, "Vacant", {.atlas = kAtlas, .sprite = "vacant", .depth = kTileDepth - 1});
  return tile;
}

// Needs a tile that already has its picture, because plate and badge are measured from picture and
// frame. CreateTile therefore has to call SetArtSprite first.
table::ArtInfoSprite& AddNamePlate(ArtDataSprite& tile, std::string_view title) {
  table::ArtInfoSprite& plate =
      table::AddArtInfoSprite(tile.GetNode(), "NamePlate", {}, kNamePlateDepth);
  // The badge offset is measured from the plate. CreateTile hangs the plate 25 below the picture's
  // lower edge, so the upper edge is at picture height + 25 and the badge, at + 33, sits 8 above
  // it. A change to that drop moves the badge as well.
  const Vec2 picture = tile.GetArtSetScale();
  // The frame's width is first scaled into the tile's units. At scale 0.465 a frame 280 wide gives
  // a plate of about 130; one 400 wide would give 186 and is held at 152.
  const float width = std::min(kPlateSize.x, tile.frame->width * tile.artSet->scale.x);
  plate.plateSprite->SetSize(width, kPlateSize.y);
  ui::AddBody(plate.GetNode(), "Title",
              {.text = title, .size = {width - 24, 20}, .fontSize = 20, .color = ui::kLacquer})
      .font = engine::Font::GothicBold;
  // The badge is pinned to the frame's upper left corner.
  plate.newSprite->GetNode().position = {24 - picture.x / 2, picture.y + 33, 0};
  return plate;
}

// The node's name is the key to the group: CollectionPage::GroupName reads it back for catalogue
// lookups, so it must stay exactly as the catalogue has it.
void AddPage(Node& pages, const data::ArtGroupData& group) {
  Node& node = pages.AddChild(group.groupName);
  auto& page = node.Add<CollectionPage>();
  page.index = group.viewOrder;
  // A larger group gets more and smaller rows, each half as many prints again as there are rows.
  int rows = 2;
  while (rows * (rows * 3 / 2) < group.groupMax) ++rows;
  // The integer division gives room for 6, 12, 24 and 35 prints in 2, 3, 4 and 5 rows. A group of
  // 10 does not fit in 6 places, so it gets 3 rows, a shrink of 2/3 and a tile scale of 0.31; a
  // group of up to 6 keeps the full 0.465.
  const float shrink = 2.f / rows;
  page.artSetScale = kTileScale * shrink;

  page.seriesName =
      ui::AddHeading(node, "Series", {.at = {0, 256}, .size = {400, 38}, .fontSize = 38});
  Node& series = page.seriesName->GetNode();
  AddSprite(series, "Rule",
            {.atlas = "UI",
             .sprite = "rule_crest",
             .at = {0, -36},
             .size = {360, 15},
             .depth = ui::kTextDepth});
  // Stays off until CreatePage finds a series name for the group. The rule is a child and is
  // hidden with it.
  series.SetActive(false);

  auto& grid = node.AddChild("Grid", {0, -62, 0}).Add<ui::MyGridManager>();
  grid.width = kRoomSize.x;
  grid.height = 492;
  grid.minWidthMargin = 4;
  // The margin shrinks with the tiles, but a plate reaches 25 + 14 = 39 below its picture whatever
  // the scale, so it stops at 40. Three rows give about 41; four would give 31 and get 40.
  grid.minHeightMargin = std::max(62 * shrink, 40.f);
}

CollectionTabPage& AddTab(Node& room, Node& receiver, data::CollectionType type,
                          data::ArtRank rank) {
  const char* collection = type == data::CollectionType::CHAIN ? "Chain" : "Normal";
  // The rank is an index into the string, so the ranks must be 0, 1 and 2 for S, A and B. Rank 1
  // of the chain collection gives "ChainA".
  Node& node = room.AddChild(std::string(collection) + "SAB" [rank], {}, false);
  auto& tab = node.Add<CollectionTabPage>();
  tab.scrollSe = {"Sounds/Se/se_page"};
  tab.pages = node.AddChild("Pages");
  // Each listed group gets a page, locked or not; CollectionTabPage::Show leaves out the locked
  // ones each time the tab is opened.
  for (const auto& group : data::ServerArtData::instance().GetArtGroupDataList(type, rank)) {
    AddPage(*tab.pages, *group);
  }

  tab.pageIconManager = node.AddChild("Dots", {0, kPagerY, 0}).Add<PageIconManager>();
  // The tabs send the same two messages to the same receiver, so a message does not tell which tab
  // it came from.
  tab.pageIconManager->buttonLeft =
      ui::AddButton(node, "PageLeft",
                    {.look = {kAtlas, "arrow_left", "arrow_left_push"},
                     .at = {-268, kPagerY},
                     .message = "OnButtonPageLeft",
                     .target = receiver})
          .GetNode();
  tab.pageIconManager->buttonRight =
      ui::AddButton(node, "PageRight",
                    {.look = {kAtlas, "arrow_right", "arrow_right_push"},
                     .at = {268, kPagerY},
                     .message = "OnButtonPageRight",
                     .target = receiver})
          .GetNode();
  return tab;
}

toolkit::ImageButton& AddTabButton(Node& room, Node& receiver, data::ArtRank rank) {
  constexpr const char* kCaptions[] = {"txt_tab_s", "txt_tab_a", "txt_tab_b"};
  const std::string name = std::string("Rank") + "SAB"[rank];
  // The tab in view is the locked one, so it has the lit look, and a caption that does not grey.
  toolkit::ImageButton& button = ui::AddButton(room, name,
                                               {.look = {kAtlas, "tab", "tab_push", "tab_on"},
                                                .at = {(rank - 1) * 202, 344},
                                                .message = "OnButton" + name,
                                                .target = receiver});
  button.GetNode().Get<toolkit::PressOffset>()->offset = {};
  AddSprite(button.GetNode(), "Msg",
            {.atlas = kAtlas, .sprite = kCaptions[rank], .depth = ui::kButtonDepth + 1});
  return button;
}

// The name serves both the node and the message: "SceneBack" sends "OnButtonSceneBack", so
// renaming a button changes what the receiver must listen for. Size, message and target in the
// options are overwritten.
toolkit::ImageButton& AddFootButton(Node& parent, std::string_view name, Node& receiver,
                                    ui::ButtonOptions options) {
  const std::string message = "OnButton" + std::string(name);
  options.size = kFootButtonSize;
  options.message = message;
  options.target = receiver;
  return ui::AddButton(parent, name, options);
}

void AddFoot(Node& room, Node& receiver, CollectionController& scene) {
  constexpr float kY = -441;
  AddSprite(room, "TotalCaption",
            {.atlas = kAtlas,
             .sprite = "txt_total_value",
             .at = {-298, kY},
             .depth = ui::kTextDepth,
             .pivot = Pivot::Left});
  scene.sousisanLabel = ui::AddHeading(room, "Total",
                                       {.at = {-208, kY},
                                        .size = {370, 30},
                                        .pivot = Pivot::Left,
                                        .fontSize = 30,
                                        .color = ui::kPaper});
  scene.numLabel = ui::AddHeading(
      room, "Count", {.at = {294, kY}, .pivot = Pivot::Right, .fontSize = 30, .color = ui::kPaper});

  AddFootButton(room, "SceneBack", receiver, {.caption = "txt_modoru", .at = kLeftFoot});
  // This button and the next lie on the same spot. The controller gets both nodes, so that one can
  // be shown in place of the other.
  scene.chainCollectionButton = AddFootButton(room, "ChainCollection", receiver,
                                              {.look = ui::kBlueButton,
                                               .caption = "txt_chain",
                                               .captionAtlas = kAtlas,
                                               .at = kRightFoot})
                                    .GetNode();
  scene.normalCollectionButton = AddFootButton(room, "NormalCollection", receiver,
                                               {.look = ui::kMainButton,
                                                .caption = "txt_normal",
                                                .captionAtlas = kAtlas,
                                                .at = kRightFoot})
                                     .GetNode();
}

/// A column as wide as the doors, made smaller where the screen is too low for it.
Node& AddRoom(Node& parent, std::string_view name, int panelDepth) {
  Node& room = toolkit::AddPanel(parent, name, panelDepth, {}, kRoomSize).GetNode();
  // Scales the whole column, so its contents are laid out in units of 640 by 1136. A view 960 high
  // gives about 0.845 and a column about 541 wide.
  room.scale *= ui::UIMyAnchor::GetViewHeight() / kRoomSize.y;
  return room;
}

void AddGallery(Node& room, Node& receiver, CollectionController& scene) {
  scene.titleSp =
      AddSprite(room, "Heading",
                {.atlas = kAtlas, .sprite = "item_title", .at = {0, 424}, .depth = ui::kTextDepth});
  scene.bgCenterSp =
      AddSprite(room, "Cloth",
                {.atlas = kAtlas, .sprite = "collection_bg", .at = {0, -52}, .depth = kClothDepth});
  scene.bgCenterSp->FitCollider();
  scene.competeSp = AddSprite(room, "Complete",
                              {.atlas = kAtlas,
                               .sprite = "complete",
                               .at = {256, 248},
                               .size = {88, 88},
                               .depth = kSealDepth})
                        .GetNode();
  for (const data::ArtRank rank : data::kPrizeRanks) {
    scene.tabButtons[rank] = AddTabButton(room, receiver, rank);
    scene.tabPages[rank] = AddTab(room, receiver, data::CollectionType::NORMAL, rank);
    scene.tabChainPages[rank] = AddTab(room, receiver, data::CollectionType::CHAIN, rank);
  }
  // Called when a page comes into view. The tiles start at the grid's origin and lie on top of
  // each other until the grid is repositioned.
  scene.tileTemplate = [](Node& grid, std::string_view name) -> ArtDataSprite& {
    return AddHungTile(grid, name, {});
  };
  scene.plateTemplate = AddNamePlate;
  AddFoot(room, receiver, scene);

  Node& doors = toolkit::AddPanel(room, "Doors", kDoorPanel).GetNode();
  // Taking the controller's own constant keeps layout and controller agreed on where the doors
  // begin.
  constexpr float kOpen = CollectionController::WINDOW_INIT_POS_X;
  scene.windowLeft =
      AddSprite(doors, "Left", {.atlas = kAtlas, .sprite = "door_left", .at = {-kOpen, 0}})
          .GetNode();
  scene.windowRight =
      AddSprite(doors, "Right", {.atlas = kAtlas, .sprite = "door_right", .at = {kOpen, 0}})
          .GetNode();
}

/// A row with a caption on the left; its value, on the right, is the label returned.
toolkit::Label& AddFigure(Node& parent, std::string_view name, std::string_view caption, float y) {
  Node& row = AddSprite(parent, name,
                        {.atlas = "UI",
                         .sprite = "panel",
                         .at = {0, y},
                         .size = {444, 60},
                         .depth = ui::kPlateDepth})
                  .GetNode();
  AddSprite(row, "Caption",
            {.atlas = kAtlas,
             .sprite = caption,
             .at = {-200, 0},
             .depth = ui::kTextDepth,
             .pivot = Pivot::Left});
  return ui::AddHeading(row, "Value", {.at = {196, 0}, .size = {300, 34}, .pivot = Pivot::Right});
}

void AddParticulars(Node& room, CollectionInfo& viewer) {
  viewer.artTitleLabel =
      ui::AddHeading(room, "Title", {.at = {0, -120}, .size = {560, 64}, .fontSize = 48});
  AddSprite(viewer.artTitleLabel->GetNode(), "Rule",
            {.atlas = "UI", .sprite = "rule_crest", .at = {0, -48}, .depth = ui::kTextDepth});
  viewer.artCreaterName = ui::AddHeading(room, "Artist",
                                         {.at = {-218, -208},
                                          .size = {220, 27},
                                          .pivot = Pivot::Left,
                                          .fontSize = 27,
                                          .color = ui::kPaper});
  viewer.artCreatYearLabel = ui::AddHeading(room, "Year",
                                            {.at = {218, -208},
                                             .size = {200, 27},
                                             .pivot = Pivot::Right,
                                             .fontSize = 27,
                                             .color = ui::kPaper});
  viewer.kakakuLabel = AddFigure(room, "Price", "txt_price", -274);
  // The row is reached as the parent of its value label, so AddFigure must keep the label a direct
  // child of the row.
  viewer.kakaku = viewer.kakakuLabel->GetNode().Parent();
  viewer.getNumLabel = AddFigure(room, "Owned", "txt_owned", -342);
  viewer.getNum = viewer.getNumLabel->GetNode().Parent();
}

CollectionInfo& AddViewer(Node& node, Node& receiver, const Sprite& wall) {
  auto& viewer = node.Add<CollectionInfo>();
  viewer.scrollSe = {"Sounds/Se/se_swipe"};
  // The cover does not hang under the wall's scaled node, so the scale is multiplied into its
  // size: a wall 1000 wide at scale 1.2 needs a cover of 1200. Only the x scale is used, which
  // takes the wall to be scaled evenly.
  viewer.fade = AddSprite(node, "Cover",
                          {.atlas = "Backgrounds",
                           .sprite = "wall",
                           .size = wall.Box().Size() * wall.GetNode().scale.x,
                           .color = engine::kWhite.WithAlpha(0)});
  viewer.fade->FitCollider();
  viewer.nowloading = ui::AddLoadingSign(node);

  Node& room = AddRoom(node, "Room", kViewerPanel);
  viewer.arts = room.AddChild("Strip");
  const auto addTile = [&viewer](std::string_view name, float x) -> ArtDataSprite& {
    ArtDataSprite& tile = AddHungTile(*viewer.arts, name, {x, kPictureY});
    AddSprite(tile.frame->GetNode(), "Lamp",
              {.atlas = "UI",
               .sprite = "glow",
               .size = {460, 760},
               .depth = kTileDepth - 3,
               .color = ui::kGold.WithAlpha(0.4f)});
    return tile;
  };
  // The neighbours hang one room width to either side: with the strip at -640 the next picture
  // stands in the middle, and at 640 the previous one.
  viewer.leftArt = addTile("Previous", -kRoomSize.x);
  viewer.centerArt = addTile("Picture", 0);
  viewer.rightArt = addTile("Next", kRoomSize.x);
  viewer.leftArt->collider->SetEnabled(false);
  viewer.rightArt->collider->SetEnabled(false);

  AddParticulars(room, viewer);
  // Above the scene's own buttons, so that a double tap does not go on to press one of those.
  constexpr float kButtonsY = -428;
  // The scene's buttons reach up to -514 + 42 = -472 and these reach down to -428 - 42 = -470, so
  // the two rows do not overlap.
  viewer.backButton = AddFootButton(room, "InfoBack", receiver,
                                    {.caption = "txt_close", .at = {kLeftFoot.x, kButtonsY}});
  viewer.detailButton = AddFootButton(
      room, "Detail", receiver,
      {.look = ui::kMainButton, .caption = "txt_commentary", .at = {kRightFoot.x, kButtonsY}});
  // Without a heading it fits under the picture.
  viewer.detailDialog =
      table::AddCollectionDetialDialog(room, -316, receiver, "OnButtonDetailBack", "");
  return viewer;
}

}  // namespace

void BuildCollectionScene(Node& root) {
  const ui::SceneFrame frame = ui::AddSceneFrame(root, {.background = "wall"});
  Node& receiver = root.AddChild("CollectionController");
  receiver.Add<app::BackKey>();
  auto& scene = receiver.Add<CollectionController>();
  scene.bgm = {"Sounds/Bgm/bgm_collection"};
  scene.decideSe = {"Sounds/Se/se_decide01"};
  scene.cancelSe = {"Sounds/Se/se_cancel02"};
  scene.fusumaSe = {"Sounds/Se/se_fusuma"};
  scene.nowloding = ui::AddLoadingSign(root);
  AddGallery(AddRoom(frame.main, "Room", kRoomPanel), receiver, scene);

  Node& viewer = root.AddChild("Viewer");
  // The layer must be set before the camera is added, because its value is passed to the camera.
  viewer.layer = engine::Layer::Viewer;
  scene.cameras[CollectionInputManager::ART_INFO] = viewer.Add<engine::Camera>(viewer.layer, 1);
  scene.collectionInfo = AddViewer(viewer, receiver, frame.background);
}

}  // namespace scenes
