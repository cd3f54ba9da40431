// The score bar and its three stars. The score shown rolls up to the one earned, and a star pops as it is passed.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace qm {

class Image;

class ScoreBar : public Component {
 public:
  // One frame's roll. It keeps the player data's star count in step.
  void RollTowards(int score, bool fast);
  // The stars that a score is worth in the level being played.
  static int StarsFor(int score);

 private:
  void Awake() override;

  Ref<Image> scoreProgress_;
  std::array<Ref<SceneObject>, 3> stars_;
  int nowScore_ = 0;
};

}  // namespace qm
