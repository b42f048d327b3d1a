#pragma once

#include "toolkit/placement.h"
#include "ui/common_zorv_sprite.h"

/// On a tall screen the game stays within a band around the centre, and bars cover the rest.
namespace ui {

/// Under a node with a `toolkit::Anchor`: pulls its own node back from the screen's edge to the
/// band's.
class UIMyAnchor final : public engine::Component {
 public:
  static constexpr int ANCHOR_TOP_MAX = 568, ANCHOR_BOTTOM_MAX = -568;

  /// The edges of the band, or of the screen where that is lower.
  static int GetTopAnchorY();
  static int GetBottomAnchorY();
  static int GetViewHeight() { return GetTopAnchorY() - GetBottomAnchorY(); }
  static int GetAnchorCentorGap(bool herfFlg);

  const toolkit::Anchor* anchor() const { return GetNode().Parent()->Get<toolkit::Anchor>(); }
  void EachStep() override;

 private:
  void WhenStarted() override;

  bool mStart = false;
};

/// A node on that side or corner of the band, to build on. It takes its place when it starts.
engine::Node& AddSafeAnchor(engine::Node& parent, std::string_view name, toolkit::Pivot side);

class FrameBar : public engine::Component {
 public:
  int SetDepth(int depth) { return sp->SetDepth(depth); }

 protected:
  void Build(std::string_view spriteName, toolkit::Pivot pivot);

 private:
  engine::Ref<CommonZorvSprite> sp;
};

/// Stands on its node.
class Header final : public FrameBar {
 public:
  void Init() { Build("koikard_anzenfram_top", toolkit::Pivot::Bottom); }
};

/// Hangs from its node.
class Footer final : public FrameBar {
 public:
  void Init() { Build("koikard_anzenfram_botom", toolkit::Pivot::Top); }
};

/// Gives the widget on its node the screen's size in pixels.
class ExpandTransform final : public engine::Component {
  void WhenStarted() override;
};

}  // namespace ui
