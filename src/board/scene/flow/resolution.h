// Fits the camera to the screen and centres the board in it. It is added to the board's root once the level's size is
// known, and does its work then.
#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Resolution : public Component, public Published<Resolution> {
 public:
  void InitScale() const;
  float GetPosY() const { return Object().WorldPosition().y; }

 private:
  void Awake() override;
};

}  // namespace qm
