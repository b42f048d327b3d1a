/*
 * Controls the collection scene: tabs of picture tiles by rank and by type, a viewer for one
 * picture, and sliding doors that hide a change of tab. Touches on tiles and viewer are passed to
 * the input manager, and the OnInputEvent methods carry out the resulting actions. Its `inputExec`
 * flag is the shared lock, cleared while something moves or the details are open and set again at
 * the end. Its `state` tells whether the tiles or the viewer are in use. `currentRank` and
 * `currentCollectionType` together select the tab that Tab() returns.
 */
#include "scenes/collection/collection_controller.h"

#include "ads/ad_manager_app.h"
#include "app/sound_manager.h"
#include "app/transition_controller.h"
#include "base/log.h"
#include "data/collection_data.h"
#include "data/flash_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "tween/my_tween.h"

namespace scenes {
namespace {

using data::CollectionType;
using engine::Routine;
using engine::Vec2;
using table::ArtDataSprite;
using tween::MyTween;

constexpr float kMusicFadeTime = 0.75f;
/// Shut doors overlap by a hair, so that no light shows between them.
constexpr float kDoorOverlap = 0.5f;
/// The doors start slowly, and are heard only when they gather speed.
constexpr float kOpeningSoundDelay = 0.9f;

app::SoundManager& Sound() { return app::SoundManager::instance(); }
using data::Owned;

}  // namespace

void CollectionController::WhenCreated() {
  // Created here because WhenStarted hands it on to the viewer and the tabs.
  inputManager = GetNode().Add<CollectionInputManager>();
  inputManager->Init(*this, cameras);
  Receive("OnBackKey", &CollectionController::OnBackKey);
}

void CollectionController::WhenStarted() {
  // A touch in the present's last moments can bring it back, and here it would cover the way out.
  ads::AdManagerApp::instance().SetVisibleBunnerCorvane(false);
  Sound().PlayBGM(bgm, kMusicFadeTime);
  InitTouches();
  // Has to come after the tabs are initialised and before ShowTab and MarkTabButton, since it may
  // change the rank and type they use.
  GoToPresentedPicture();
  sousisanLabel->text = ChangePraiceValue(std::to_string(Owned().GetTotalPrice()));
  ShowTab();
  MarkTabButton(currentRank);
}

void CollectionController::InitTouches() {
  collectionInfo->Init(*inputManager, std::bind_front(&CollectionController::OnPressArtInfo, this),
                       std::bind_front(&CollectionController::OnDragArtInfo, this));
  // One bundle for the tabs of both types, so that they share the templates, the loading sign and
  // the callbacks.
  const CollectionTabPage::Shared shared{
      .inputManager = inputManager,
      .nowloding = nowloding,
      .completeSp = competeSp,
      .tileTemplate = tileTemplate,
      .plateTemplate = plateTemplate,
      .onPressAction = [this](ArtDataSprite& tile,
                              bool pressed) { OnPressSelectArt(&tile, pressed); },
      .onDragAction = std::bind_front(&CollectionController::OnDragSelectArt, this)};
  for (const auto& tab : tabPages) tab->Init(shared);
  for (const auto& tab : tabChainPages) tab->Init(shared);

  // The background takes part in the same gestures as the tiles. A release on it reports a null
  // picture, and dragging it moves the page as well.
  auto& cloth = toolkit::EventListener::Of(bgCenterSp->GetNode());
  cloth.onPress = [this](bool pressed) { OnPressSelectArt(nullptr, pressed); };
  cloth.onDrag = shared.onDragAction;
}

// The entry stays: the table shows the same present again when the player goes back.
void CollectionController::GoToPresentedPicture() {
  const data::ArtPtr art = data::KkFlashData::instance()
                               .GetKeyValue<data::ArtPtr>(data::KkFlashData::COLLECTION_2_PRESENT)
                               .value_or(nullptr);
  // A missing entry, a null picture and an unknown group all end as null here, and the scene then
  // opens on its default tab. So does a rank beyond the last tab.
  const auto group = art ? data::ServerArtData::instance().GetArtGroupData(art->artId) : nullptr;
  if (!group || group->artRank >= std::ssize(tabPages)) return;
  currentRank = group->artRank;
  currentCollectionType = group->collectionType;
  // Must follow the two assignments above, because Tab() uses them to find the tab that gets the
  // page name.
  Tab().currentPageName = group->groupName;
}

// The type picks the list and the rank is the index into it, so `currentRank` must be valid for
// both lists.
CollectionTabPage& CollectionController::Tab() const {
  return *(currentCollectionType == CollectionType::CHAIN ? tabChainPages : tabPages)[currentRank];
}

void CollectionController::ShowTab() {
  Tab().View(true);
  const auto rank = static_cast<data::ArtRank>(currentRank);
  // Shows owned pictures against the total for this rank and type, for example "12/40".
  numLabel->text = fmt::format("{}/{}", Owned().GetHasRankTypeNum(rank, currentCollectionType),
                               data::ServerArtData::instance().GetTargetRabkActiveArtDataTotalNum(
                                   currentCollectionType, rank));

  const bool chain = currentCollectionType == CollectionType::CHAIN;
  titleSp->SetSpriteName(chain ? "item_title_rensyo" : "item_title");
  // Follows each change of sprite so that the title takes the new sprite's own size.
  titleSp->MakePixelPerfect();
  bgCenterSp->SetSpriteName(chain ? "collection_bg_blue" : "collection_bg");
  // Only the button that leads to the other type is offered.
  normalCollectionButton->SetActive(chain);
  chainCollectionButton->SetActive(!chain);
}

void CollectionController::MarkTabButton(int rank) {
  for (int i = 0; i < std::ssize(tabButtons); ++i) {
    // The open tab's button is switched off, so it cannot be pressed again.
    tabButtons[i]->SetClickable(i != rank);
    tabButtons[i]->SetEnabled(i != rank);
  }
}

// Undoes the innermost thing first: details, then zoom, then the viewer, then the scene itself.
void CollectionController::OnBackKey() {
  // A gesture must end in the state in which it began.
  if (engine::Input::Current().IsFingerDown()) return;
  // Has to come before the `inputExec` check: the flag is false while the details are open, so in
  // the other order the back key could not close them.
  if (collectionInfo->IsDetailShown()) return OnInputEventDetailBack();
  if (!inputManager->inputExec) return;
  if (inputManager->state == CollectionInputManager::ART_SELECT) return OnInputEventSceneBack();
  // Treated like a touch on the centre picture, which leaves the zoom.
  if (collectionInfo->IsZoomed()) return OnInputEventArtInfoArtRelease(*collectionInfo->centerArt);
  OnInputEventInfoBack();
}

void CollectionController::OnInputEventSceneBack() {
  Sound().PlaySE(cancelSe, 1, 0, false);
  app::TransitionController::LoadLevel(app::TransitionController::prevScene());
}

void CollectionController::TurnPage(int moveVec) {
  if (!inputManager->inputExec) return;
  Sound().PlaySE(decideSe);
  inputManager->inputExec = false;
  Tab().MovePage(moveVec, false);
}

void CollectionController::OnInputEventRank(int rank, bool checkFlg) {
  // With `checkFlg` set, a press for the open rank is ignored; without it the same rank can be
  // loaded again. A held lock or a visible loading sign blocks both.
  if ((checkFlg && rank == currentRank) || !inputManager->inputExec || nowloding->IsActive())
    return;
  inputManager->inputExec = false;
  // Marks the new button at once, while `currentRank` still names the old tab.
  MarkTabButton(rank);
  Sound().PlaySE(decideSe);
  StartRoutine(ChangeRankTab(rank));
}

void CollectionController::OnInputEventChangeCollectionType(CollectionType collectionType) {
  inputManager->inputExec = false;
  Sound().PlaySE(decideSe);
  StartRoutine(ChangeCollectionType(collectionType));
}

// Shuts the doors, swaps the tabs out of sight and opens the doors again. Callers clear
// `inputExec` beforehand, and it is set again only when the doors have stopped.
Routine CollectionController::SwitchBehindDoors(CollectionType collectionType, int rank) {
  Sound().PlaySE(fusumaSe);
  MoveDoors(WINDOW_MOVE_VALUE - kDoorOverlap, 0, MyTween::EaseExpoOut);
  co_await engine::Seconds{WINDOW_ANIMATION_TIME};

  // The old tab must be hidden before rank and type change, because Tab() returns the new one from
  // then on.
  Tab().View(false);
  // The tiles let go of their atlas only at the end of the step.
  co_await engine::NextFrame{};
  engine::UnloadUnusedAssets();
  currentCollectionType = collectionType;
  currentRank = rank;
  ShowTab();

  // The opening is delayed by one animation time, so the doors stay shut for a moment over the new
  // tab.
  MoveDoors(WINDOW_INIT_POS_X, WINDOW_ANIMATION_TIME, MyTween::EaseExpoIn);
  Sound().PlaySE(fusumaSe, 1, kOpeningSoundDelay);
  // Covers the delay and the movement, each one animation time long.
  co_await engine::Seconds{2 * WINDOW_ANIMATION_TIME};
  inputManager->inputExec = true;
}

// `x` is the distance of each door from the middle: 10 sends the left one to -10 and the right one
// to 10. Both take their y and z from the left door, which keeps them level.
void CollectionController::MoveDoors(float x, float delay, tween::Easing easing) {
  const engine::Vec3 left = windowLeft->position;
  MyTween::Add(*windowLeft, WINDOW_ANIMATION_TIME, delay).Move({-x, left.y, left.z}, easing);
  MyTween::Add(*windowRight, WINDOW_ANIMATION_TIME, delay).Move({x, left.y, left.z}, easing);
}

void CollectionController::OnInputEventArtSelectDrag(Vec2 deltaMove) {
  Tab().InputEventDragSelect(deltaMove);
}

void CollectionController::OnInputEventArtSelectMoveRelease(int moveVec) {
  base::LogDebug("OnInputEventArtSelectMoveRelease");
  // With a single page there is nowhere to turn to, so the swipe is handled like a release beside
  // the pictures.
  if (Tab().GetPageCnt() > 1) {
    Tab().InputEventMoveRelease(moveVec);
  } else {
    OnInputEventArtSelectOtherRelease();
  }
}

void CollectionController::OnInputEventArtSelectArtRelease(ArtDataSprite& artDataSp) {
  // Done before the check below, so the tab's position is reset even when the viewer does not
  // open.
  Tab().InputEventSetInitPos();
  // While it is still fading out, the viewer cannot open again.
  if (collectionInfo->IsOpen()) return;
  Sound().PlaySE(decideSe);
  inputManager->state = CollectionInputManager::ART_INFO;
  collectionInfo->SetActive(artDataSp, Tab().currentPageName, Tab().GetPageCnt() == 1);
}

void CollectionController::OnInputEventInfoBack() {
  Sound().PlaySE(cancelSe);
  inputManager->inputExec = true;
  inputManager->state = CollectionInputManager::ART_SELECT;
  collectionInfo->SetNoneActive();
  Tab().ResetNew();
}

void CollectionController::OnInputEventDetail() {
  Sound().PlaySE(decideSe);
  // Keeps other input out while the details are open; OnInputEventDetailBack lifts the lock.
  inputManager->inputExec = false;
  collectionInfo->OpenDetailDialog();
}

void CollectionController::OnInputEventDetailBack() {
  Sound().PlaySE(cancelSe);
  inputManager->inputExec = true;
  collectionInfo->CloseDetailDialog();
}

void CollectionController::OnInputEventArtInfoMoveRelease(int moveVec) {
  inputManager->inputExec = false;
  // The first callback lifts the lock, except when the details are showing, as they need it held.
  // The second makes the tab behind the viewer turn its page too.
  collectionInfo->InputEventMoveRelease(
      moveVec, [this] { inputManager->inputExec = !collectionInfo->IsDetailShown(); },
      [this](int vec) { StartRoutine(CollectionInfoNextPage(vec)); });
}

// The viewer gets the page name only after the tab has stopped moving, when `currentPageName` is
// that of the new page.
Routine CollectionController::CollectionInfoNextPage(int moveVec) {
  Tab().MovePage(moveVec, true);
  while (Tab().movingFlg) co_await engine::NextFrame{};
  collectionInfo->SetNextPageName(Tab().currentPageName);
}

// Holds the lock until the viewer reports that it is done. OnBackKey uses this method as well, to
// leave the zoom.
void CollectionController::OnInputEventArtInfoArtRelease(ArtDataSprite& artDataSp) {
  Sound().PlaySE(decideSe);
  collectionInfo->InputEventSetInitPos(false);
  inputManager->inputExec = false;
  collectionInfo->ArtSelect(artDataSp, [this] { inputManager->inputExec = true; });
}

void CollectionController::OnPressSelectArt(ArtDataSprite* artDataSp, bool pressed) {
  // Only the release counts, and only in a gesture that the input manager attributes to the
  // widgets.
  if (pressed || !inputManager->IsWidgetGesture()) return;
  // Passes the page's x along with the picture; the picture is null when the background was
  // touched.
  inputManager->ReportRelease(Tab().GetCurrentPageX(), artDataSp);
}

void CollectionController::OnDragSelectArt(Vec2 deltaMove) {
  if (inputManager->IsWidgetGesture()) OnInputEventArtSelectDrag(deltaMove);
}

void CollectionController::OnPressArtInfo(ArtDataSprite* artDataSp, bool pressed) {
  base::LogDebug("OnPressArtInfo artDataSp:{} state:{}", artDataSp != nullptr, pressed);
  if (pressed || !inputManager->IsWidgetGesture()) return;
  // Works like its counterpart for the tiles, but with the x of the viewer's row of pictures.
  inputManager->ReportRelease(collectionInfo->arts->position.x, artDataSp);
}

void CollectionController::OnDragArtInfo(Vec2 deltaMove) {
  if (inputManager->IsWidgetGesture()) OnInputEventArtInfoDrag(deltaMove);
}

}  // namespace scenes
