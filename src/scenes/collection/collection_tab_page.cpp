/*
 * Runs one tab of the collection: it picks the pages of the unlocked groups, fills the one in view
 * with tiles and slides from page to page. Init has to come before View, since showing a page uses
 * the shared templates and the seal. The tile map and the atlas belong to the page in view and are
 * emptied before the next page is filled. The release handlers switch input off, and the routine
 * they start switches it on again when the page has come to rest.
 */
#include "scenes/collection/collection_tab_page.h"

#include "app/sound_manager.h"
#include "data/collection_data.h"
#include "data/records.h"
#include "data/server_art_data.h"
#include "data/utility.h"
#include "scenes/collection/slide.h"
#include "server/kk_asset_bundle_manager.h"
#include "ui/my_grid.h"

namespace scenes {
namespace {

using data::ServerArtData;
using engine::Node;
using engine::Routine;

constexpr float kPageWidth = 640;
constexpr float kSpringTime = 0.5f, kSwipeTime = 0.6f, kSlowTurnTime = 1;
/// From a picture's lower edge to the middle of its plate.
constexpr float kPlateDrop = 25;

using data::Owned;

}  // namespace

void CollectionPage::SetAtlas(const engine::AtlasPtr& atlas) {
  data::Utility::ActionAllChildren(GetNode(), [&atlas](Node& node) {
    if (node.name == "ArtSprite") SetArtAtlas(atlas, node);
  });
}

void CollectionPage::SetArtAtlas(const engine::AtlasPtr& atlas, Node& transform) {
  if (auto* sprite = transform.Get<toolkit::Sprite>()) sprite->SetAtlas(atlas);
}

void CollectionTabPage::Show() {
  GetNode().SetActive(true);
  std::vector<CollectionPage*> all = pages->GetInChildren<CollectionPage>();
  std::ranges::stable_sort(all, {}, &CollectionPage::index);
  collectionPages.clear();
  for (CollectionPage* page : all) {
    if (!ServerArtData::instance().IsActiveArtData(page->GroupName())) {
      page->GetNode().SetActive(false);
      continue;
    }
    collectionPages.emplace_back(page);
    // The first unlocked page is taken as a fallback and replaced if the remembered name turns up
    // later. With pages A, B, C and the name "B", A is taken first and then B. This counts on Hide
    // having cleared currentPage.
    if (!currentPage || page->GroupName() == currentPageName) currentPage = page;
  }

  shared.completeSp->SetActive(false);
  if (currentPage) {
    currentPageName = currentPage->GroupName();
    CreatePage(*currentPage);
  }
  pageIconManager->Init(GetPageCnt(), CurrentPosition());
}

// Pages that were turned away still stand a page width to the side, so each is put back at 0. The
// first ReleasePage destroys the tiles; later calls only hide headings. currentPageName is kept,
// so the next Show returns to the same group.
void CollectionTabPage::Hide() {
  for (const auto& page : collectionPages) {
    PlaceAt(page->GetNode(), 0);
    ReleasePage(*page);
  }
  pageIconManager->ReleaseIcons();
  currentPage = nullptr;
  GetNode().SetActive(false);
}

void CollectionTabPage::CreatePage(CollectionPage& page) {
  const ServerArtData& catalogue = ServerArtData::instance();
  const data::ArtGroupPtr group = catalogue.GetArtGroupDataFromGroupName(page.GroupName());
  if (!group) return;
  atlas = server::KkAssetBundleManager::LoadUIAtlas(group->groupName);

  const ui::MyGridManager& grid = *page.GetNode().GetInChildren<ui::MyGridManager>().front();
  bool complete = true;
  for (const data::ArtPtr& art : catalogue.GetArtDataList(group->groupName)) {
    // The &= still calls CreateTile after a picture that is not owned, so each one gets its tile.
    // A group without pictures counts as complete.
    complete &= CreateTile(grid.GetNode(), *art, group->artRank, page.artSetScale);
  }
  // At once, or the scene's first frame would show the tiles in a heap.
  grid.Reposition();
  ResetNew();
  shared.completeSp->SetActive(complete);
  page.seriesName->text = group->seriesName;
  page.seriesName->GetNode().SetActive(!group->seriesName.empty());
}

bool CollectionTabPage::CreateTile(Node& grid, const data::ArtData& art, data::ArtRank rank,
                                   float scale) {
  table::ArtDataSprite& tile = shared.tileTemplate(grid, art.artId);
  // The picture must be set before the plate is made and the cell measured, as both read the
  // tile's resulting size.
  tile.SetArtSprite(atlas, rank, ServerArtData::ART_ITEM_PREFIX + art.artId, scale);
  tile.SetPressAction(shared.onPressAction);
  tile.SetDragAction(shared.onDragAction);
  dicArtDataSp[art.artId] = tile;

  const bool owned = Owned().GetHasDataNum(art.artId) > 0;
  table::ArtInfoSprite& plate = shared.plateTemplate(tile, owned ? art.artTitle : "");
  plate.GetNode().position = {0, -(tile.GetArtSetScale().y / 2 + kPlateDrop), 0};
  owned ? tile.SetOpen() : tile.SetClose();
  owned ? plate.SetOpen() : plate.SetClose();

  auto& cell = tile.GetNode().GetOrAdd<ui::MyGrid>();
  cell.gridWidth = scale * tile.frame->width;
  cell.gridHeight = scale * tile.frame->height;
  cell.sortIndex = art.viewOrder;
  return owned;
}

void CollectionTabPage::ReleasePage(CollectionPage& page) {
  releaseFlg = true;
  // The map is emptied before the first tile is destroyed, so it holds no reference to a destroyed
  // tile.
  for (const auto& [artId, tile] : std::exchange(dicArtDataSp, {})) tile->GetNode().Destroy();
  page.seriesName->GetNode().SetActive(false);
  atlas = nullptr;
  releaseFlg = false;
}

void CollectionTabPage::ResetNew() {
  for (const auto& [artId, tile] : dicArtDataSp) {
    for (auto* plate : tile->GetNode().GetInChildren<table::ArtInfoSprite>()) {
      plate->SetNew(Owned().GetHasDataNum(artId) > 0 && Owned().IsNew(artId));
    }
  }
}

void CollectionTabPage::InputEventDragSelect(engine::Vec2 deltaMove) {
  if (currentPage) PlaceAt(currentPage->GetNode(), GetCurrentPageX() + deltaMove.x);
}

void CollectionTabPage::InputEventSetInitPos() {
  if (currentPage) SlideTo(currentPage->GetNode(), 0, kSpringTime);
}

void CollectionTabPage::InputEventMoveRelease(int moveVec) {
  shared.inputManager->inputExec = false;
  StartRoutine(Turn(moveVec, kSwipeTime, Cause::Swipe));
}

void CollectionTabPage::InputEventReleaseSelect(engine::Vec2 totalMove) {
  shared.inputManager->inputExec = false;
  // A finger that moved right brings the previous page, one that moved left the next. A shorter
  // move, or a tab with a single page, ends in SlideBack.
  if (GetPageCnt() > 1 && std::abs(totalMove.x) >= CollectionInputManager::kSwipeDistance) {
    StartRoutine(Turn(totalMove.x > 0 ? -1 : 1, kSlowTurnTime, Cause::Swipe));
  } else {
    StartRoutine(SlideBack());
  }
}

void CollectionTabPage::MovePage(int moveVec, bool empThroughFlg) {
  StartRoutine(Turn(moveVec, kSlowTurnTime, empThroughFlg ? Cause::Viewer : Cause::Button));
}

// With moveVec 1 the old page leaves to -640 and the new one enters from 640; with -1 the sides
// are swapped. The old tiles are released before the new page is created, because both use the
// same map and atlas.
Routine CollectionTabPage::Turn(int moveVec, float seconds, Cause cause) {
  if (GetPageCnt() > 1) {
    movingFlg = true;
    shared.nowloding->SetActive(true);
    co_await SlideTo(currentPage->GetNode(), moveVec * -kPageWidth, seconds);
    ReleasePage(*currentPage);
    // The tiles let go of their atlas only at the end of the step.
    co_await engine::NextFrame{};
    engine::UnloadUnusedAssets();

    const int position = NextPosition(moveVec, cause == Cause::Viewer);
    currentPage = collectionPages[position];
    PlaceAt(currentPage->GetNode(), moveVec * kPageWidth);
    CreatePage(*currentPage);
    if (cause == Cause::Swipe) app::SoundManager::instance().PlaySE(scrollSe);
    shared.nowloding->SetActive(false);
    pageIconManager->SetActive(position);
    co_await SlideTo(currentPage->GetNode(), 0, seconds);
    currentPageName = currentPage->GroupName();
    movingFlg = false;
  }
  // Stands outside the block above, so a tab with a single page, which has nothing to turn, still
  // gets its input back.
  if (cause != Cause::Viewer) shared.inputManager->inputExec = true;
}

Routine CollectionTabPage::SlideBack() {
  if (currentPage) co_await SlideTo(currentPage->GetNode(), 0, kSlowTurnTime);
  shared.inputManager->inputExec = true;
}

int CollectionTabPage::CurrentPosition() const {
  return static_cast<int>(std::ranges::find(collectionPages, currentPage) -
                          collectionPages.begin());
}

int CollectionTabPage::NextPosition(int moveVec, bool empThroughFlg) const {
  const int count = GetPageCnt();
  int position = CurrentPosition();
  // The limit ends the search when no group has an owned picture: with 3 pages, from 0, it tries
  // 1, 2, 0, 1 and stays at 1.
  for (int steps = 0; steps <= count; ++steps) {
    // Adding count keeps the remainder from going negative: from 0 with moveVec -1 and 5 pages, (0
    // + 5 - 1) % 5 = 4. count must not be 0, which Turn ensures.
    position = (position + count + moveVec) % count;
    const std::string& groupName = collectionPages[position]->GroupName();
    if (!empThroughFlg || !ServerArtData::instance().GetHasArtDataList(groupName).empty()) break;
  }
  return position;
}

}  // namespace scenes
