#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "scenes/collection/collection_input_manager.h"
#include "scenes/collection/page_icon_manager.h"
#include "toolkit/label.h"

namespace scenes {

/// The page of one art group. Its node bears the group's name and has a grid for the tiles below
/// it.
class CollectionPage final : public engine::Component {
 public:
  const std::string& GroupName() const { return GetNode().name; }
  /// Gives the atlas to every sprite below whose node is named "ArtSprite".
  void SetAtlas(const engine::AtlasPtr& atlas);
  static void SetArtAtlas(const engine::AtlasPtr& atlas, engine::Node& transform);

  /// Orders the pages of a tab.
  int index = 0;
  engine::Ref<toolkit::Label> seriesName;
  float artSetScale = 1;
  std::string atlasName;
};

/// One rank of one collection: a ring of the unlocked groups' pages. Only the page in view has
/// tiles, so only one group's pictures are held at a time.
class CollectionTabPage final : public engine::Component {
 public:
  enum PageState : int { NONE, INIT_END, ACTIVE, MOVE };

  using TileTemplate =
      std::function<table::ArtDataSprite&(engine::Node& grid, std::string_view name)>;
  /// For a tile that has its picture. The title is empty while the picture is not owned.
  using PlateTemplate =
      std::function<table::ArtInfoSprite&(table::ArtDataSprite& tile, std::string_view title)>;

  /// What the tabs of a scene have in common.
  struct Shared {
    engine::Ref<CollectionInputManager> inputManager;
    engine::Ref<engine::Node> nowloding, completeSp;
    TileTemplate tileTemplate;
    PlateTemplate plateTemplate;
    table::ArtDataSprite::PressAction onPressAction;
    table::ArtDataSprite::DragAction onDragAction;
  };

  void Init(Shared ofScene) { shared = std::move(ofScene); }
  /// Shows the page named `currentPageName`, or else the first one; or hides the tab.
  void View(bool active) { active ? Show() : Hide(); }
  /// Takes the NEW badges off the pictures that have been looked at.
  void ResetNew();

  void InputEventDragSelect(engine::Vec2 deltaMove);
  /// Lets the page spring back.
  void InputEventSetInitPos();
  /// Turns the page after a swipe. Input is off until it has arrived.
  void InputEventMoveRelease(int moveVec);
  /// Turns the page or lets it spring back, by how far the finger has come.
  void InputEventReleaseSelect(engine::Vec2 totalMove);
  /// Turns the page for a button, and then switches input on. With `empThroughFlg` the turn is the
  /// viewer's: it passes over groups without owned pictures and leaves input alone.
  void MovePage(int moveVec, bool empThroughFlg);

  int GetPageCnt() const { return static_cast<int>(collectionPages.size()); }
  float GetCurrentPageX() const { return currentPage ? currentPage->GetNode().position.x : 0; }

  engine::Ref<engine::Node> pages;
  engine::Ref<PageIconManager> pageIconManager;
  std::string currentPageName = "Prize-a";
  engine::AudioClip scrollSe;
  /// A page is turning.
  bool movingFlg = false;
  /// The tiles are being destroyed.
  bool releaseFlg = false;

 private:
  enum class Cause { Swipe, Button, Viewer };

  void Show();
  void Hide();
  void CreatePage(CollectionPage& page);
  /// True when the picture is owned.
  bool CreateTile(engine::Node& grid, const data::ArtData& art, data::ArtRank rank, float scale);
  void ReleasePage(CollectionPage& page);

  engine::Routine Turn(int moveVec, float seconds, Cause cause);
  engine::Routine SlideBack();
  int CurrentPosition() const;
  int NextPosition(int moveVec, bool empThroughFlg) const;

  Shared shared;
  std::vector<engine::Ref<CollectionPage>> collectionPages;
  engine::Ref<CollectionPage> currentPage;
  /// By art id.
  std::map<std::string, engine::Ref<table::ArtDataSprite>> dicArtDataSp;
  engine::AtlasPtr atlas;
};

}  // namespace scenes
