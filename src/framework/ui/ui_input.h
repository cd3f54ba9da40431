// Ties controls to the input layer: a control's click, press or drag becomes an event, which InputManager dispatches.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "framework/ui/input_manager.h"

namespace qm {

class DragAcceptor : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

  Signal<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
};

class LongPressAcceptor : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  float LongPressTime = 1;
  Signal<InputUIEventType> OnLongPress;  // PressDown, LongPress at most once, PressUp

 private:
  void Configure(const Props& props) override { props.Read("LongPressTime", LongPressTime); }
  void Update() override;
  void OnDisable() override { waiting_ = false; }

  float heldFor_ = 0;
  bool waiting_ = false;  // held, and not yet for long
};

// A listener and its tie to a control. Both hold from AddListener until RemoveListener, or until this is destroyed.
class InputEventRegisterInfo {
 public:
  // Connects the control's signal on behalf of that owner.
  using Tie = std::function<void(Trackable& owner)>;

  InputEventRegisterInfo(InputManager::Dispatcher dispatcher, std::string key, InputListener listener, Tie tie);
  ~InputEventRegisterInfo() { RemoveListener(); }

  void AddListener();
  void RemoveListener();

  const std::string eventKey;
  const InputListener callBack;

 private:
  InputManager::Dispatcher dispatcher_;
  Tie tie_;
  std::unique_ptr<Trackable> tied_;
};

namespace InputUIEventProxy {

using Registration = std::shared_ptr<InputEventRegisterInfo>;

// These wait for their AddListener.
Registration GetOnClickListener(Ref<Button> button, const InputUISource& source,
                                const InputEventHandle<InputUIOnClickEvent>& callback);
Registration GetLongPressListener(Ref<LongPressAcceptor> acceptor, const InputUISource& source,
                                  const InputEventHandle<InputUILongPressEvent>& callback);
Registration GetOnBeginDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                                    const InputEventHandle<InputUIOnBeginDragEvent>& callback);
Registration GetOnDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                               const InputEventHandle<InputUIOnDragEvent>& callback);
Registration GetOnEndDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                                  const InputEventHandle<InputUIOnEndDragEvent>& callback);
// This one listens at once, and has no control: whoever scrolls dispatches the event.
[[nodiscard]] Registration GetOnScrollListener(const InputUISource& source,
                                               const InputEventHandle<InputUIOnScrollEvent>& callback);

void DispatchOnClickEvent(const InputUISource& source);
void DispatchLongPressEvent(const InputUISource& source, InputUIEventType stage);
void DispatchScrollEvent(const InputUISource& source, Vec2 position);
void DispatchBeginDragEvent(const InputUISource& source, const PointerEvent& pointer);
void DispatchDragEvent(const InputUISource& source, const PointerEvent& pointer);
void DispatchEndDragEvent(const InputUISource& source, const PointerEvent& pointer);

}  // namespace InputUIEventProxy

}  // namespace qm
