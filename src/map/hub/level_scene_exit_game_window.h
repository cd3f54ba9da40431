// Asks before the back key leaves the game from the map.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class LevelSceneExitGameWindow : public UIWindowBase {
 public:
  void ExitGame();

 private:
  void Awake() override;
};

}  // namespace qm
