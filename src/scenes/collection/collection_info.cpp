/*
 * Shows one picture on a strip between its neighbours and takes it through opening, swiping,
 * zooming and closing. Opening copies the tapped tile into the centre, which flies to its rest
 * while the cover fades in; swipes and zooms take effect only once that fade has ended. A swipe
 * ends with the centre taking over the neighbour's picture or, past the group's end, with a
 * picture of another group, for which the routine waits until SetNextPageName is called. The
 * centre's sprite name and pageName together tell which picture is shown, so both must be set
 * before neighbours are looked up.
 */
#include "scenes/collection/collection_info.h"

#include "ads/ad_manager_app.h"
#include "app/sound_manager.h"
#include "base/log.h"
#include "data/collection_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "scenes/collection/collection_controller.h"
#include "scenes/collection/slide.h"
#include "server/kk_asset_bundle_manager.h"

namespace scenes {
namespace {

using data::ServerArtData;
using engine::Node;
using engine::Routine;
using engine::Vec2;
using engine::Vec3;
using table::ArtDataSprite;
using tween::MyTween;

constexpr Vec2 kOpenedSize{550, 420};
// The fade is shorter than the flight, so input comes back after 0.3 s while the picture may still
// be flying until 1 s. Code that moves or rescales the centre has to end the flight first.
constexpr float kFadeTime = 0.3f, kFlightTime = 1, kSlideTime = 0.5f, kPagePollTime = 0.1f;
/// Where a zoomed picture goes within its holder: to the middle of the screen.
constexpr Vec3 kLandscapeZoom{0, -124, 0}, kUprightZoom{0, -168, 0};

using data::Owned;

Vec3 OpenedScale(const ArtDataSprite& tile) {
  return {Vec2{CollectionInfo::CalcSmallRate(tile.ArtSize())}, 1};
}

}  // namespace

float CollectionInfo::CalcSmallRate(Vec2 artScale) {
  return ArtDataSprite::FitRate(artScale, kOpenedSize);
}

void CollectionInfo::Init(CollectionInputManager& relay, const PressAction& onPressAction,
                          const ArtDataSprite::DragAction& onDragAction) {
  inputManager = relay;
  // Taken before anything moves the tile, because each flight ends at this position and EndFlight
  // puts the tile back there.
  centerRest = centerArt->GetNode().position;
  centerArt->SetPressAction(
      [=](ArtDataSprite& tile, bool pressed) { onPressAction(&tile, pressed); });
  centerArt->SetDragAction(onDragAction);
  auto& cover = toolkit::EventListener::Of(fade->GetNode());
  cover.onPress = [=](bool pressed) { onPressAction(nullptr, pressed); };
  cover.onDrag = onDragAction;
  Cover().SetEnabled(false);
  arts->SetActive(false);
  ShowLabels(false);
}

void CollectionInfo::SetActive(ArtDataSprite& artDataSp, std::string groupName, bool loopInGroup) {
  // Done before the check below, so a call while the viewer counts as open turns the cover's
  // touches back on and changes nothing else.
  Cover().SetEnabled(true);
  if (activeFlg) return;
  pageName = std::move(groupName);
  swipeLoopFlg = loopInGroup;
  selectArt = false;
  arts->SetActive(true);
  InputEventSetInitPos(false);
  // The copy has to come first: the flight's final scale is worked out from the centre's picture,
  // and the neighbours and the new mark are found through its sprite name.
  artDataSp.CopySprite(*centerArt);
  FlyIn(artDataSp);
  SetNeighbours();
  ClearNewMark();
  StartRoutine(Open(artDataSp.GetNode()));
}

Routine CollectionInfo::FadeCover(float alpha) {
  const engine::Ref<MyTween> tween = MyTween::Add(fade->GetNode(), kFadeTime).Fade(alpha);
  co_await engine::Until{[tween] { return !tween->IsEnabled(); }};
}

Routine CollectionInfo::Open(engine::Ref<Node> tapped) {
  inputManager->inputExec = false;
  // Hidden during the fade, so that the page does not show the picture a second time beneath its
  // flying copy.
  tapped->SetActive(false);
  fade->color.a = 0;
  co_await FadeCover(1);
  FillLabels();
  tapped->SetActive(true);
  activeFlg = true;
  inputManager->inputExec = true;
}

void CollectionInfo::SetNoneActive() {
  Cover().SetEnabled(false);
  if (activeFlg) StartRoutine(Close());
}

Routine CollectionInfo::Close() {
  EndFlight();
  ShowLabels(false);
  arts->SetActive(false);
  co_await FadeCover(0);
  activeFlg = false;
}

// Starts the centre tile at the tapped tile's world position and picture scale, then runs two
// tweens side by side: the node moves to its rest while the picture set inside it grows to the
// opened size. The hit size is refreshed on each scale update so that touches match what is seen.
void CollectionInfo::FlyIn(const ArtDataSprite& from) {
  Node& tile = centerArt->GetNode();
  tile.SetWorldPosition(from.GetNode().WorldPosition());
  centerArt->artSet->scale = from.artSet->scale;
  centerArt->SetHitSize();
  MyTween::Move(tile, centerRest, kFlightTime).OnFinish += [this] { EndFlight(); };
  MyTween::Add(*centerArt->artSet, kFlightTime).Scale(OpenedScale(*centerArt)).OnUpdate +=
      [this] { centerArt->SetHitSize(); };
}

// The flight outlasts the fade, and must not go on under a zoom or with another picture.
void CollectionInfo::EndFlight() {
  // The tweens are removed before the final values are set, since a running one would overwrite
  // them on its next update.
  MyTween::ClearOn(centerArt->GetNode());
  MyTween::ClearOn(*centerArt->artSet);
  centerArt->GetNode().position = centerRest;
  centerArt->artSet->scale = OpenedScale(*centerArt);
  centerArt->SetHitSize();
}

// A lone picture can still be swiped when the viewer does not loop, because the swipe then leads
// to another group. In a loop it has nowhere to go.
bool CollectionInfo::CanSwipe() const {
  const bool alone = !leftArt->GetNode().IsActive() && !rightArt->GetNode().IsActive();
  return activeFlg && !selectArt && !(swipeLoopFlg && alone);
}

void CollectionInfo::ArtDrag(Vec2 deltaMove) {
  if (CanSwipe()) PlaceAt(*arts, arts->position.x + deltaMove.x);
}

void CollectionInfo::InputEventSetInitPos(bool tweenFlg) {
  if (tweenFlg) {
    SlideTo(*arts, 0, kSlideTime);
  } else {
    PlaceAt(*arts, 0);
  }
}

void CollectionInfo::InputEventMoveRelease(int moveVec, Action onFinish, PageAction nextPage) {
  if (CanSwipe()) {
    StartRoutine(Swipe(moveVec, std::move(onFinish), std::move(nextPage)));
  } else {
    // A refused swipe still reports its end, at once, and the strip slides back from wherever the
    // drag left it.
    onFinish();
    InputEventSetInitPos(true);
  }
}

Routine CollectionInfo::Swipe(int moveVec, Action onFinish, PageAction nextPage) {
  // A hidden neighbour marks the group's end, but its position still gives the distance to slide.
  // With the right tile at x = 600, for example, the strip moves to -600, which brings that tile's
  // place to the middle.
  const engine::Ref<ArtDataSprite> arriving = moveVec > 0 ? rightArt : leftArt;
  const bool leavesGroup = !arriving->GetNode().IsActive();
  nowloading->SetActive(leavesGroup);
  co_await SlideTo(*arts, -arriving->GetNode().position.x, kSlideTime);
  // A swipe begun right after the fade can finish at about 0.3 + 0.5 = 0.8 s, before the flight
  // does. The scale tween would then resize the picture that has just arrived.
  EndFlight();
  if (leavesGroup) {
    co_await NextPageMove(moveVec, nextPage);
  } else {
    app::SoundManager::instance().PlaySE(scrollSe);
    // The centre takes over the arriving picture and the strip jumps back to 0 without a pause
    // between, so the same picture stays in the middle and both side tiles are ready for the next
    // swipe.
    arriving->CopySpriteDataAndSize(*centerArt);
    SetNeighbours();
    InputEventSetInitPos(false);
  }
  centerArt->SetHitSize();
  FillLabels();
  ClearNewMark();
  onFinish();
}

Routine CollectionInfo::NextPageMove(int moveVec, PageAction nextPage) {
  // Raised before the call, so that a SetNextPageName made from within nextPage is not lost and
  // the loop below can end.
  nextPageFlg = true;
  nextPage(moveVec);
  while (nextPageFlg) co_await engine::Seconds{kPagePollTime};
  nowloading->SetActive(false);
  // The new picture comes in from the other side.
  PlaceAt(*arts, -arts->position.x);
  // Going forward enters the new group at its first owned picture, going back at its last. If the
  // group has none, the centre keeps its old picture.
  if (const ArtList owned = OwnedArts(); !owned.empty()) {
    SetArt(*centerArt, moveVec > 0 ? *owned.front() : *owned.back());
  }
  SetNeighbours();
  app::SoundManager::instance().PlaySE(scrollSe);
  co_await SlideTo(*arts, 0, kSlideTime);
}

// Answers the wait in NextPageMove; from here on the owned list and the atlas are those of the new
// group.
void CollectionInfo::SetNextPageName(std::string groupName) {
  pageName = std::move(groupName);
  nextPageFlg = false;
}

void CollectionInfo::ArtSelect(ArtDataSprite& artDataSp, Action onFinish) {
  base::LogDebug("ArtSelect activeFlg:{} selectArt:{}", activeFlg, selectArt);
  if (!activeFlg) return onFinish();
  selectArt = !selectArt;
  if (!selectArt) {
    // The labels and the banner return only when the zoom-out reports its end, whereas zooming in
    // hides them before it starts.
    return artDataSp.ZoomOut([this, onFinish] {
      ShowLabels(true);
      ads::AdManagerApp::instance().SetVisibleBunner(true);
      onFinish();
    });
  }
  // The zoom has to start from the resting place and opened scale, not from a point in mid-flight.
  EndFlight();
  ShowLabels(false);
  ads::AdManagerApp::instance().SetVisibleBunner(false);
  ads::AdManagerApp::instance().SetVisibleBunnerCorvane(false);
  artDataSp.ZoomIn(artDataSp.IsLandscape() ? kLandscapeZoom : kUprightZoom, fade->Box().Size(),
                   std::move(onFinish));
}

void CollectionInfo::OpenDetailDialog() {
  const data::ArtPtr art = CenterArtData();
  base::LogDebug("ArtData {}", art ? "Not Null" : "Null");
  ShowDetailDialog(true);
  if (art) detailDialog->SetData(*art);
  detailDialog->ResetPosition();
}

void CollectionInfo::ShowDetailDialog(bool shown) {
  // The picture and the cover stop taking touches while the dialog is up, and the two buttons stay
  // visible but cannot be clicked.
  centerArt->collider->SetEnabled(!shown);
  detailButton->SetClickable(!shown);
  backButton->SetClickable(!shown);
  Cover().SetEnabled(!shown);
  kakaku->SetActive(!shown);
  getNum->SetActive(!shown);
  detailDialog->GetNode().SetActive(shown);
}

data::ArtPtr CollectionInfo::CenterArtData() const {
  const std::string_view prefix = ServerArtData::ART_ITEM_PREFIX;
  // The sprite name is the item prefix followed by the art id. The prefix is cut off by length
  // alone, so the centre must hold a sprite named that way.
  return ServerArtData::instance().GetArtData(centerArt->art->SpriteName().substr(prefix.size()));
}

CollectionInfo::ArtList CollectionInfo::OwnedArts() const {
  return ServerArtData::instance().GetHasArtDataList(pageName);
}

void CollectionInfo::SetArt(ArtDataSprite& tile, const data::ArtData& art) {
  const data::ArtGroupPtr group = ServerArtData::instance().GetArtGroupDataFromGroupName(pageName);
  tile.SetArtSprite(server::KkAssetBundleManager::LoadUIAtlas(pageName), group->artRank,
                    ServerArtData::ART_ITEM_PREFIX + art.artId, 1);
  // Set after the sprite, because the scale is computed from the size of the picture that the tile
  // now holds.
  tile.artSet->scale = OpenedScale(tile);
}

void CollectionInfo::SetNeighbours() {
  ArtList owned = OwnedArts();
  // When the picture is not found, this equals the list's size. Emptying the list makes both calls
  // below hide their tiles.
  const int center = static_cast<int>(std::ranges::find(owned, CenterArtData()) - owned.begin());
  // A single picture is not its own neighbour, and one that is not listed has none.
  if (owned.size() == 1 || center == std::ssize(owned)) owned.clear();
  SetLeftArt(owned, center);
  SetRightArt(owned, center);
}

int CollectionInfo::SetLeftArt(const ArtList& hasArtDataList, int centerIndex) {
  return SetNeighbour(*leftArt, hasArtDataList, centerIndex - 1);
}

int CollectionInfo::SetRightArt(const ArtList& hasArtDataList, int centerIndex) {
  return SetNeighbour(*rightArt, hasArtDataList, centerIndex + 1);
}

// With three pictures in a loop, index -1 becomes (-1 + 3) % 3 = 2 and index 3 becomes 0. Without
// the loop both are out of range, so the tile is hidden, which Swipe reads as the group's end. Two
// looping pictures show the same one on both sides.
int CollectionInfo::SetNeighbour(ArtDataSprite& tile, const ArtList& list, int index) {
  const int count = static_cast<int>(list.size());
  if (swipeLoopFlg && count > 0) index = (index + count) % count;
  if (index < 0 || index >= count) {
    tile.GetNode().SetActive(false);
    return -1;
  }
  SetArt(tile, *list[index]);
  return index;
}

void CollectionInfo::FillLabels() {
  const data::ArtPtr known = CenterArtData();
  // A picture missing from the catalogue gets default values; its empty commentary also keeps the
  // detail button hidden.
  const data::ArtData art = known ? *known : data::ArtData{};
  detailFlg = !art.detail.empty();
  kakakuLabel->text = CollectionController::ChangePraiceValue(std::to_string(art.price));
  artTitleLabel->text = art.artTitle;
  artCreaterName->text = "作者 " + art.artistName;
  artCreatYearLabel->text = "制作年 " + art.createYear;
  getNumLabel->text = std::to_string(Owned().GetHasDataNum(art.artId));
  ShowLabels(true);
}

void CollectionInfo::ShowLabels(bool shown) {
  for (Node* node : {&backButton->GetNode(), kakaku.Get(), getNum.Get(), &artTitleLabel->GetNode(),
                     &artCreaterName->GetNode(), &artCreatYearLabel->GetNode()}) {
    node->SetActive(shown);
  }
  // Relies on detailFlg, so FillLabels sets that before it shows the labels.
  detailButton->GetNode().SetActive(shown && detailFlg);
}

void CollectionInfo::ClearNewMark() {
  if (const data::ArtPtr art = CenterArtData()) Owned().RemoveNewList(art->artId);
}

}  // namespace scenes
