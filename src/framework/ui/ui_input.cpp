#include "framework/ui/ui_input.h"

#include <map>

#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace qm {

namespace {

struct State {
  std::map<std::string, InputManager::Listeners> byKey;
  InputManager::Listeners everything;
  bool active = true;
};

InputUIEventProxy::Registration Listen(const InputUISource& source, InputUIEventType type, InputEventHandle callback) {
  const auto registration = std::make_shared<InputEventRegisterInfo>();
  registration->eventKey = InputUIEvent{source, type}.EventKey();
  InputManager::ListenersOf(registration->eventKey).Connect(*registration, std::move(callback));
  return registration;
}

}  // namespace

std::string InputUIEvent::EventKey() const {
  constexpr std::string_view kKinds[] = {"Click",     "Scroll",    "LongPress", "LongPress",
                                         "LongPress", "BeginDrag", "Drag",      "EndDrag"};
  return fmt::format("{}.{}.{}.{}", source.name, source.compName, source.pram, kKinds[static_cast<int>(type)]);
}

InputManager::Listeners& InputManager::ListenersOf(const std::string& eventKey) {
  return Static<State>().byKey[eventKey];
}

InputManager::Listeners& InputManager::OnEveryEventDispatch() { return Static<State>().everything; }

bool& InputManager::IsActive() { return Static<State>().active; }

void InputManager::Dispatch(const InputUIEvent& event) {
  if (!IsActive()) return;
  ListenersOf(event.EventKey())(event);
  OnEveryEventDispatch()(event);
}

void LongPressAcceptor::OnPointerDown(const PointerEvent& /*event*/) {
  heldFor_ = 0;
  waiting_ = true;
  OnLongPress(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(const PointerEvent& /*event*/) {
  waiting_ = false;
  OnLongPress(InputUIEventType::PressUp);
}

void LongPressAcceptor::Update() {
  if (!waiting_) return;
  heldFor_ += Time::Delta();
  if (heldFor_ <= LongPressTime) return;
  waiting_ = false;
  OnLongPress(InputUIEventType::LongPress);
}

namespace InputUIEventProxy {

Registration GetOnClickListener(Button& button, const InputUISource& source, InputEventHandle callback) {
  const Registration registration = Listen(source, InputUIEventType::Click, std::move(callback));
  button.onClick.Connect(*registration, [source] { InputManager::Dispatch({source, InputUIEventType::Click}); });
  return registration;
}

Registration GetLongPressListener(LongPressAcceptor& acceptor, const InputUISource& source, InputEventHandle callback) {
  const Registration registration = Listen(source, InputUIEventType::LongPress, std::move(callback));
  acceptor.OnLongPress.Connect(*registration, [source](InputUIEventType stage) {
    InputManager::Dispatch({source, stage});
  });
  return registration;
}

Registration GetOnDragListener(DragAcceptor& acceptor, InputUIEventType stage, const InputUISource& source,
                               InputEventHandle callback) {
  const Registration registration = Listen(source, stage, std::move(callback));
  acceptor.onDrag.Connect(*registration, [source, stage](InputUIEventType reached, const PointerEvent& pointer) {
    if (reached == stage) InputManager::Dispatch({source, stage, pointer.position, pointer.delta});
  });
  return registration;
}

Registration GetOnScrollListener(const InputUISource& source, InputEventHandle callback) {
  return Listen(source, InputUIEventType::Scroll, std::move(callback));
}

}  // namespace InputUIEventProxy

}  // namespace qm
