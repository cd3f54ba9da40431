// Fireworks and the cheering mascot, the moment the goal is met. When they have gone the bonus sweep begins.
#pragma once

#include "windows/overlays/board_overlay.h"

namespace qm {

class TipWinWindow : public BoardOverlay {
 public:
  // Readies the pictures of the fireworks and the mascot, for a level that is about to open it.
  static void ExpectPictures();

 private:
  void OnOpen() override;
  Routine PlayRole();
};

}  // namespace qm
