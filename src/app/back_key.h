#pragma once

#include <string>

#include "engine/node.h"

namespace app {

/// A message by name that a layout configures.
struct Message {
  /// To `target`, or else to the owner. False when it is switched off or has nobody to go to.
  bool Send(engine::Node* owner) const;

  bool enabled = true;
  std::string methodName;
  engine::Ref<engine::Node> target;
};

/// Sends its message when the back key is released.
class BackKey final : public engine::Component {
 public:
  bool CheckCollision() const;
  void EachStep() override;

  /// Ties the key to the receiver's collider: it acts only while that button can be touched.
  bool checkCollision = false;
  Message message{.methodName = "OnBackKey"};
};

}  // namespace app
