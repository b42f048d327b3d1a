#pragma once

#include <vector>

#include "engine/component.h"

namespace ui {

/// Makes its node a cell of the `MyGridManager` above it.
class MyGrid final : public engine::Component {
 public:
  float gridWidth = 100, gridHeight = 100;
  int sortIndex = 1;
};

/// Fills lines with its active cells, from the top left, and spreads each line evenly.
class MyGridManager final : public engine::Component {
 public:
  void Reposition() const;
  void EachStep() override;

  float width = 300, height = 300;
  float minWidthMargin = 10, minHeightMargin = 10;
  /// Asks for a `Reposition` in the next step.
  bool repositionNow = false;

 private:
  struct Line {
    std::vector<MyGrid*> cells;
    float heightOffset = 0, heightMax = 0, totalWidth = 0;
  };

  void SetLinePosition(const Line& line) const;
};

}  // namespace ui
