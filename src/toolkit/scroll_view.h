#pragma once

#include "toolkit/touch.h"

namespace toolkit {

class ScrollBar;

/// Scrolls the widgets below its node up and down through the clip rectangle of the node's `Panel`,
/// with momentum. It moves its own node and shifts the clip the other way, so place the node
/// before the first scroll. Content that fits springs back to the top after a drag, and content
/// that nothing moves stays where it was placed, also while hidden. An edge that hides content is
/// soft.
class ScrollView final : public engine::Component {
 public:
  /// Brings the top of the content to the top of the window.
  void ResetPosition();

  void Grab(bool held);
  /// By root units, upwards.
  void Drag(float distance);
  void Wheel(float notches);
  /// Glides by a wheel step, downwards for a negative one; a fifth of a step is about 100 units.
  void Scroll(float step);

  /// From 0 at the top to 1 at the bottom.
  float Progress() const;
  void SetProgress(float progress);
  /// How much of the content shows, at most 1.
  float VisibleShare() const;

  /// How far a flick carries on.
  float momentumAmount = 35;
  /// Optional; shown only while the content does not fit.
  engine::Ref<ScrollBar> verticalScrollBar;

 private:
  /// The content's top edge is `above` units over the window's, of at most `range`.
  struct Extent {
    float above, range, window;
  };

  void WhenStarted() override { ShowPosition(); }
  void WhenDisabled() override;
  void AfterStep() override;
  Extent Measure() const;
  void Move(float distance);
  /// Not past either end.
  void MoveWithin(float distance);
  void Glide();
  void ShowPosition();

  bool held = false;
  bool settled = true;
  float velocity = 0;  // units per step
  float dragged = 0;   // in this step
  float glide = 0;     // still to be scrolled
};

/// Scrolls a view when its node's collider is dragged.
class DragScroll final : public TouchHandler {
 public:
  /// The nearest one above its node when empty.
  engine::Ref<ScrollView> scrollView;

 private:
  ScrollView* View() const;
  void OnPress(bool pressed) override;
  void OnDrag(Vec2 delta) override;
};

/// A thumb that runs down a track. Both have their pivot at the centre and the same parent; where
/// they have colliders, pressing or dragging them scrolls.
class ScrollBar final : public engine::Component {
 public:
  engine::Ref<Widget> track, thumb;

 private:
  friend class ScrollView;

  void WhenStarted() override;
  void Show(ScrollView& shown);
  float FingerY() const;
  void MoveThumbTo(float y);

  engine::Ref<ScrollView> view;
  float grip = 0;  // of the finger above the thumb's centre
};

}  // namespace toolkit
