// Whom a timer or an event handler belongs to: a scene object, a component or a singleton, given by reference, pointer,
// Ref or Lease. It tests false once that has been destroyed or parked in its pool.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class Owner {
 public:
  Owner(const Trackable* target);
  Owner(const Trackable& target) : Owner(&target) {}
  template <class T>
  Owner(const Ref<T>& target) : Owner(target.Get()) {}
  template <class T>
  Owner(const Lease<T>& target) : Owner(target.Get()) {}

  // For what belongs to no object: it lasts until the next routed scene change.
  static Owner None();

  explicit operator bool() const { return target_ && (!object_ || object_->Life() == life_); }

 private:
  Ref<const Trackable> target_;
  const SceneObject* object_ = nullptr;  // the target, or the object that it is a component of
  std::uint32_t life_ = 0;
};

}  // namespace qm
