// Keyed dispatch of interface input. A control's click, press, scroll or drag becomes an event with a key such as
// "PlayWindow0.BtnOk.1.Click", which goes to that key's listeners and then to those that hear everything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/button.h"

namespace qm {

enum class InputUIEventType { Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag, EndDrag };

// Which control of which window, and a parameter of the listener's choosing.
struct InputUISource {
  std::string name;  // the window's event key
  std::string compName;
  std::string pram;
};

struct InputUIEvent {
  InputUISource source;
  InputUIEventType type = InputUIEventType::Click;
  Vec2 position{};  // of a scroll or a drag
  Vec2 delta{};     // of a drag

  // The three stages of a press share the key of the long press.
  std::string EventKey() const;
};

using InputEventHandle = std::function<void(const InputUIEvent&)>;

class InputManager {
 public:
  using Listeners = Signal<const InputUIEvent&>;

  static Listeners& ListenersOf(const std::string& eventKey);
  static Listeners& OnEveryEventDispatch();
  static bool& IsActive();  // while it is false nothing is dispatched
  static void Dispatch(const InputUIEvent& event);
};

// A listener and its tie to a control. Both last as long as it does.
struct InputEventRegisterInfo : Trackable {
  std::string eventKey;
};

class DragAcceptor : public Component, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { onDrag(InputUIEventType::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { onDrag(InputUIEventType::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { onDrag(InputUIEventType::EndDrag, event); }

  Signal<InputUIEventType, const PointerEvent&> onDrag;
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

// Makes a control's input into events, and listens for them.
namespace InputUIEventProxy {

using Registration = std::shared_ptr<InputEventRegisterInfo>;

[[nodiscard]] Registration GetOnClickListener(Button& button, const InputUISource& source, InputEventHandle callback);
[[nodiscard]] Registration GetLongPressListener(LongPressAcceptor& acceptor, const InputUISource& source,
                                                InputEventHandle callback);
// stage is BeginDrag, Drag or EndDrag.
[[nodiscard]] Registration GetOnDragListener(DragAcceptor& acceptor, InputUIEventType stage,
                                             const InputUISource& source, InputEventHandle callback);
// No control is tied to it: whoever scrolls dispatches the event.
[[nodiscard]] Registration GetOnScrollListener(const InputUISource& source, InputEventHandle callback);

}  // namespace InputUIEventProxy

}  // namespace qm
