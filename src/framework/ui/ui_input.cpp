/*
 * Carries a control's signal through InputManager to a listener. A registration joins the
 * dispatcher of one event type, a key made from the source, and a tie that connects the control.
 * Once AddListener has run, the control's signal calls a Dispatch function, which fills in an
 * event and hands it to Send. Dispatching needs only a source, so it works without a control too.
 */
#include "framework/ui/ui_input.h"

#include "engine/core/time.h"

namespace qm {

void LongPressAcceptor::OnPointerDown(const PointerEvent& /*event*/) {
  heldFor_ = 0;
  waiting_ = true;
  OnLongPress(InputUIEventType::PressDown);
}

void LongPressAcceptor::OnPointerUp(const PointerEvent& /*event*/) {
  waiting_ = false;
  OnLongPress(InputUIEventType::PressUp);
}

// Fires on the first frame that takes the time held above the limit, not on reaching it: with a
// limit of 1 and frames of 0.25, the fourth gives 1.0 and the fifth, at 1.25, fires. Clearing
// waiting_ before the signal keeps it to once per press.
void LongPressAcceptor::Update() {
  if (!waiting_) return;
  heldFor_ += Time::Delta();
  if (heldFor_ <= LongPressTime) return;
  waiting_ = false;
  OnLongPress(InputUIEventType::LongPress);
}

InputEventRegisterInfo::InputEventRegisterInfo(InputManager::Dispatcher dispatcher, std::string key,
                                               InputListener listener, Tie tie)
    : eventKey(std::move(key)),
      callBack(std::move(listener)),
      dispatcher_(std::move(dispatcher)),
      tie_(std::move(tie)) {}

// tied_ is both the owner of the connection and the mark that this is listening, so a second call
// adds nothing. It has to exist before the tie runs, which connects the signal on its behalf.
void InputEventRegisterInfo::AddListener() {
  if (tied_) return;
  tied_ = std::make_unique<Trackable>();
  dispatcher_->AddListener(eventKey, callBack);
  if (tie_) tie_(*tied_);
}

// Emptying tied_ makes a repeated call harmless, including the destructor's after an explicit
// removal. The old owner dies with the condition, before the listener leaves the dispatcher.
void InputEventRegisterInfo::RemoveListener() {
  if (std::exchange(tied_, nullptr)) dispatcher_->RemoveListener(eventKey, callBack);
}

namespace InputUIEventProxy {

namespace {

// The event type chooses both the dispatcher and the form of the key. Nothing listens yet.
template <class Event>
Registration Register(const InputUISource& source, const InputEventHandle<Event>& callback,
                      InputEventRegisterInfo::Tie tie) {
  return std::make_shared<InputEventRegisterInfo>(InputManager::GetDispatcher<Event>(), Event::GetEventKey(source),
                                                  callback.Listener(), std::move(tie));
}

// Has that signal of the control call dispatch.
template <class Control, class... Args>
InputEventRegisterInfo::Tie Tie(Ref<Control> control, Signal<Args...> Control::*signal, const InputUISource& source,
                                void (*dispatch)(const InputUISource&, Args...)) {
  // Copies the control and source, since this runs only at AddListener, after the caller's
  // arguments may be gone. The control must still exist then.
  return
      [=](Trackable& owner) { ((*control).*signal).Connect(owner, [=](Args... args) { dispatch(source, args...); }); };
}

template <class Event>
Event GetUIEvent(const InputUISource& source, Vec2 position = {}, Vec2 delta = {}) {
  Event event;
  event.source = source;
  event.position = position;
  event.delta = delta;
  return event;
}

void Send(const auto& event) {
  // Events sent while input is inactive are dropped, not kept for later.
  if (IInputProxyBase::IsActive()) InputManager::Dispatch(event);
}

}  // namespace

Registration GetOnClickListener(Ref<Button> button, const InputUISource& source,
                                const InputEventHandle<InputUIOnClickEvent>& callback) {
  return Register(source, callback, Tie(button, &Button::onClick, source, DispatchOnClickEvent));
}

Registration GetLongPressListener(Ref<LongPressAcceptor> acceptor, const InputUISource& source,
                                  const InputEventHandle<InputUILongPressEvent>& callback) {
  // The stage is not part of the key, so one listener gets the press, the long press and the
  // release, and tells them apart by the event's type.
  return Register(source, callback, Tie(acceptor, &LongPressAcceptor::OnLongPress, source, DispatchLongPressEvent));
}

Registration GetOnBeginDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                                    const InputEventHandle<InputUIOnBeginDragEvent>& callback) {
  // Beginning, dragging and ending are separate event types; a listener for the whole drag needs a
  // registration for each.
  return Register(source, callback, Tie(acceptor, &DragAcceptor::onBeginDrag, source, DispatchBeginDragEvent));
}

Registration GetOnDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                               const InputEventHandle<InputUIOnDragEvent>& callback) {
  return Register(source, callback, Tie(acceptor, &DragAcceptor::onDrag, source, DispatchDragEvent));
}

Registration GetOnEndDragListener(Ref<DragAcceptor> acceptor, const InputUISource& source,
                                  const InputEventHandle<InputUIOnEndDragEvent>& callback) {
  return Register(source, callback, Tie(acceptor, &DragAcceptor::onEndDrag, source, DispatchEndDragEvent));
}

// With no tie, AddListener only enters the listener in the dispatcher. The caller has to keep the
// result, because its destructor removes the listener again.
Registration GetOnScrollListener(const InputUISource& source, const InputEventHandle<InputUIOnScrollEvent>& callback) {
  Registration registration = Register(source, callback, nullptr);
  registration->AddListener();
  return registration;
}

void DispatchOnClickEvent(const InputUISource& source) { Send(GetUIEvent<InputUIOnClickEvent>(source)); }

void DispatchLongPressEvent(const InputUISource& source, InputUIEventType stage) {
  // GetUIEvent fills in only what the events share, so the stage is added afterwards.
  auto event = GetUIEvent<InputUILongPressEvent>(source);
  event.type = stage;
  Send(event);
}

void DispatchScrollEvent(const InputUISource& source, Vec2 position) {
  Send(GetUIEvent<InputUIOnScrollEvent>(source, position));
}

void DispatchBeginDragEvent(const InputUISource& source, const PointerEvent& pointer) {
  Send(GetUIEvent<InputUIOnBeginDragEvent>(source, pointer.position, pointer.delta));
}

void DispatchDragEvent(const InputUISource& source, const PointerEvent& pointer) {
  Send(GetUIEvent<InputUIOnDragEvent>(source, pointer.position, pointer.delta));
}

void DispatchEndDragEvent(const InputUISource& source, const PointerEvent& pointer) {
  Send(GetUIEvent<InputUIOnEndDragEvent>(source, pointer.position, pointer.delta));
}

}  // namespace InputUIEventProxy

}  // namespace qm
