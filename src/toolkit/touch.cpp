#include "toolkit/touch.h"

#include "engine/guard.h"
#include "engine/screen.h"
#include "toolkit/scroll_view.h"
#include "toolkit/stage.h"
#include "toolkit/text_field.h"

namespace toolkit {
namespace {

using Kind = engine::InputEvent::Kind;

/// A finger that has been this many units from where it went down no longer clicks.
constexpr float kClickRadius = 24;

template <class... Args>
void Tell(const engine::Collider& collider, void (TouchHandler::*event)(Args...), Args... args) {
  for (TouchHandler* handler : collider.GetNode().GetAll<TouchHandler>()) {
    // A release is told even to a hidden node, or it would come back looking pressed.
    if (handler->IsEnabled()) engine::Guarded([&] { (handler->*event)(args...); });
  }
}

Vec2 InUnits(Vec2 pixels) { return pixels / engine::Screen::Current().PixelsPerUnit(); }

}  // namespace

void EventListener::OnPress(bool pressed) {
  if (const auto handler = onPress) handler(pressed);
}

void EventListener::OnDrag(Vec2 delta) {
  if (const auto handler = onDrag) handler(delta);
}

void EventListener::OnClick() {
  if (const auto handler = onClick) handler();
}

void Draggable::OnDrag(Vec2 delta) {
  engine::Node& moved = target ? *target : GetNode();
  moved.SetWorldPosition(moved.WorldPosition() + Vec3{delta * follow, 0});
}

void TouchRouter::Route(const engine::InputEvent& event) {
  switch (event.kind) {
    case Kind::FingerDown:
      return Press(event.position);
    case Kind::FingerMove:
      return Drag();
    case Kind::FingerUp:
      return Release(event.position);
    case Kind::Wheel:
      if (const engine::Collider* under = TouchTarget(event.position)) {
        // A button on a row scrolls its list as the row does.
        if (auto* view = under->GetNode().GetInParents<ScrollView>()) view->Wheel(event.amount);
      }
      return;
    default:
      if (TextField* field = TextField::Focused()) field->Type(event);
  }
}

void TouchRouter::Press(Vec2 pixel) {
  if (pressed) Tell(*pressed, &TouchHandler::OnPress, false);  // its release was dropped
  pressed = TouchTarget(pixel);
  strayed = false;
  TextField* field = TextField::Focused();
  if (field && (!pressed || &pressed->GetNode() != &field->GetNode())) field->Submit();
  if (pressed) Tell(*pressed, &TouchHandler::OnPress, true);
}

void TouchRouter::Drag() {
  const engine::Finger& finger = engine::Input::Current().GetFinger();
  strayed |= engine::Length({InUnits(finger.totalMove), 0}) > kClickRadius;
  if (pressed && pressed->GetNode().IsActiveInTree()) {
    Tell(*pressed, &TouchHandler::OnDrag, InUnits(finger.deltaMove));
  }
}

void TouchRouter::Release(Vec2 pixel) {
  const engine::Ref<engine::Collider> released = std::exchange(pressed, nullptr);
  if (!released) return;
  const Vec2 moved = InUnits(engine::Input::Current().GetFinger().totalMove);
  // A dialog that has opened over the finger takes the click away.
  const bool clicked = !strayed && engine::Length({moved, 0}) <= kClickRadius &&
                       (released == TouchTarget(pixel) ||
                        !released->Covers(engine::Screen::Current().ToWorld(pixel)));
  Tell(*released, &TouchHandler::OnPress, false);
  if (clicked && released->IsLive()) Tell(*released, &TouchHandler::OnClick);
}

}  // namespace toolkit
