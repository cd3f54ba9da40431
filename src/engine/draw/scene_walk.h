// Lists the active objects in drawing order, for drawing and for finding what is under the pointer.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

struct DrawList;

class SceneWalk {
 public:
  struct Visit {
    SceneObject* object = nullptr;
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    int layer = 0;
    int order = 0;
    bool onCanvas = false;
  };

  // Only objects with components are listed.
  static std::vector<Visit> BackToFront();
  static void Draw(DrawList& list);

  // The object's enabled components of a class or interface.
  template <class T>
  static std::vector<T*> Enabled(const SceneObject& object) {
    std::vector<T*> found;
    for (const auto& component : object.components_) {
      if (T* match = dynamic_cast<T*>(component.get()); match && component->Enabled()) found.push_back(match);
    }
    return found;
  }

 private:
  static void Enter(SceneObject& object, Visit visit, std::vector<Visit>& visits);
};

}  // namespace qm
