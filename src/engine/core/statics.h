// The one home of static state. All of it is emptied when the running game is destroyed, so a process can start, stop
// and restart the game. Nothing else may keep mutable state in a static or a global.
#pragma once

#include <utility>

#include "engine/core/ref.h"

namespace qm {

namespace detail {
void AtGameEnd(void (*clear)());
void ClearStatics();
}  // namespace detail

// The running game's one T, made on first use.
template <class T>
T& Static() {
  static T* slot = nullptr;
  if (!slot) {
    slot = new T();
    detail::AtGameEnd([] { delete std::exchange(slot, nullptr); });
  }
  return *slot;
}

// Base of a component that others reach through T::Instance(), which is empty before Publish and after its death.
template <class T>
class Published {
 public:
  static Ref<T> Instance() { return Static<Slot>().instance; }

 protected:
  static void Publish(T* instance) { Static<Slot>().instance = instance; }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace qm
