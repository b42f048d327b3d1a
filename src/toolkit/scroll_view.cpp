/*
 * Scrolls content by moving its node and shifting the clip back by the same distance, so the
 * window stays put on the screen. No scroll offset is stored: Measure derives it from the widgets'
 * boxes and the clip each time, so changed content is taken into account at once. Drags move the
 * content directly and may pass its ends, while wheel, glide and scroll bar go through
 * SetProgress, which stops at them. AfterStep then carries on momentum and springs back until the
 * content has settled.
 */
#include "toolkit/scroll_view.h"

#include "engine/screen.h"

namespace toolkit {
namespace {

constexpr float kWheelNotch = 90;
/// The length of a whole wheel step, and the share of what is left of it that one frame covers.
constexpr float kScrollStepLength = 520, kGlideShare = 0.3f;
/// Past either end the content follows this share of the finger, and springs back by this share.
constexpr float kOverscrollFollow = 0.35f;
constexpr float kSpringBack = 0.2f;
constexpr float kRestSpeed = 0.2f;
constexpr int kShortestThumb = 48;
constexpr float kSoftEdge = 28;

}  // namespace

ScrollView::Extent ScrollView::Measure() const {
  const engine::Node& node = GetNode();
  const Panel* panel = node.Get<Panel>();
  // Without a clip there is nothing to scroll, and a window of 1 keeps VisibleShare from dividing
  // by zero.
  if (!panel || !panel->clip) return {0, 0, 1};
  const engine::Transform toLocal = node.ToWorld().Inverse();
  std::optional<Rect> content;
  for (const Widget* widget : node.GetInChildren<Widget>()) {
    if (!widget->IsEnabled()) continue;
    const Rect box = (toLocal * widget->GetNode().ToWorld()).Bounds(widget->Box());
    content = content ? content->Joined(box) : box;
  }
  const float window = panel->clip->Size().y;
  if (!content) return {0, 0, window};
  const float excess = content->Size().y - window;
  // Content 900 high in a window of 600 has a range of 300; with its top 120 over the window's,
  // progress is 0.4. An excess of up to half a unit counts as fitting.
  return {content->max.y - panel->clip->max.y, excess > 0.5f ? excess : 0, window};
}

void ScrollView::Move(float distance) {
  if (Panel* panel = GetNode().Get<Panel>(); panel && panel->clip) {
    // The position is in the parent's units and the clip in the node's own, hence the scale on one
    // of them only.
    GetNode().position.y += distance * GetNode().scale.y;
    panel->clip->min.y -= distance;
    panel->clip->max.y -= distance;
  }
  ShowPosition();
}

void ScrollView::ShowPosition() {
  if (Panel* panel = GetNode().Get<Panel>()) {
    const Extent extent = Measure();
    // A fade is no longer than what can be hidden, and the two together never exceed the window.
    const float softest = std::min({kSoftEdge, extent.range, extent.window / 2});
    panel->softTop = std::clamp(extent.above, 0.f, softest);
    panel->softBottom = std::clamp(extent.range - extent.above, 0.f, softest);
  }
  if (verticalScrollBar) verticalScrollBar->Show(*this);
}

void ScrollView::ResetPosition() {
  glide = 0;
  SetProgress(0);
}

float ScrollView::Progress() const {
  const Extent extent = Measure();
  return extent.range > 0 ? std::clamp(extent.above / extent.range, 0.f, 1.f) : 0;
}

void ScrollView::SetProgress(float progress) {
  const Extent extent = Measure();
  velocity = 0;
  // The move is the difference between the wanted offset and the present one: from 120 to the end
  // of a range of 300 it is 180.
  Move(std::clamp(progress, 0.f, 1.f) * extent.range - extent.above);
}

float ScrollView::VisibleShare() const {
  const Extent extent = Measure();
  return extent.window / (extent.window + extent.range);
}

void ScrollView::Grab(bool grabbed) {
  held = grabbed;
  settled = false;
  if (held) velocity = glide = 0;
}

void ScrollView::Drag(float distance) {
  const Extent extent = Measure();
  if (extent.range == 0) return;
  distance /= GetNode().ToWorld().Scale().y;
  if (extent.above < 0 || extent.above > extent.range) distance *= kOverscrollFollow;
  dragged += distance;
  Move(distance);
}

void ScrollView::Wheel(float notches) { MoveWithin(-notches * kWheelNotch); }

void ScrollView::Scroll(float step) { glide -= step * kScrollStepLength; }

void ScrollView::MoveWithin(float distance) {
  const Extent extent = Measure();
  if (extent.range > 0) SetProgress((extent.above + distance) / extent.range);
}

void ScrollView::Glide() {
  // A glide of 100 covers 30, then 21, then 14.7. The last bit below one unit is taken whole, so
  // that the glide reaches exactly 0 and stops.
  const float distance = std::abs(glide) < 1 ? glide : glide * kGlideShare;
  glide -= distance;
  MoveWithin(distance);
}

// Hiding lets go of a finger, as lifting it would; a list at rest stays where it is.
void ScrollView::WhenDisabled() {
  if (held) Grab(false);
}

void ScrollView::AfterStep() {
  // No release comes when the row under the finger has been destroyed.
  if (held && !engine::Input::Current().IsFingerDown()) Grab(false);
  if (glide != 0) Glide();
  // The speed follows the finger by 40 percent a step, so a finger that rests before it lifts
  // leaves little momentum. The exchange starts the next step's sum at 0.
  if (held) velocity = std::lerp(velocity, std::exchange(dragged, 0), 0.4f);
  if (held || settled) return;
  const Extent extent = Measure();
  // Negative before the top, positive past the end, and 0 in between. At -50 the spring alone
  // moves the content 10 units up in this step.
  const float beyond = extent.above - std::clamp(extent.above, 0.f, extent.range);
  // The default amount of 35 keeps 35/36 of the speed each step; past an end half of it goes.
  velocity *= std::abs(beyond) > kRestSpeed ? 0.5f : momentumAmount / (momentumAmount + 1);
  settled = std::abs(velocity) < kRestSpeed && std::abs(beyond) < kRestSpeed;
  // The settling step covers the whole remainder, so the content comes to rest exactly on its end.
  Move(settled ? -beyond : velocity - beyond * kSpringBack);
}

ScrollView* DragScroll::View() const {
  return scrollView ? scrollView.Get() : GetNode().GetInParents<ScrollView>();
}

void DragScroll::OnPress(bool pressed) {
  if (ScrollView* view = View()) view->Grab(pressed);
}

void DragScroll::OnDrag(Vec2 delta) {
  if (ScrollView* view = View()) view->Drag(delta.y);
}

void ScrollBar::WhenStarted() {
  const engine::Ref<ScrollBar> self(this);
  for (const engine::Ref<Widget>& part : {track, thumb}) {
    EventListener& listener = EventListener::Of(part->GetNode());
    listener.onDrag = [self](Vec2) { self->MoveThumbTo(self->FingerY() - self->grip); };
    listener.onPress = [self, onThumb = part == thumb](bool pressed) {
      if (!pressed) return;
      // On the thumb the finger keeps its distance from the centre, so the thumb doesn't jump; on
      // the track the thumb centres itself on the finger.
      self->grip = onThumb ? self->FingerY() - self->thumb->GetNode().position.y : 0;
      self->MoveThumbTo(self->FingerY() - self->grip);
    };
  }
}

void ScrollBar::Show(ScrollView& shown) {
  view = shown;
  const float share = shown.VisibleShare();
  thumb->height = std::max(kShortestThumb, static_cast<int>(track->height * share));
  // With a track of 400 and a thumb of 100, the thumb's centre runs from 150 above the track's
  // centre at progress 0 to 150 below it at 1.
  thumb->GetNode().position.y =
      track->GetNode().position.y + (track->height - thumb->height) * (0.5f - shown.Progress());
  for (Widget* part : {track.Get(), thumb.Get()}) {
    part->GetNode().SetActive(share < 1);
    if (auto* collider = part->GetNode().Get<engine::Collider>()) {
      collider->size = {std::max<float>(collider->size.x, part->width), part->height};
    }
  }
}

float ScrollBar::FingerY() const {
  const Vec2 finger =
      engine::Screen::Current().ToWorld(engine::Input::Current().GetFinger().position);
  return thumb->GetNode().Parent()->WorldToLocal({finger, 0}).y;
}

void ScrollBar::MoveThumbTo(float y) {
  const int travel = track->height - thumb->height;
  // The inverse of the placement in Show. The thumb isn't moved here: SetProgress moves the
  // content, and that calls Show again. Until the first Show there is no view and nothing happens.
  if (view && travel > 0) view->SetProgress(0.5f - (y - track->GetNode().position.y) / travel);
}

}  // namespace toolkit
