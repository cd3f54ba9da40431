// A view (its object's rectangle) over a larger content, which a drag or the wheel moves. It glides on after a drag
// and springs back from beyond its ends. One that scrolls along a single axis leaves drags across it to its ancestors.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/input.h"

namespace qm {

class ScrollRect : public HitArea, public DragHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  SceneObject& Content() const { return *content_; }

  // 0 shows the content's left or bottom end, 1 its right or top end. Setting one stops the glide along it.
  float HorizontalPosition() const { return NormalizedPosition(0); }
  float VerticalPosition() const { return NormalizedPosition(1); }
  void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }

  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  bool AcceptsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  // Positive notches show what is further up. Returns whether it scrolls that way at all.
  virtual bool OnWheel(float notches);

  Signal<> onValueChanged;  // late in any frame in which the content has moved

 protected:
  void Configure(const Props& props) override;
  void LateUpdate() override;
  void OnDisable() override;

  // Sets the content's anchored position along the axes that scroll.
  virtual void SetContentPosition(Vec2 position);

  // The following are in the view's own space.
  Vec2 PointerInView(Vec2 screenPoint) const;
  Rect ContentBounds() const;  // never smaller than the view
  // How far the content, once moved by delta, would have to go back to cover the view.
  Vec2 Overshoot(Vec2 delta) const;
  // How far the content gives when it is pulled that far beyond an end.
  static float RubberDelta(float overStretching, float viewSize);

  Vec2 ContentStartPosition() const { return contentStart_; }  // when the drag began
  Movement GetMovement() const { return movement_; }
  bool Vertical() const { return scrolls_[1]; }

 private:
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float position);
  void Glide(float seconds);

  Ref<SceneObject> content_;
  bool scrolls_[2] = {false, true};
  Movement movement_ = Movement::Elastic;
  bool inertia_ = true;
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 lastPosition_{};
  Vec2 velocity_{};
};

}  // namespace qm
