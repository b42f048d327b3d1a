#include "ui/my_grid.h"

#include "engine/node.h"

namespace ui {

void MyGridManager::EachStep() {
  if (std::exchange(repositionNow, false)) Reposition();
}

void MyGridManager::Reposition() const {
  std::vector<MyGrid*> cells = GetNode().GetInChildren<MyGrid>();
  std::ranges::stable_sort(cells, {}, &MyGrid::sortIndex);
  Line line;
  float margins = 1;  // only the first line counts one before its first cell
  for (MyGrid* cell : cells) {
    if (cell->gridWidth + line.totalWidth + minWidthMargin * margins > width) {
      SetLinePosition(line);
      line = {.heightOffset = line.heightOffset + line.heightMax + minHeightMargin};
      margins = 0;
    }
    line.cells.push_back(cell);
    line.totalWidth += cell->gridWidth;
    line.heightMax = std::max(line.heightMax, cell->gridHeight);
    ++margins;
  }
  SetLinePosition(line);
}

void MyGridManager::SetLinePosition(const Line& line) const {
  const float gap = (width - line.totalWidth) / static_cast<float>(line.cells.size() + 1);
  float left = gap - width / 2;
  for (const MyGrid* cell : line.cells) {
    engine::Vec3& position = cell->GetNode().position;
    position.x = left + cell->gridWidth / 2;
    position.y = height / 2 - line.heightOffset - line.heightMax / 2;
    left += cell->gridWidth + gap;
  }
}

}  // namespace ui
