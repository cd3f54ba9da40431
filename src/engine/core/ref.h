// Weak handles. Whatever is kept past the current call is a Ref: it tests false once its target is destroyed, and
// using it then throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace qm {

namespace detail {

// Outlives its target for as long as any Ref points at it.
struct Lifeline {
  int holders = 1;
  bool alive = true;
};

void Release(Lifeline* lifeline);
[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

}  // namespace detail

// Base of everything that a Ref can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable();

 private:
  template <class T>
  friend class Ref;

  detail::Lifeline* lifeline_ = new detail::Lifeline;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Trackable*>(target)->lifeline_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
  Ref(Ref&& other) noexcept { Swap(other); }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (lifeline_) detail::Release(lifeline_);
  }

  Ref& operator=(Ref other) noexcept {
    Swap(other);
    return *this;
  }

  explicit operator bool() const { return lifeline_ && lifeline_->alive; }
  T* Get() const { return *this ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) detail::ThrowDeadRef(typeid(T*));
    return target_;
  }

  // The same target as a subclass; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  Ref(T* target, detail::Lifeline* lifeline) : target_(target), lifeline_(lifeline) {
    if (lifeline_) ++lifeline_->holders;
  }

  void Swap(Ref& other) {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
  }

  T* target_ = nullptr;
  detail::Lifeline* lifeline_ = nullptr;
};

}  // namespace qm
