/*
 * Moves the content's anchored position by drag, wheel, glide or a set position, and leaves the
 * rest to LateUpdate. While a drag lasts, OnDrag places the content and LateUpdate measures its
 * speed; afterwards Glide uses that speed up and brings the content back from beyond its ends.
 * Overshoot is the shared measure of how far it is out, and ContentBounds supplies the rectangle
 * for it. Time is unscaled.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/draw/camera.h"

namespace qm {
namespace {

constexpr float kSpringTime = 0.1f;
constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kVelocityTracking = 10;  // how fast the glide speed follows the finger, per second
constexpr float kWheelStep = 90;
constexpr float kNegligible = 0.01f;

}  // namespace

void ScrollRect::Configure(const Props& props) {
  content_ = Child(props.Get<std::string>("content", "Content"));
  props.Read("horizontal", scrolls_[0]);
  scrolls_[1] = props.Get("vertical", !scrolls_[0]);
  props.ReadEnum("movement", movement_, {"elastic", "clamped", "unrestricted"});
  props.Read("inertia", inertia_);
  lastPosition_ = content_->AnchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  StopMovement();
}

Vec2 ScrollRect::PointerInView(Vec2 screenPoint) const {
  return Object().WorldToLocal(Camera::ScreenToWorld(screenPoint));
}

// Carries the content's rectangle up through each parent into the view's space. A content smaller
// than the view is then grown to fit by its pivot: 200 high in a view of 300 with pivot 1, it gets
// the missing 100 at the bottom and so rests at the top.
Rect ScrollRect::ContentBounds() const {
  Rect bounds = content_->LocalRect();
  for (Ref<SceneObject> inner = content_; inner && inner.Get() != &Object(); inner = inner->Parent()) {
    bounds = Affine::Of(inner->LocalPosition(), 0, inner->Scale()).Bounds(bounds);
  }
  const Vec2 lack = glm::max(Object().Size() - bounds.Size(), Vec2());
  return {bounds.min - lack * content_->Pivot(), bounds.max + lack * (1.f - content_->Pivot())};
}

Vec2 ScrollRect::Overshoot(Vec2 delta) const {
  if (movement_ == Movement::Unrestricted) return {};
  const Rect view = Object().LocalRect();
  const Rect content = ContentBounds();
  // For a view from 0 to 100, content from 10 to 160 gives -10, and content from -60 to 90 gives
  // 10. As the bounds are at least as large as the view, the two terms are not both at work.
  Vec2 back = glm::min(view.min - content.min - delta, Vec2()) + glm::max(view.max - content.max - delta, Vec2());
  for (const int axis : {0, 1}) {
    if (!scrolls_[axis] || std::abs(back[axis]) < kNegligible) back[axis] = 0;
  }
  return back;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  // Gives less the further it is pulled and stays below the view's size: 100 beyond the end of a
  // view of 400 gives about 48.
  return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Rect view = Object().LocalRect();
  const Rect content = ContentBounds();
  const float hidden = content.Size()[axis] - view.Size()[axis];
  // Content of 1000 in a view of 400 hides 600; with 150 of that below the view's lower edge the
  // result is 0.25. Content that fits gives 0, which also avoids dividing by nothing.
  return hidden < kNegligible ? 0 : (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
  const Rect view = Object().LocalRect();
  const Rect content = ContentBounds();
  Vec2 moved = content_->AnchoredPosition();
  moved[axis] += view.min[axis] - content.min[axis] - position * (content.Size()[axis] - view.Size()[axis]);
  content_->SetAnchoredPosition(moved);
  velocity_[axis] = 0;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  const Vec2 now = content_->AnchoredPosition();
  content_->SetAnchoredPosition({scrolls_[0] ? position.x : now.x, scrolls_[1] ? position.y : now.y});
}

bool ScrollRect::AcceptsDrag(Vec2 direction) const {
  return scrolls_[std::abs(direction.x) > std::abs(direction.y) ? 0 : 1];
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  StopMovement();
  // Taken where the drag begins, not where the press was, so the content doesn't jump by the drag
  // threshold.
  pointerStart_ = PointerInView(event.position);
  contentStart_ = content_->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  // OnDisable ends the drag early, and its remaining events are ignored.
  if (!dragging_) return;
  // Worked out from the start of the drag each time, so the resistance beyond an end doesn't build
  // up from frame to frame.
  Vec2 position = contentStart_ + PointerInView(event.position) - pointerStart_;
  const Vec2 back = Overshoot(position - content_->AnchoredPosition());
  position += back;
  for (const int axis : {0, 1}) {
    if (movement_ == Movement::Elastic && back[axis] != 0)
      position[axis] -= RubberDelta(back[axis], Object().Size()[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

bool ScrollRect::OnWheel(float notches) {
  if (!Vertical()) return false;
  const Vec2 step(0, -notches * kWheelStep);
  StopMovement();
  // Overshoot shortens the step at an end, so the wheel doesn't stretch even an elastic view.
  SetContentPosition(content_->AnchoredPosition() + step + Overshoot(step));
  return true;
}

void ScrollRect::Glide(float seconds) {
  const Vec2 back = Overshoot({});
  if (back == Vec2() && velocity_ == Vec2()) return;
  Vec2 position = content_->AnchoredPosition();
  for (const int axis : {0, 1}) {
    float& speed = velocity_[axis];
    if (movement_ == Movement::Elastic && back[axis] != 0) {
      position[axis] = SmoothDamp(position[axis], position[axis] + back[axis], speed, kSpringTime, seconds);
    } else {
      // The power makes the slowing independent of the frame rate: two frames of half a second
      // leave the same speed as one of a second.
      speed *= inertia_ ? std::pow(kSpeedLeftAfterASecond, seconds) : 0;
      // Without this cut the speed would shrink for ever and the early return above would not be
      // reached.
      if (std::abs(speed) < 1) speed = 0;
      position[axis] += speed * seconds;
    }
  }
  if (movement_ == Movement::Clamped) position += Overshoot(position - content_->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!dragging_) {
    Glide(seconds);
  } else if (inertia_ && seconds > 0) {
    // Follows the measured speed gradually, by a fifth in a frame of 0.02 seconds, so a finger
    // that rests before letting go leaves little glide.
    velocity_ = Lerp(velocity_, (content_->AnchoredPosition() - lastPosition_) / seconds, seconds * kVelocityTracking);
  }
  if (content_->AnchoredPosition() == lastPosition_) return;
  onValueChanged();
  // Read again after the signal, so a move made by a listener does not raise it once more in the
  // next frame.
  lastPosition_ = content_->AnchoredPosition();
}

}  // namespace qm
