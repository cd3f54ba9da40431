// The banner that opens a level by showing its goal. When it has gone the board starts.
#pragma once

#include "windows/overlays/board_overlay.h"

namespace qm {

class ReadyGoWindow : public BoardOverlay {
 public:
  // Readies the banner's pictures, for a board that is about to open it.
  static void ExpectPictures();
  void ShowGoal(Sprite icon, int count);

 private:
  void OnOpen() override;
  void AnimationState_Event(const std::string& animation);
  void FadeOutAndStart();

  int iCount_ = 0;  // cues so far
};

}  // namespace qm
