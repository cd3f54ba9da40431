// The row of start boosters in the pre-level and retry windows, made of copies of its child "selectProp".
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class SelectProp;

class WindowCreateProp : public Component {
 public:
  void InitProp1_3();  // reuses the slots that it has made before
  void InitProp4_6();  // one more slot, for booster 4
  void UpProp() const;

 private:
  void Awake() override;
  SelectProp& AddSlot();

  Ref<SceneObject> selectProp_;
  std::vector<Ref<SelectProp>> props_;
};

}  // namespace qm
