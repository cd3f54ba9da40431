// A portal's light (chuansongmen: portal), which blinks on request. Its template has a child named "light".
#pragma once

#include "engine/scene/component.h"
#include "framework/core/timer.h"

namespace qm {

class ChuanSongMen : public Component {
 public:
  void Show() {
    light_->SetActive(true);
    Timer::DelayCallBack(this, kBlinkTime, [this] { light_->SetActive(false); });
  }

 private:
  static constexpr float kBlinkTime = 0.1f;

  void Awake() override { light_ = Child("light"); }

  Ref<SceneObject> light_;
};

}  // namespace qm
