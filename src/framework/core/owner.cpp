/*
 * Resolves an owner to its scene object, directly or through a component, and notes that object's
 * current life; other targets have no object.
 */
#include "framework/core/owner.h"

#include "engine/core/statics.h"

namespace qm {

Owner::Owner(const Trackable* target) : target_(target) {
  const auto* component = dynamic_cast<const Component*>(target);
  object_ = component ? &component->Object() : dynamic_cast<const SceneObject*>(target);
  if (object_) life_ = object_->Life();
}

Owner Owner::None() {
  struct Nobody : Trackable {};
  return Static<Nobody>();
}

}  // namespace qm
