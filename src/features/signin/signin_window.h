// The seven-day sign-in: a tile for each day, and the buttons that claim today's gift, plain or doubled for a video.
// Whoever opens it has checked that today is not claimed yet; RewardManager grants the gift and closes the window.
#pragma once

#include <vector>

#include "framework/ui/ui_window_base.h"

namespace qm {

class SigninWindow : public UIWindowBase {
 public:
  void OnClickSignin();
  void OnClickAD();

 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void Update() override;

  Ref<Text> tomorrowTime_;
  std::vector<Ref<SceneObject>> dayList_;
};

}  // namespace qm
