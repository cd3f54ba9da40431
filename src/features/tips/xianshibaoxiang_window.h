// The time-limited chest (xianshibaoxiang): its keys and the time left, or, with all keys, the button that opens it.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class XianshibaoxiangWindow : public UIWindowBase {
 public:
  // Baoxiang: chest. Closes this window; the chest window follows.
  void OpenBaoxiang();

 private:
  void Awake() override;
  void OnOpen() override;
  void Update() override;
  Routine ExitAnim(UIAnimCallBack done) override;

  void ShowTimeLeft();

  Ref<Text> unFullTime_;
  bool opensChest_ = false;
};

}  // namespace qm
