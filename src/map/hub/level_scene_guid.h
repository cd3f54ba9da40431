// The map's three guides, each shown once to a player. A guide darkens the page, raises a chest above the dark and
// points at it, until the chest is tapped.
#pragma once

#include <string_view>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class LevelSceneGuid : public Component, public Published<LevelSceneGuid> {
 public:
  // Each starts its guide when that is due, and returns whether it did.
  bool InitGuid();          // the star chest, after the second level
  bool LevelBoxOpenGuid();  // the level chest can be opened
  bool StarBoxOpenGuid();   // the star chest is full

  void GuidClick();  // ends the guide
  bool isGuiding() const { return static_cast<bool>(pointer_); }

 private:
  void Awake() override { Publish(this); }

  bool Begin(std::string_view recordKey, std::string_view pointer, std::string_view chest);
  void Raise(bool raised);

  Ref<SceneObject> pointer_;
  Ref<SceneObject> chest_;
};

}  // namespace qm
