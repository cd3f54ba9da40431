// What specials do when they fire: which cells they hit, in what order and after what delay. It removes nothing itself.
// A piece that is hit sees to its own removal, and fires in turn if it is a special.
#pragma once

#include "board/rules/candy.h"
#include "framework/core/singleton.h"

namespace qm {

class SkillManage : public Singleton<SkillManage> {
 public:
  // candyType is the colour that a colour ball goes for; the others ignore it.
  void UseSkill(Candy& candy, SkillType skillType, int candyType) const;
  // Clears the plain pieces around a line special and a bomb that are about to merge.
  void Skill3HVMove(Candy& candy) const;
};

}  // namespace qm
