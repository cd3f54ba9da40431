// The current scene, and lookups across it and the persistent objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm::Scenes {

// At the end of this frame, destroys every root that is not persistent and makes the template "Scenes/" + name. Of two
// requests in one frame the later holds. Throws ResourceError, and keeps the scene, when there is no such template.
void Load(std::string_view name);
const std::string& Current();

std::vector<Ref<SceneObject>> Roots();

// The nearest active object of that name (or "A/B" path), or nothing.
Ref<SceneObject> Find(std::string_view path);

template <class T>
Ref<T> FindComponent() {
  for (const Ref<SceneObject>& root : Roots()) {
    if (Ref<T> found = root->FindInChildren<T>()) return found;
  }
  return {};
}

// Queues a message for the components of the named object; they get it at the start of the next frame. A message that
// nobody takes is logged as a warning.
void PostMessage(std::string object, std::string method, std::string text);

}  // namespace qm::Scenes
