// One day's tile in the sign-in window: claimed, still to come, or today's, which lights up shortly after it appears.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class Text;

class SigninDay : public Component {
 public:
  void InitSigninDay(int day);

 private:
  enum class Look { ToCome = 1, Today, Claimed };  // the children State1 to State3

  void OnEnable() override;

  Ref<SceneObject> State(Look look) const;
  void ShowLook(Look look);
  void ShowNum(Text& stateNumText) const;
  Routine PlayUnLock();

  int nowDay_ = 0;
  bool awaitsUnlock_ = false;
};

}  // namespace qm
