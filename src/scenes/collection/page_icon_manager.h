#pragma once

#include <vector>

#include "toolkit/sprite.h"

namespace scenes {

/// The row of dots that marks the page in view, and the two buttons that turn the pages.
class PageIconManager final : public engine::Component {
 public:
  /// A single page gets neither dots nor buttons. The row is centred on the node's parent.
  void Init(int iconNum, int activeIndex);
  void SetActive(int activeIndex);
  void ReleaseIcons();

  engine::Ref<engine::Node> buttonLeft, buttonRight;

 private:
  std::vector<engine::Ref<toolkit::Sprite>> icons;
};

}  // namespace scenes
