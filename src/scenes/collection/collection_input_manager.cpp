/*
 * Sorts touches and button messages by the current state and passes them to a single listener. A
 * finger's gesture is assigned when it goes down: inside the area it is tracked here until release
 * and reported as a swipe, a tap on a tile or neither, and outside it is left to the widgets.
 * Button messages are registered in the constructor but checked when they arrive, so they do
 * nothing until Init has supplied a listener. Turning inputExec off drops whatever gesture is
 * under way.
 */
#include "scenes/collection/collection_input_manager.h"

#include "ui/theme.h"

namespace scenes {
namespace {

using engine::Finger;
using engine::Screen;
using engine::Vec2;
using table::ArtDataSprite;

/// The pages' area, as heights within a layout of this size that is centred on the screen.
constexpr Vec2 kLayout{640, 960};
constexpr float kPagesBottom = 140, kPagesTop = 720;
/// The viewer's area begins this many pixels above the screen's lower edge.
constexpr float kViewerBottom = 100;

// Distances are compared and reported in units, so a swipe needs the same length at any
// resolution. At 2 pixels per unit, 220 pixels count as 110.
Vec2 InUnits(Vec2 pixels) { return pixels / Screen::Current().PixelsPerUnit(); }

}  // namespace

// The arguments are copied into the handler, while the state and the listener are read anew for
// each message. Wrapping the argument types in type_identity_t leaves deduction to the method
// pointer alone, so the constants passed in convert to its parameter types.
template <class... Args>
void CollectionInputManager::Relay(std::string_view message, InputState wanted,
                                   void (InputEventListener::*operation)(Args...),
                                   std::type_identity_t<Args>... args) {
  Receive(message, [=, this](const engine::Message&) {
    if (Accepts(wanted)) (listener->*operation)(args...);
  });
}

CollectionInputManager::CollectionInputManager() {
  using Listener = InputEventListener;
  using Group = data::ArtGroupData;
  Receive("OnButtonSceneBack", &CollectionInputManager::OnButtonSceneBack);
  Receive("OnButtonDetailBack", &CollectionInputManager::OnButtonDetailBack);
  Relay("OnButtonInfoBack", ART_INFO, &Listener::OnInputEventInfoBack);
  Relay("OnButtonDetail", ART_INFO, &Listener::OnInputEventDetail);
  Relay("OnButtonPageLeft", ART_SELECT, &Listener::OnInputEventPageLeft);
  Relay("OnButtonPageRight", ART_SELECT, &Listener::OnInputEventPageRight);
  Relay("OnButtonRankS", ART_SELECT, &Listener::OnInputEventRank, Group::RANK_S);
  Relay("OnButtonRankA", ART_SELECT, &Listener::OnInputEventRank, Group::RANK_A);
  Relay("OnButtonRankB", ART_SELECT, &Listener::OnInputEventRank, Group::RANK_B);
  const auto change = &Listener::OnInputEventChangeCollectionType;
  Relay("OnButtonNormalCollection", ART_SELECT, change, Group::NORMAL);
  Relay("OnButtonChainCollection", ART_SELECT, change, Group::CHAIN);
}

void CollectionInputManager::Init(InputEventListener& newListener, Cameras newCameras) {
  listener = &newListener;
  cameras = std::move(newCameras);
}

void CollectionInputManager::WhenCreated() {
  auto& gestures = GetNode().Add<engine::Gestures>();
  gestures.onDown = [this](const Finger& finger) { OnFingerDown(finger); };
  gestures.onMove = [this](const Finger& finger) { OnDrag(finger); };
  gestures.onUp = [this](const Finger& finger) { OnFingerUp(finger); };
}

void CollectionInputManager::OnButtonSceneBack(engine::Node* obj) {
  if (!Accepts(ART_SELECT)) return;
  // Disabled only once the press is accepted; a press refused while input is off leaves the button
  // usable.
  ui::DisableButton(obj);
  listener->OnInputEventSceneBack();
}

// The commentary keeps input off for as long as it is open.
void CollectionInputManager::OnButtonDetailBack() {
  if (listener && state == ART_INFO) listener->OnInputEventDetailBack();
}

void CollectionInputManager::OnFingerDown(const Finger& e) {
  ForgetPress();
  // Passing the current state reduces the test to whether there is a listener and input is on. If
  // not, neither the relay nor the widgets get this gesture, even if input comes back before the
  // finger lifts.
  const bool allowed = Accepts(state);
  downFlg = allowed && IsInArea(e.position);
  widgetGesture = allowed && !downFlg;
  if (downFlg) downArtData = GetHitArtDataSprite(e.position);
}

void CollectionInputManager::OnDrag(const Finger& gesture) {
  // The press is dropped for good, so turning input on again in mid-gesture does not revive it.
  if (!inputExec) ForgetPress();
  if (!downFlg) return;
  totalMove = InUnits(gesture.totalMove);
  if (state == ART_SELECT) {
    listener->OnInputEventArtSelectDrag(InUnits(gesture.deltaMove));
  } else {
    listener->OnInputEventArtInfoDrag(InUnits(gesture.deltaMove));
  }
}

void CollectionInputManager::OnFingerUp(const Finger&) {
  if (inputExec && downFlg) ReportRelease(totalMove.x, downArtData.Get());
  ForgetPress();
}

void CollectionInputManager::ReportRelease(float movedX, ArtDataSprite* tile) {
  const bool pages = state == ART_SELECT;
  // Moving right by 120 gives -1, the previous page or picture, and moving left by 120 gives 1.
  // Exactly 100 is not yet a swipe and counts as a release on the tile, if there is one.
  if (std::abs(movedX) > kSwipeDistance) {
    const int moveVec = movedX > 0 ? -1 : 1;
    pages ? listener->OnInputEventArtSelectMoveRelease(moveVec)
          : listener->OnInputEventArtInfoMoveRelease(moveVec);
  } else if (tile) {
    pages ? listener->OnInputEventArtSelectArtRelease(*tile)
          : listener->OnInputEventArtInfoArtRelease(*tile);
  } else {
    pages ? listener->OnInputEventArtSelectOtherRelease()
          : listener->OnInputEventArtInfoOtherRelease();
  }
}

ArtDataSprite* CollectionInputManager::GetHitArtDataSprite(Vec2 pos) const {
  ArtDataSprite* nearest = nullptr;
  for (const engine::Collider* hit : engine::CastRay(pos, cameras[state].Get())) {
    auto* tile = hit->GetNode().Get<ArtDataSprite>();
    // Of overlapping tiles the one with the smallest z wins, and on a tie the first one hit.
    // Colliders without a tile are passed over.
    if (tile && (!nearest || hit->GetNode().position.z < nearest->GetNode().position.z)) {
      nearest = tile;
    }
  }
  return nearest;
}

bool CollectionInputManager::IsInArea(Vec2 pixel) const {
  if (state == ART_INFO) return pixel.y >= kViewerBottom;
  const Screen& screen = Screen::Current();
  // Scales by width and measures from the screen's middle. On 1280 x 1920, pixel 280 gives (280 -
  // 960) * 640 / 1280 + 480 = 140, the lower bound, and pixel 1440 gives 720, the upper one. Both
  // bounds belong to the area.
  const float y = (pixel.y - screen.height / 2.f) * kLayout.x / screen.width + kLayout.y / 2;
  return y >= kPagesBottom && y <= kPagesTop;
}

// Leaves widgetGesture alone; that holds until the next finger goes down.
void CollectionInputManager::ForgetPress() {
  totalMove = Vec2{0};
  downArtData = nullptr;
  downFlg = false;
}

}  // namespace scenes
