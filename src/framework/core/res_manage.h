// The catalogue of the board's sprites. Its template lists each array under the array's name. The first one made
// lasts the whole run; any later one destroys its own object.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class ResManage : public Component, public Published<ResManage> {
 public:
  using Sprites = std::vector<Sprite>;

  float CornerSzie = 0.38f;
  Sprites InteriorCorner, LineCorner, OutSidelCorner;
  Sprites FloorSprite;
  Sprites CandySprite, Candy_Sprite_Shadow;
  Sprites Skill_H, Skill_H_Shadow;
  Sprites Skill_V, Skill_V_Shadow;
  Sprites Skill_L, Skill_L_Shadow;
  Sprites Skill_T, Skill_T_Shadow;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
};

// Other names that a template may give it.
class MyResManage : public ResManage {};
class Res : public ResManage {};

}  // namespace qm
