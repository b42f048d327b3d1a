#pragma once

#include <array>
#include <string>

#include "scenes/collection/collection_info.h"
#include "scenes/collection/collection_tab_page.h"
#include "table/money_text.h"
#include "tween/easing.h"

namespace scenes {

/// The gallery of the pictures that the player has won: two collections of three rank tabs each,
/// changed behind sliding doors, and the viewer over them.
class CollectionController final : public engine::SceneController,
                                   private CollectionInputManager::InputEventListener {
 public:
  template <class T>
  using ByRank = std::array<engine::Ref<T>, std::size(data::kPrizeRanks)>;

  static constexpr float WINDOW_ANIMATION_TIME = 0.6f;
  /// How far from the middle a door stands when it is shut, and when it is open.
  static constexpr float WINDOW_MOVE_VALUE = 160, WINDOW_INIT_POS_X = 484;

  static std::string ChangePraiceValue(std::string_view price) { return table::MoneyText(price); }

  CollectionInputManager::Cameras cameras;
  engine::Ref<CollectionInfo> collectionInfo;
  CollectionTabPage::TileTemplate tileTemplate;
  CollectionTabPage::PlateTemplate plateTemplate;
  engine::Ref<engine::Node> nowloding, competeSp;
  /// The value of all owned pictures, and how many of the tab's pictures are owned.
  engine::Ref<toolkit::Label> sousisanLabel, numLabel;
  engine::Ref<engine::Node> normalCollectionButton, chainCollectionButton;
  engine::Ref<toolkit::Sprite> titleSp, bgCenterSp;
  engine::Ref<engine::Node> windowLeft, windowRight;
  ByRank<CollectionTabPage> tabPages, tabChainPages;
  ByRank<toolkit::ImageButton> tabButtons;
  engine::AudioClip bgm, decideSe, fusumaSe, cancelSe;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void GoToPresentedPicture();
  void InitTouches();
  /// Goes back one step, as the screen's own way back would.
  void OnBackKey();

  void OnInputEventSceneBack() override;
  void OnInputEventPageLeft() override { TurnPage(-1); }
  void OnInputEventPageRight() override { TurnPage(1); }
  void OnInputEventInfoBack() override;
  void OnInputEventDetail() override;
  void OnInputEventDetailBack() override;
  void OnInputEventRank(int rank) override { OnInputEventRank(rank, true); }
  void OnInputEventRank(int rank, bool checkFlg);
  void OnInputEventChangeCollectionType(data::CollectionType collectionType) override;
  void OnInputEventArtSelectDrag(engine::Vec2 deltaMove) override;
  void OnInputEventArtSelectMoveRelease(int moveVec) override;
  void OnInputEventArtSelectArtRelease(table::ArtDataSprite& artDataSp) override;
  void OnInputEventArtSelectOtherRelease() override { Tab().InputEventSetInitPos(); }
  void OnInputEventArtInfoDrag(engine::Vec2 deltaMove) override {
    collectionInfo->ArtDrag(deltaMove);
  }
  void OnInputEventArtInfoMoveRelease(int moveVec) override;
  void OnInputEventArtInfoArtRelease(table::ArtDataSprite& artDataSp) override;
  void OnInputEventArtInfoOtherRelease() override { collectionInfo->InputEventSetInitPos(true); }

  // What the widgets of the pages and of the viewer report.
  void OnPressSelectArt(table::ArtDataSprite* artDataSp, bool pressed);
  void OnDragSelectArt(engine::Vec2 deltaMove);
  void OnPressArtInfo(table::ArtDataSprite* artDataSp, bool pressed);
  void OnDragArtInfo(engine::Vec2 deltaMove);

  engine::Routine ChangeRankTab(int rank) { return SwitchBehindDoors(currentCollectionType, rank); }
  engine::Routine ChangeCollectionType(data::CollectionType collectionType) {
    return SwitchBehindDoors(collectionType, currentRank);
  }
  engine::Routine SwitchBehindDoors(data::CollectionType collectionType, int rank);
  engine::Routine CollectionInfoNextPage(int moveVec);
  void MoveDoors(float x, float delay, tween::Easing easing);
  void TurnPage(int moveVec);
  void ShowTab();
  void MarkTabButton(int rank);
  CollectionTabPage& Tab() const;

  engine::Ref<CollectionInputManager> inputManager;
  int currentRank = data::ArtRank::RANK_S;
  data::CollectionType currentCollectionType = data::CollectionType::NORMAL;
};

}  // namespace scenes
