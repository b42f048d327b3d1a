/*
 * Computes positions once per call: active children fill grid cells rightwards and down, and an
 * anchored node goes to the edge of a root centred on the world's origin.
 */
#include "toolkit/placement.h"

#include "engine/screen.h"

namespace toolkit {

void Grid::Reposition() {
  int index = 0;
  for (engine::Node* child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    const int line = maxPerLine > 0 ? index / maxPerLine : 0;
    const int place = index++ - line * maxPerLine;
    const Vec2 cell = arrangement == Arrangement::Vertical ? Vec2{line, place} : Vec2{place, line};
    child->position = {cell.x * cellWidth, -cell.y * cellHeight, child->position.z};
  }
}

void Anchor::WhenStarted() {
  const engine::Screen& screen = engine::Screen::Current();
  const Vec2 point = (PivotOffset(side) - 0.5f) * Vec2{screen.rootWidth, screen.rootHeight};
  GetNode().SetWorldPosition({point, GetNode().WorldPosition().z});
}

}  // namespace toolkit
