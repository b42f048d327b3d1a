#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "scenes/collection/collection_input_manager.h"
#include "table/collection_detial_dialog.h"
#include "toolkit/button.h"

namespace scenes {

/// The picture viewer: one owned picture with its particulars, on a strip between its neighbours.
/// Every `onFinish` is called, whatever the catalogue or a pack may lack.
class CollectionInfo final : public engine::Component {
 public:
  using Action = std::function<void()>;
  /// Hears of a press on the picture, or beside it (null).
  using PressAction = std::function<void(table::ArtDataSprite* tile, bool pressed)>;
  using PageAction = std::function<void(int moveVec)>;

  void Init(CollectionInputManager& relay, const PressAction& onPressAction,
            const table::ArtDataSprite::DragAction& onDragAction);

  /// Opens on a tile of that group's page, with input off until it has faded in. With
  /// `loopInGroup` swiping wraps around instead of going on to another group.
  void SetActive(table::ArtDataSprite& artDataSp, std::string groupName, bool loopInGroup);
  void SetNoneActive();
  /// From the end of the fade-in to the end of the fade-out.
  bool IsOpen() const { return activeFlg; }
  bool IsZoomed() const { return selectArt; }

  void ArtDrag(engine::Vec2 deltaMove);
  /// Puts the strip back, sliding or at once.
  void InputEventSetInitPos(bool tweenFlg);
  /// Finishes a swipe. Past a group's end `nextPage` is asked to turn the page behind, and answers
  /// with `SetNextPageName`.
  void InputEventMoveRelease(int moveVec, Action onFinish, PageAction nextPage);
  void SetNextPageName(std::string groupName);
  /// Zooms in or out.
  void ArtSelect(table::ArtDataSprite& artDataSp, Action onFinish);

  void OpenDetailDialog();
  void CloseDetailDialog() { ShowDetailDialog(false); }
  bool IsDetailShown() const { return detailDialog->GetNode().IsActive(); }

  /// The factors that fit a picture into the viewer and into the screen.
  static float CalcSmallRate(engine::Vec2 artScale);
  static float CalcBigRate(engine::Vec2 artScale, bool rotFlg) {
    return table::ArtDataSprite::CalcBigRate(artScale, rotFlg);
  }

  /// Covers the pages, and takes the touches beside the picture.
  engine::Ref<toolkit::Sprite> fade;
  engine::Ref<toolkit::ImageButton> backButton, detailButton;
  /// The strip.
  engine::Ref<engine::Node> arts;
  engine::Ref<table::ArtDataSprite> centerArt, leftArt, rightArt;
  /// The price and the owned count, each with its caption.
  engine::Ref<engine::Node> kakaku, getNum;
  engine::Ref<toolkit::Label> kakakuLabel, getNumLabel;
  engine::Ref<toolkit::Label> artTitleLabel, artCreaterName, artCreatYearLabel;
  engine::Ref<engine::Node> nowloading;
  engine::Ref<table::CollectionDetialDialog> detailDialog;
  engine::AudioClip scrollSe;

 private:
  using ArtList = std::vector<data::ArtPtr>;

  engine::Routine FadeCover(float alpha);
  engine::Routine Open(engine::Ref<engine::Node> tapped);
  engine::Routine Close();
  void FlyIn(const table::ArtDataSprite& from);
  void EndFlight();

  bool CanSwipe() const;
  engine::Routine Swipe(int moveVec, Action onFinish, PageAction nextPage);
  engine::Routine NextPageMove(int moveVec, PageAction nextPage);

  data::ArtPtr CenterArtData() const;
  ArtList OwnedArts() const;
  void SetArt(table::ArtDataSprite& tile, const data::ArtData& art);
  void SetNeighbours();
  /// Each gives the neighbour's place in the list, or -1 when there is none.
  int SetLeftArt(const ArtList& hasArtDataList, int centerIndex);
  int SetRightArt(const ArtList& hasArtDataList, int centerIndex);
  int SetNeighbour(table::ArtDataSprite& tile, const ArtList& list, int index);

  void FillLabels();
  void ShowLabels(bool shown);
  void ClearNewMark();
  void ShowDetailDialog(bool shown);
  engine::Collider& Cover() const { return *fade->GetNode().Get<engine::Collider>(); }

  engine::Ref<CollectionInputManager> inputManager;
  engine::Vec3 centerRest{0};
  std::string pageName;
  bool activeFlg = false;
  /// The picture is zoomed.
  bool selectArt = false;
  /// The picture has a commentary.
  bool detailFlg = false;
  bool swipeLoopFlg = false;
  /// Waiting for the page behind to turn.
  bool nextPageFlg = false;
};

}  // namespace scenes
