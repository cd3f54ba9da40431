// The notices that introduce the boosters.
#pragma once

#include "features/tips/notice_window.h"

namespace qm {

// Announces the board booster that the level just won unlocks, and gives three of it each time it opens.
class PropUnlockWindow : public NoticeWindow {
 public:
  void OnClickClose() override;

 private:
  void OnOpen() override;
};

// Points out the start boosters in the pre-level window beneath it, which has granted them.
class PropUnlock2Window : public UIWindowBase {
 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void OnOpen() override;

  float videoLift_ = 0;  // how much higher the boosters stand when the pre-level window offers its video
};

}  // namespace qm
