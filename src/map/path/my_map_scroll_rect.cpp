/*
 * Holds the island's view near the ends of the map and, after a drag, brings it back to
 * maxVertical_. Follow places the content while the finger moves, OnValaueChange limits every
 * reported position, and GuiWei runs from release until the gap is closed or a new drag begins.
 */
#include "map/path/my_map_scroll_rect.h"

#include <algorithm>

namespace qm {
namespace {

constexpr float kElasticNum = 0.2f;
constexpr float kPullBackAhead = 0.02f;  // of the overshoot, while the view is beyond the level to play
constexpr float kOverscroll = 0.01f;
constexpr float kSpringShare = 0.3f;  // of the gap, each frame
constexpr float kArrived = 0.0001f;

}  // namespace

void MyMapScrollRect::Awake() {
  onValueChanged.Connect(*this, [this] { OnValaueChange(); });
}

void MyMapScrollRect::OnValaueChange() {
  const float position = VerticalPosition();
  const float allowed = std::clamp(position, -kOverscroll, 1 + kOverscroll);
  if (allowed != position) SetVerticalPosition(allowed);
}

void MyMapScrollRect::OnBeginDrag(const PointerEvent& event) {
  // Stopped first, or the spring would keep pulling the content against the finger.
  springBack_.Stop();
  MapScrollRect::OnBeginDrag(event);
}

void MyMapScrollRect::Follow(const PointerEvent& scaled) {
  Vec2 position = ContentStartPosition() + PointerInView(scaled.position) - PointerInView(DragStart());
  const float back = Overshoot(position - Content().AnchoredPosition()).y;
  // A correction of 100 is applied whole up to the level to play, but beyond it only as 2.
  position.y += VerticalPosition() > maxVertical_ ? back * kPullBackAhead : back;
  if (GetMovement() == Movement::Elastic) position.y -= RubberDelta(back, Object().Size().y) * kElasticNum;
  SetContentPosition(position);
}

void MyMapScrollRect::OnEndDrag(const PointerEvent& event) {
  MapScrollRect::OnEndDrag(event);
  if (VerticalPosition() > maxVertical_) springBack_ = StartRoutine(GuiWei());
}

Routine MyMapScrollRect::GuiWei() {
  while (VerticalPosition() > maxVertical_ + kArrived) {
    // A gap of 0.1 becomes 0.07, then 0.049. It never quite reaches zero, hence kArrived and the
    // exact position set at the end.
    SetVerticalPosition(Lerp(VerticalPosition(), maxVertical_, kSpringShare));
    co_await NextFrame();
  }
  SetVerticalPosition(maxVertical_);
}

}  // namespace qm
