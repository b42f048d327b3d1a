#pragma once

#include "toolkit/widget.h"

namespace toolkit {

/// Lines its node's active children up, the first on the node itself; at its start and on request.
class Grid final : public engine::Component {
 public:
  enum class Arrangement { Horizontal, Vertical };

  void Reposition();

  Arrangement arrangement = Arrangement::Vertical;
  /// 0 for no limit.
  int maxPerLine = 0;
  float cellWidth = 200, cellHeight = 200;

 private:
  void WhenStarted() override { Reposition(); }
};

/// Puts its node on a side or corner of the root when it starts.
class Anchor final : public engine::Component {
 public:
  explicit Anchor(Pivot side) : side(side) {}

  const Pivot side;

 private:
  void WhenStarted() override;
};

}  // namespace toolkit
