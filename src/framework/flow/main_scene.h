// The boot scene: it shows the splash, and then goes to the chapter story or the level map.
#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class MainScene : public Component, public Published<MainScene> {
 public:
  // Starts the wait and the choice of scene again.
  void ChangeScene();

 private:
  void Awake() override;
  void Start() override;

  Routine Boot();
};

}  // namespace qm
