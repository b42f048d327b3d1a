#pragma once

#include "engine/node.h"

namespace ui {

/// While its node is active, the sprite there turns in the screen's bottom right corner.
class LoadingObject final : public engine::Component {
  void WhenEnabled() override;
  void WhenDisabled() override;
};

/// The loading sign, above every dialog and inactive at first. The parent must stand at the centre.
engine::Node& AddLoadingSign(engine::Node& parent);

}  // namespace ui
