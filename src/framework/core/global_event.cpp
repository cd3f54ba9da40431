/*
 * Keeps two lists of handlers for each key, persistent and use-once, and calls them in the order
 * they were added. Handlers whose owner has ended are skipped when called, and are swept out of a
 * list when the next one is added to it.
 */
#include "framework/core/global_event.h"

#include <algorithm>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/statics.h"

namespace qm {

namespace {

using Handlers = std::vector<EventHandle>;

struct Bus {
  std::map<EventKey, Handlers> persistent;
  std::map<EventKey, Handlers> useOnce;
};

bool IsText(const EventKey& key) { return key.type == typeid(std::string); }

// Removes the newest match only: from A, B, A it takes the last A. The base of a reverse iterator
// lies one past its element, hence the std::next.
void RemoveLast(Handlers& handlers, const EventHandle& handle) {
  const auto found = std::find(handlers.rbegin(), handlers.rend(), handle);
  if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

}  // namespace

void GlobalEvent::AddEvent(const EventKey& key, const EventHandle& handle, bool isUseOnce) {
  Handlers& handlers = (isUseOnce ? Static<Bus>().useOnce : Static<Bus>().persistent)[key];
  std::erase_if(handlers, [](const EventHandle& old) { return !old.Alive(); });
  // A persistent handler may be added twice under an enumeration key; it is then called twice and
  // needs two removals.
  if ((isUseOnce || IsText(key)) && std::ranges::count(handlers, handle) > 0) {
    return Debug::Warning("already existing EventType: {} handle: {}",
                          IsText(key) ? key.text : std::to_string(key.value), handle.Identity());
  }
  handlers.push_back(handle);
}

void GlobalEvent::RemoveEvent(const EventKey& key, const EventHandle& handle) {
  RemoveLast(Static<Bus>().useOnce[key], handle);
  RemoveLast(Static<Bus>().persistent[key], handle);
}

void GlobalEvent::RemoveEvent(const EventKey& key) {
  Static<Bus>().persistent.erase(key);
  Static<Bus>().useOnce.erase(key);
}

void GlobalEvent::RemoveAllEvent() { Static<Bus>() = {}; }

void GlobalEvent::DispatchEvent(const EventKey& key, const EventArgs& args) {
  Bus& bus = Static<Bus>();
  // Works on a copy, so handlers may add or remove others. One added meanwhile waits for the next
  // dispatch, and one removed meanwhile is still called while its owner lives.
  for (const EventHandle& handle : Handlers(bus.persistent[key])) {
    // The persistent handlers of an enumeration key are one chain, which a failure breaks.
    if (!Guarded([&] { handle(args); }) && !IsText(key)) break;
  }
  // By index, so that one added meanwhile is reached too.
  for (size_t index = 0; index < bus.useOnce[key].size(); ++index) {
    // Copied, because the handler may add to this list and so move its elements.
    const EventHandle handle = bus.useOnce[key][index];
    Guarded([&] { handle(args); });
  }
  bus.useOnce.erase(key);
}

}  // namespace qm
