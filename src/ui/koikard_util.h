#pragma once

#include <string_view>

#include "engine/collider.h"
#include "toolkit/sprite.h"

namespace ui::KoikardUtil {

inline engine::AtlasPtr LoadResourceAtlas(std::string_view atlusName) {
  return toolkit::AtlasNamed(atlusName);
}

/// Does nothing without a node or a collider.
inline void SetHitEnable(const engine::Node* go, bool enabled) {
  if (auto* collider = go ? go->Get<engine::Collider>() : nullptr) collider->SetEnabled(enabled);
}

}  // namespace ui::KoikardUtil
