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

}  // namespace

UISystemEvent::Listeners::Id UISystemEvent::RegisterAllUIEvent(UIEvent event, Listeners::Handler callback) {
  return Static<State>().everyWindow[event].Connect(std::move(callback));
}

void UISystemEvent::RegisterEvent(const std::string& UIName, UIEvent event, Listeners::Handler callback) {
  Static<State>().byName[UIName][event].Connect(std::move(callback));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, Listeners::Id id) {
  Static<State>().everyWindow[event].Disconnect(id);
}

void UISystemEvent::Dispatch(UIWindowBase& ui, UIEvent event) {
  Static<State>().everyWindow[event](ui);
  Static<State>().byName[ui.UIName()][event](ui);
}

}  // namespace qm
