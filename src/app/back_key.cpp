/*
 * Sends the configured message when the back key is released, unless the receiver's collider is to
 * be checked and is disabled.
 */
#include "app/back_key.h"

#include "engine/collider.h"
#include "engine/input.h"

namespace app {

bool Message::Send(engine::Node* owner) const {
  engine::Node* receiver = target ? target.Get() : owner;
  if (!enabled || !receiver) return false;
  receiver->Send(methodName);
  return true;
}

bool BackKey::CheckCollision() const {
  if (!checkCollision) return true;
  const auto* collider = (message.target ? *message.target : GetNode()).Get<engine::Collider>();
  // A receiver without a collider has nothing that could be disabled, so it passes.
  return !collider || collider->IsEnabled();
}

void BackKey::EachStep() {
  if (engine::Input::Current().WasBackReleased(GetNode()) && CheckCollision()) {
    message.Send(&GetNode());
  }
}

}  // namespace app
