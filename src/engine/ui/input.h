// The pointer and the keys: polled through Input, or heard by the components of the object under the pointer.
//
// The topmost thing that stops the pointer takes a press. Its handlers, or else those of its nearest ancestor that has
// any, hear of it. Positions are logical screen pixels from the bottom left.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

enum class Key { Back, Enter, Backspace, Q, T, F3 };

namespace Input {

Vec2 PointerPosition();
bool PointerHeld();
bool PointerDown();  // went down this frame
bool PointerUp();    // came up this frame
bool KeyDown(Key key);
const std::string& TypedText();  // this frame's

// The object that would take a press at that point, or nothing.
Ref<SceneObject> ObjectAt(Vec2 screenPoint);

}  // namespace Input

struct PointerEvent {
  Vec2 position{};
  Vec2 pressPosition{};
  Vec2 delta{};  // since the last frame
};

// Mixed into a component.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also when a drag takes the press over; there is no click then.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // The held pointer has left it, or a drag has taken the press over.
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  // After OnPointerUp, when the release was over it.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}

 protected:
  ~PointerHandler() = default;
};

// Mixed into a component. A drag goes to all handlers of the nearest object on which none refuses its direction.
class DragHandler {
 public:
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

// Makes its object's rectangle stop the pointer without drawing anything.
class HitArea : public Component {};

// Switches the routing of pointer events off while it is disabled. Without one, routing is on.
class EventSystem : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qm
