// Asks a player on a win streak (liansheng) once more before they quit a level.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class ExitGameLianshengWindow : public UIWindowBase {
 public:
  void OnClickQuit();

 private:
  void Awake() override;
  void OnOpen() override;
};

}  // namespace qm
