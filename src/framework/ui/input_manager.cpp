/*
 * Routes input events to their listeners through one dispatcher per event class, held with the
 * operation creators and the active flag in a single static State. A call by class name goes
 * through GetDispatcher, which finds the slot or loads it, and then on to that dispatcher. Once
 * Init has hooked Update to the frame callback, creators are polled there, and
 * DispatchInputOperationEvent takes their events back into the same path.
 */
#include "framework/ui/input_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/statics.h"
#include "framework/core/application_manager.h"

namespace qm {

namespace {

struct State {
  std::map<std::string, InputManager::Dispatcher> dispatchers;
  InputEventCallBack everything;
  std::vector<std::shared_ptr<IInputOperationEventCreater>> creaters;
  bool active = true;
};

// Loads the dispatcher of whichever of these classes has that name.
template <class... Events>
bool LoadNamed(const std::string& eventName) {
  // The fold stops at the first match, and GetDispatcher fills the slot as a side effect. For the
  // third name listed, two comparisons fail, the third creates its dispatcher, and the rest are
  // skipped.
  return ((TypeName(typeid(Events)) == eventName && InputManager::GetDispatcher<Events>()) || ...);
}

}  // namespace

void IInputDispatcher::AddListener(const std::string& eventKey, const InputListener& listener) {
  listeners_[eventKey].push_back(listener);
}

bool IInputDispatcher::RemoveListener(const std::string& eventKey, const InputListener& listener) {
  std::vector<InputListener>& listeners = listeners_[eventKey];
  // Compares pointers, not functions: only a handle copied from the added one matches, and a
  // listener added twice needs two removals.
  const auto found = std::ranges::find(listeners, listener);
  if (found == listeners.end()) return false;
  listeners.erase(found);
  return true;
}

void IInputDispatcher::Dispatch(const IInputEventBase& event) {
  if (!Accepts(event)) throw std::bad_cast();
  const std::string key = event.EventKey();
  // Runs over a copy, so a listener may add or remove others meanwhile; one removed in
  // mid-dispatch is still called this time, and one added waits for a later event.
  for (const InputListener& listener : std::vector(listeners_[key])) Guarded([&] { (*listener)(event); });
  OnEventDispatch(event);
  AllEventDispatch(key, event);
}

void IInputDispatcher::AllEventDispatch(const std::string& eventKey, const IInputEventBase& event) const {
  // The signal for everything fires before this class's own.
  InputManager::OnEveryEventDispatch()(eventKey, event);
  OnAllEventDispatch(eventKey, event);
}

void InputManager::Init() { ApplicationManager::Callbacks().onUpdate.Connect(InputOperationEventProxy::Update); }

InputEventCallBack& InputManager::OnEveryEventDispatch() { return Static<State>().everything; }

InputManager::Dispatcher& InputManager::Slot(const std::string& eventName) {
  // An unknown name gets an empty slot, so callers test the pointer for null.
  return Static<State>().dispatchers[eventName];
}

InputManager::Dispatcher InputManager::LoadDispatcher(const std::string& eventName) {
  if (Slot(eventName)) throw std::logic_error(eventName + " Dispatcher has exist!");
  if (!LoadNamed<InputUIOnClickEvent, InputUILongPressEvent, InputUIOnScrollEvent, InputUIOnBeginDragEvent,
                 InputUIOnDragEvent, InputUIOnEndDragEvent>(eventName)) {
    throw std::invalid_argument(eventName + " is not IInputDispatcher subclass!");
  }
  return Slot(eventName);
}

// An operation event's class can be named here only after the typed GetDispatcher has filled its
// slot; otherwise LoadDispatcher throws.
InputManager::Dispatcher InputManager::GetDispatcher(const std::string& eventName) {
  return Slot(eventName) ? Slot(eventName) : LoadDispatcher(eventName);
}

void InputManager::Dispatch(const std::string& eventName, const IInputEventBase& event) {
  GetDispatcher(eventName)->Dispatch(event);
}

void InputManager::AddListener(const std::string& eventName, const std::string& eventKey, const AnyHandle& handle) {
  GetDispatcher(eventName)->AddListener(eventKey, handle.Listener());
}

void InputManager::RemoveListener(const std::string& eventName, const std::string& eventKey, const AnyHandle& handle) {
  if (GetDispatcher(eventName)->RemoveListener(eventKey, handle.Listener())) return;
  throw std::out_of_range(
      fmt::format("RemoveListener Exception: dont find Listener Hash ! eventKey: ->{}<-", eventKey));
}

InputEventCallBack::Id InputManager::AddAllEventListener(const std::string& eventName,
                                                         InputEventCallBack::Handler callback) {
  return GetDispatcher(eventName)->OnAllEventDispatch.Connect(std::move(callback));
}

void InputManager::RemoveAllEventListener(const std::string& eventName, InputEventCallBack::Id id) {
  GetDispatcher(eventName)->OnAllEventDispatch.Disconnect(id);
}

bool& IInputProxyBase::IsActive() { return Static<State>().active; }

std::vector<std::shared_ptr<IInputOperationEventCreater>>& InputOperationEventProxy::Creaters() {
  return Static<State>().creaters;
}

void InputOperationEventProxy::Update() {
  if (!IInputProxyBase::IsActive()) return;
  // The copy lets a creator load or unload creators, itself included, while it runs.
  for (const auto& creater : std::vector(Creaters())) Guarded([&] { creater->EventTriggerLogic(); });
}

void InputOperationEventProxy::DispatchInputOperationEvent(const IInputOperationEventBase& event,
                                                           const std::string& eventName) {
  // While input is inactive the event is dropped, not queued.
  if (IInputProxyBase::IsActive()) InputManager::Dispatch(eventName, event);
}

}  // namespace qm
