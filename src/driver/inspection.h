#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

/// Looks at the running game's screen without changing it.
namespace driver {

/// A widget, or a collider that has none. Lengths are in root units.
struct WidgetInfo {
  std::string path;
  engine::Vec2 centre{0};
  engine::Vec2 size{0};
  /// With that of its panels.
  float alpha = 0;
  /// Its collider is on, though something may cover it.
  bool touchable = false;
  std::optional<std::string> sprite, text, message;
};

/// Every active widget that is drawn or touchable, back to front.
std::vector<WidgetInfo> ListWidgets();

/// Where a finger reaches the thing that is meant, or else why it cannot.
struct Aim {
  std::optional<engine::Vec2> point;
  std::string obstacle;
};

/// Aims at the collider whose button sends `name` or whose path ends in it: at its centre, or
/// where that is covered, at a part that is not.
Aim AimAt(std::string_view name);

}  // namespace driver
