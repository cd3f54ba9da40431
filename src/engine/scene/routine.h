// Routines: coroutines that a component runs across frames.
//
//   Routine Chest::Open(int cards) {
//     co_await Seconds(0.3f);
//     co_await Deal(cards);  // another routine, to its end
//     co_await Until([&] { return dealt_; });
//   }
//
// Calling the function runs nothing; Component::StartRoutine runs it to its first wait. It stops when that component's
// object is switched off, parked or destroyed, and when the object whose member it is has been destroyed. Arguments go
// by value, and a capturing lambda is never a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace qm {

namespace detail {
struct RoutineRun;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Trackable>
    explicit promise_type(Self& object, Args&...) : self(object), hasSelf(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RoutineRun* run = nullptr;
    Ref<const Trackable> self;
    bool hasSelf = false;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct detail::RoutineRun;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

  bool Running() const;
  void Stop() const;

 private:
  std::weak_ptr<detail::RoutineRun> run_;
};

// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { Scaled, Unscaled, EndOfFrame, Condition };

  Wait(Kind kind, double seconds, std::function<bool()> condition = {});

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  friend struct detail::RoutineRun;

  Kind kind_;
  double until_;
  std::function<bool()> condition_;
};

// Each of these three lasts at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Unscaled, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }

inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// Tests the condition now and then once a frame.
template <class Condition>
Wait Until(const Condition& condition) {
  // g++ 12 destroys a lambda's captures twice inside a co_await. The routine's locals outlive the wait anyway.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: Until([&] { ... })");
  return {Wait::Kind::Condition, 0, condition};
}

}  // namespace qm
