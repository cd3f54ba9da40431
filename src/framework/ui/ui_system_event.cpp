/*
 * Keeps two sets of listeners, one for every window and one by window name, and calls both when a
 * step in a window's life is dispatched. Handlers are wrapped on registration, so that one that
 * throws is logged and does not stop the rest or the window's own progress.
 */
#include "framework/ui/ui_system_event.h"

#include <map>

#include "engine/core/statics.h"
#include "framework/ui/ui_window_base.h"

namespace qm {

namespace {

using ByEvent = std::map<UIEvent, UISystemEvent::Listeners>;

struct State {
  ByEvent everyWindow;
  std::map<std::string, ByEvent> byName;
};

UISystemEvent::Listeners::Handler Logged(UISystemEvent::Listeners::Handler callback) {
  return [callback = std::move(callback)](UIWindowBase& ui) {
    try {
      callback(ui);
    } catch (const std::exception& error) {
      Debug::Error("UISystemEvent Dispatch error:{}", error.what());
    }
  };
}

void Raise(const ByEvent& listeners, UIEvent event, UIWindowBase& ui) {
  if (const auto found = listeners.find(event); found != listeners.end()) found->second(ui);
}

}  // namespace

UISystemEvent::Listeners::Id UISystemEvent::RegisterAllUIEvent(UIEvent event, Listeners::Handler callback) {
  return Static<State>().everyWindow[event].Connect(Logged(std::move(callback)));
}

// The connection's id is dropped here, so a listener registered by name cannot be removed through
// this class.
void UISystemEvent::RegisterEvent(const std::string& UIName, UIEvent event, Listeners::Handler callback) {
  Static<State>().byName[UIName][event].Connect(Logged(std::move(callback)));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, Listeners::Id id) {
  ByEvent& listeners = Static<State>().everyWindow;
  // Checked first because operator[] would quietly add an empty entry for an event that nobody has
  // registered.
  if (!listeners.contains(event)) return Debug::Error("RemoveAllUIEvent don't exits: {}", EnumName(event));
  listeners[event].Disconnect(id);
}

void UISystemEvent::Dispatch(UIWindowBase& ui, UIEvent event) {
  Raise(Static<State>().everyWindow, event, ui);
  Raise(Static<State>().byName[ui.UIName()], event, ui);
}

}  // namespace qm
