// A slot in which a start booster is chosen before a level: the template "UI/Kit/SelectProp".
#pragma once

#include "engine/scene/component.h"

namespace qm {

class SelectProp : public Component {
 public:
  void InitPropByID(int id);
  void Refresh() const;
  // Chooses the booster or puts it back; offers it for sale when there is none.
  void Select_Prop();

 private:
  void Configure(const Props& props) override;
  void Awake() override;

  int propID_ = 1;
  Sprite propNoneSprite_ = nullptr;
  Sprite propSelectSprite_ = nullptr;
};

}  // namespace qm
