#pragma once

#include <array>

#include "data/art.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "table/art_data_sprite.h"

namespace scenes {

/// Turns the finger and the buttons of the collection into page and picture events, and holds the
/// two switches by which the whole scene gates its input.
class CollectionInputManager final : public engine::Component {
 public:
  /// The pages are in front, or the picture viewer is.
  enum InputState : int { ART_SELECT, ART_INFO };
  /// By state. An empty one is the main camera.
  using Cameras = std::array<engine::Ref<engine::Camera>, 2>;

  /// A `moveVec` is -1 for the previous page or picture and 1 for the next.
  class InputEventListener {
   public:
    virtual void OnInputEventSceneBack() = 0;
    virtual void OnInputEventPageLeft() = 0;
    virtual void OnInputEventPageRight() = 0;
    virtual void OnInputEventInfoBack() = 0;
    virtual void OnInputEventDetail() = 0;
    virtual void OnInputEventDetailBack() = 0;
    virtual void OnInputEventRank(int rank) = 0;
    virtual void OnInputEventChangeCollectionType(data::CollectionType collectionType) = 0;
    virtual void OnInputEventArtSelectDrag(engine::Vec2 deltaMove) = 0;
    virtual void OnInputEventArtSelectMoveRelease(int moveVec) = 0;
    virtual void OnInputEventArtSelectArtRelease(table::ArtDataSprite& artDataSp) = 0;
    virtual void OnInputEventArtSelectOtherRelease() = 0;
    virtual void OnInputEventArtInfoDrag(engine::Vec2 deltaMove) = 0;
    virtual void OnInputEventArtInfoMoveRelease(int moveVec) = 0;
    virtual void OnInputEventArtInfoArtRelease(table::ArtDataSprite& artDataSp) = 0;
    virtual void OnInputEventArtInfoOtherRelease() = 0;

   protected:
    ~InputEventListener() = default;
  };

  /// A drag must be longer than this to be a swipe.
  static constexpr float kSwipeDistance = 100;

  CollectionInputManager();
  /// The listener must live as long as the relay.
  void Init(InputEventListener& newListener, Cameras newCameras);

  void OnFingerDown(const engine::Finger& e);
  void OnDrag(const engine::Finger& gesture);
  void OnFingerUp(const engine::Finger& e);
  /// The tile under a pixel, or null.
  table::ArtDataSprite* GetHitArtDataSprite(engine::Vec2 pos) const;

  /// The widgets hear the same finger as the relay. So that no gesture acts twice, they report only
  /// one that began outside the relay's area while input was on.
  bool IsWidgetGesture() const { return widgetGesture && inputExec; }
  /// Reports the end of a gesture that has moved `movedX` sideways and began on a tile or on none.
  void ReportRelease(float movedX, table::ArtDataSprite* tile);

  bool inputExec = true;
  InputState state = ART_INFO;

 private:
  void WhenCreated() override;
  void WhenStarted() override { state = ART_SELECT; }

  bool Accepts(InputState wanted) const { return listener && inputExec && state == wanted; }
  /// Hands a button's message to the listener while input is on in that state.
  template <class... Args>
  void Relay(std::string_view message, InputState wanted,
             void (InputEventListener::*operation)(Args...), std::type_identity_t<Args>... args);
  void OnButtonSceneBack(engine::Node* obj);
  void OnButtonDetailBack();
  bool IsInArea(engine::Vec2 pixel) const;
  void ForgetPress();

  InputEventListener* listener = nullptr;
  Cameras cameras;
  bool downFlg = false;
  bool widgetGesture = false;
  /// In units.
  engine::Vec2 totalMove{0};
  engine::Ref<table::ArtDataSprite> downArtData;
};

}  // namespace scenes
