// The scene between two others, for one frame under the transition overlay. It clears what the last scene has left
// behind and goes on to ApplicationManager::SceneName.
#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class LoadingScene : public Component, public Published<LoadingScene> {
 private:
  void Awake() override { Publish(this); }
  void Start() override;
};

}  // namespace qm
