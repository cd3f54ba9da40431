/*
 * Fills the sprite catalogue from its template and settles which instance lasts: Configure does
 * the reading, Awake the choice.
 */
#include "framework/core/res_manage.h"

namespace qm {

void ResManage::Configure(const Props& props) {
  props.Read("CornerSzie", CornerSzie);
  props.Read("InteriorCorner", InteriorCorner);
  props.Read("LineCorner", LineCorner);
  props.Read("OutSidelCorner", OutSidelCorner);
  props.Read("FloorSprite", FloorSprite);
  props.Read("CandySprite", CandySprite);
  props.Read("Candy_Sprite_Shadow", Candy_Sprite_Shadow);
  props.Read("Skill_H", Skill_H);
  props.Read("Skill_H_Shadow", Skill_H_Shadow);
  props.Read("Skill_V", Skill_V);
  props.Read("Skill_V_Shadow", Skill_V_Shadow);
  props.Read("Skill_L", Skill_L);
  props.Read("Skill_L_Shadow", Skill_L_Shadow);
  props.Read("Skill_T", Skill_T);
  props.Read("Skill_T_Shadow", Skill_T_Shadow);
}

void ResManage::Awake() {
  // Tested before Publish, so a later copy never takes the first one's place; it goes together
  // with its whole object.
  if (Instance()) return Object().Destroy();
  Publish(this);
  Object().KeepAcrossScenes();
}

}  // namespace qm
