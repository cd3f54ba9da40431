// A list of handlers, called in the order they were connected. A handler ends with its owner. Handlers may connect and
// disconnect while the signal is raised (a new one waits for the next time), and one that throws does not stop the
// rest.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/ref.h"

namespace qm {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Id Connect(Trackable& owner, Handler handler) { return Add({++lastId_, owner, true, false, std::move(handler)}); }
  Id ConnectOnce(Trackable& owner, Handler handler) { return Add({++lastId_, owner, true, true, std::move(handler)}); }
  // Without an owner: for handlers that last as long as the signal.
  Id Connect(Handler handler) { return Add({++lastId_, nullptr, false, false, std::move(handler)}); }

  void Disconnect(Id id) {
    for (const auto& slot : slots_) slot->connected &= slot->id != id;
  }

  void Clear() {
    for (const auto& slot : slots_) slot->connected = false;
  }

  void operator()(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      if (!slot->Live()) continue;
      slot->connected = !slot->once;
      Guarded([&] { slot->handler(args...); });
    }
  }

 private:
  struct Slot {
    Id id;
    Ref<Trackable> owner;
    bool owned;
    bool once;
    Handler handler;
    bool connected = true;

    bool Live() const { return connected && (owner || !owned); }
  };

  Id Add(Slot slot) {
    std::erase_if(slots_, [](const auto& old) { return !old->Live(); });
    slots_.push_back(std::make_shared<Slot>(std::move(slot)));
    return lastId_;
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  Id lastId_ = 0;
};

}  // namespace qm
