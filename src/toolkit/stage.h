#pragma once

#include <vector>

#include "engine/collider.h"
#include "engine/graphics.h"
#include "toolkit/widget.h"

/// What is on the screen as a whole: the order of the widgets, their drawing, and who is touched.
namespace toolkit {

/// Connects the toolkit to the running `Runtime`'s input.
void Install();

void BuildDrawList(engine::DrawList& list);

/// Every live widget.
std::vector<const Widget*> WidgetsBackToFront();

/// What the panels above a node do to it.
struct Surroundings {
  int panelDepth = 0;
  float alpha = 1;
  /// In root units.
  Rect clip;
  /// The nearest one with a soft edge, or null.
  const Panel* softPanel = nullptr;
};
Surroundings SurroundingsOf(const engine::Node& node);

/// The frontmost live collider under a pixel that no panel clips away, or null. A collider has the
/// depth of its node's widget, or else of the lowest widget below its node.
engine::Collider* TouchTarget(Vec2 pixel);

}  // namespace toolkit
