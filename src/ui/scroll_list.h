#pragma once

#include "toolkit/placement.h"
#include "toolkit/scroll_view.h"
#include "ui/common_zorv_sprite.h"

namespace ui {

/// The track and thumb of a list.
class ScrollBar final : public engine::Component {
 public:
  static ScrollBar& CreateObject(engine::Node& parent, bool activeFlg = true);
  void Init();

  int SetDepth(int depth) { return spFg->SetDepth(spBg->SetDepth(depth)); }
  void SetLayer(engine::Layer layer) { GetNode().layer = layer; }
  void SetHitEnable(bool enabled);
  void SetHeight(int height);
  void Show(float time);
  void Hide(float time);

  engine::Ref<toolkit::ScrollBar> scrollbar;

 private:
  engine::Ref<CommonZorvSprite> spBg, spFg;
};

/// A bar for a view that a layout builds itself: hand it to the view's `verticalScrollBar`.
toolkit::ScrollBar& AddScrollBar(engine::Node& parent, engine::Vec2 at, float height);

/// One row of a list. A derived row gives its own widgets their depths in the matching steps.
class BaseScrollContainer : public engine::Component {
 public:
  static constexpr int SP_BG_DEFAULT_WIDTH = 620, SP_BG_DEFAULT_HEIGHT = 70;

  virtual int width() const { return SP_BG_DEFAULT_WIDTH; }
  virtual int height() const { return SP_BG_DEFAULT_HEIGHT; }
  /// Without a view, dragging the row scrolls the one that it lies in.
  virtual void Init(toolkit::ScrollView* scrollView);

  virtual int SetDepth(int depth);
  virtual int SetDepthBgSp(int depth) { return spBg->SetDepth(depth); }
  virtual int SetDepthIconTex(int depth) { return depth; }
  virtual int SetDepthSp(int depth) { return depth; }
  virtual int SetDepthLabel(int depth) { return depth; }
  virtual int SetDepthNumlabel(int depth) { return depth; }
  virtual int SetDepthButtonSp(int depth) { return depth; }
  virtual int SetDepthButtonAdd(int depth) { return depth; }
  virtual void SetLayer(engine::Layer layer) { GetNode().layer = layer; }
  virtual void SetHitEnable(bool enabled);
  virtual void Refresh() {}
  void SetScrollView(toolkit::ScrollView* scrollView);

 protected:
  engine::Ref<CommonZorvSprite> spBg;
};

/// A clipped window of rows, with a frame and a bar. After `Init`, a derived list adds its rows
/// under the scroll view's node and calls `ResetPositionWithScroll` and `SetDepth`.
class BaseScrollViewer : public engine::Component {
 public:
  static constexpr int SP_BG_DEFAULT_WIDTH = 630, SP_BG_DEFAULT_HEIGHT = 560;

  /// The rows take this panel depth, the frame and the bar the next.
  virtual void Init(int scrollPanelDepth);
  virtual void SetGridSize();
  virtual int SetDepthContainerBg(int depth) { return spBg->SetDepth(depth); }
  virtual int SetDepthContainer(int depth) { return depth; }
  virtual int SetDepthFrame(int depth) { return spFrame->SetDepth(scrollbar->SetDepth(depth)); }
  virtual void SetLayer(engine::Layer layer) { GetNode().layer = layer; }
  virtual int SetDepth(int depth);

  engine::Rect PANEL_CLIP_REGION() const { return engine::Rect::Around({0, 0}, {width, height}); }
  void ResetPosition() { grid->Reposition(); }
  void ResetPositionWithScroll();

  /// Read by `Init`.
  int width = SP_BG_DEFAULT_WIDTH, height = SP_BG_DEFAULT_HEIGHT;
  engine::Ref<engine::Node> objScroll;
  engine::Ref<toolkit::Panel> panelScroll, panelFrame;
  engine::Ref<toolkit::ScrollView> scrollView;
  engine::Ref<toolkit::Grid> grid;
  int baseDepth = 0;
  engine::Ref<CommonZorvSprite> spBg, spFrame;
  engine::Ref<ScrollBar> scrollbar;
};

}  // namespace ui
