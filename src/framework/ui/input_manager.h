// Keyed dispatch of input events. Each event class has a dispatcher, which calls the listeners of the event's key, then
// those that hear the whole class, then those that hear everything. A listener that throws does not stop the rest.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/type_name.h"
#include "framework/ui/input_events.h"

namespace qm {

using InputListener = std::shared_ptr<const std::function<void(const IInputEventBase&)>>;

// A function of one class of event. Copies count as the same listener.
template <class Event>
class InputEventHandle {
 public:
  template <std::invocable<const Event&> Function>
  InputEventHandle(Function function)
      : listener_(std::make_shared<InputListener::element_type>(
            [function](const IInputEventBase& event) { function(dynamic_cast<const Event&>(event)); })) {}

  const InputListener& Listener() const { return listener_; }

 private:
  InputListener listener_;
};

// Given the event's key and the event.
using InputEventCallBack = Signal<const std::string&, const IInputEventBase&>;

class IInputDispatcher {
 public:
  virtual ~IInputDispatcher() = default;

  void AddListener(const std::string& eventKey, const InputListener& listener);
  bool RemoveListener(const std::string& eventKey, const InputListener& listener);  // whether it was there
  // Throws std::bad_cast for an event of another class.
  void Dispatch(const IInputEventBase& event);

  Signal<const IInputEventBase&> OnEventDispatch;
  InputEventCallBack OnAllEventDispatch;

 private:
  virtual bool Accepts(const IInputEventBase& event) const = 0;
  void AllEventDispatch(const std::string& eventKey, const IInputEventBase& event) const;

  std::map<std::string, std::vector<InputListener>> listeners_;
};

template <class Event>
class InputDispatcher final : public IInputDispatcher {
  bool Accepts(const IInputEventBase& event) const override { return dynamic_cast<const Event*>(&event) != nullptr; }
};

// An event name is the name of an event class. By name alone, only the interface events' dispatchers can be loaded.
class InputManager {
 public:
  using Dispatcher = std::shared_ptr<IInputDispatcher>;
  using AnyHandle = InputEventHandle<IInputEventBase>;

  // Has the operation creators polled once a frame.
  static void Init();
  static InputEventCallBack& OnEveryEventDispatch();

  static Dispatcher LoadDispatcher(const std::string& eventName);  // throws when it is loaded already
  static Dispatcher GetDispatcher(const std::string& eventName);   // loads it on first use
  template <class Event>
  static Dispatcher GetDispatcher() {
    Dispatcher& dispatcher = Slot(TypeName(typeid(Event)));
    if (!dispatcher) dispatcher = std::make_shared<InputDispatcher<Event>>();
    return dispatcher;
  }
  static void RemoveDispatcher(const std::string& eventName) { Slot(eventName) = nullptr; }
  template <class Event>
  static void UnLoadDispatcher() {
    RemoveDispatcher(TypeName(typeid(Event)));
  }

  static void Dispatch(const std::string& eventName, const IInputEventBase& event);
  template <class Event>
  static void Dispatch(const Event& event) {
    GetDispatcher<Event>()->Dispatch(event);
  }

  static void AddListener(const std::string& eventName, const std::string& eventKey, const AnyHandle& handle);
  // Throws when it was never added; the typed form does not.
  static void RemoveListener(const std::string& eventName, const std::string& eventKey, const AnyHandle& handle);
  template <class Event>
  static void AddListener(const std::string& eventKey, const InputEventHandle<Event>& handle) {
    GetDispatcher<Event>()->AddListener(eventKey, handle.Listener());
  }
  template <class Event>
  static void RemoveListener(const std::string& eventKey, const InputEventHandle<Event>& handle) {
    GetDispatcher<Event>()->RemoveListener(eventKey, handle.Listener());
  }

  // For every key of one class.
  template <class Event>
  static void AddListener(const InputEventHandle<Event>& handle) {
    GetDispatcher<Event>()->OnEventDispatch.Connect(*handle.Listener());
  }
  static InputEventCallBack::Id AddAllEventListener(const std::string& eventName, InputEventCallBack::Handler callback);
  static void RemoveAllEventListener(const std::string& eventName, InputEventCallBack::Id id);

 private:
  static Dispatcher& Slot(const std::string& eventName);
};

namespace IInputProxyBase {
bool& IsActive();  // while it is false, neither controls nor creators dispatch anything
}

// Makes events out of something other than a control, such as a gesture.
class IInputOperationEventCreater {
 public:
  virtual ~IInputOperationEventCreater() = default;
  virtual void EventTriggerLogic() = 0;
};

class InputOperationEventProxy {
 public:
  template <class Creater>
  static void LoadEventCreater() {
    UnLoadEventCreater<Creater>();
    Creaters().push_back(std::make_shared<Creater>());
  }
  template <class Creater>
  static void UnLoadEventCreater() {
    std::erase_if(Creaters(), [](const auto& loaded) { return dynamic_cast<Creater*>(loaded.get()) != nullptr; });
  }
  static void DispatchInputOperationEvent(const IInputOperationEventBase& event, const std::string& eventName);

 private:
  friend class InputManager;

  static std::vector<std::shared_ptr<IInputOperationEventCreater>>& Creaters();
  static void Update();
};

}  // namespace qm
