#pragma once

#include "engine/component.h"
#include "toolkit/sprite.h"

namespace game {

/// The highlight that pulses on a hand card that can capture. Its node is inactive while it is off.
class CardEffect final : public engine::Component {
 public:
  /// Showing it again restarts the pulse.
  void SetView(bool viewFlg);

  engine::Ref<toolkit::Sprite> sp;

 private:
  void CardEffectTween1();
  void CardEffectTween2();
};

}  // namespace game
