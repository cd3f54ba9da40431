// The bus on which a change in one place reaches the screens that show it. A dispatch calls the handlers before it
// returns. A handler ends with its owner, and at every routed scene change.
//
//   GlobalEvent::AddEvent(GameEventEnum::GoldChange, this, [this] { ShowGold(); });
//   GlobalEvent::DispatchEvent(GameEventEnum::RefreshProp, {1});
#pragma once

#include <any>
#include <compare>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/core/owner.h"

namespace qm {

enum class GameEventEnum { LanguageChange, GoldChange, LifeChange, ButtonScale, RefreshProp };
enum class LanguageEventEnum { LanguageChange };
enum class MemoryEvent { FreeHeapMemory, FreeMemory };

using EventArgs = std::vector<std::any>;

// A text, or a member of any enumeration; members of different enumerations never meet.
struct EventKey {
  template <class Enum>
  requires std::is_enum_v<Enum> EventKey(Enum member) : type(typeid(Enum)), value(static_cast<int>(member)) {}
  EventKey(std::string name) : type(typeid(std::string)), text(std::move(name)) {}
  EventKey(const char* name) : EventKey(std::string(name)) {}

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm in the defaulted body
  auto operator<=>(const EventKey&) const = default;

  std::type_index type;
  int value = 0;
  std::string text;
};

// A function, of the dispatch's arguments or of none, with its owner. Copies count as the same handler.
class EventHandle {
 public:
  template <class Function>
  EventHandle(Owner owner, Function function) : owner_(std::move(owner)) {
    if constexpr (std::is_invocable_v<Function>) {
      call_ = std::make_shared<Call>([function](const EventArgs&) { function(); });
    } else {
      call_ = std::make_shared<Call>(std::move(function));
    }
  }

  bool Alive() const { return static_cast<bool>(owner_); }
  void operator()(const EventArgs& args) const {
    if (Alive()) (*call_)(args);
  }
  const void* Identity() const { return call_.get(); }
  bool operator==(const EventHandle& other) const { return call_ == other.call_; }

 private:
  using Call = std::function<void(const EventArgs&)>;

  Owner owner_;
  std::shared_ptr<Call> call_;
};

class GlobalEvent {
 public:
  static void AddEvent(const EventKey& key, const EventHandle& handle, bool isUseOnce = false);
  // Returns the handle that RemoveEvent takes.
  template <class Function>
  static EventHandle AddEvent(const EventKey& key, Owner owner, Function function, bool isUseOnce = false) {
    EventHandle handle(std::move(owner), std::move(function));
    AddEvent(key, handle, isUseOnce);
    return handle;
  }

  static void RemoveEvent(const EventKey& key, const EventHandle& handle);
  static void RemoveEvent(const EventKey& key);
  static void RemoveAllEvent();

  // Persistent handlers first, then the use-once ones. An exception is logged and never reaches the caller.
  static void DispatchEvent(const EventKey& key, const EventArgs& args = {});
};

}  // namespace qm
