#include "windows/streak/exit_game_liansheng_window.h"

#include "windows/level/level_loss.h"
#include "windows/level/play_face.h"

namespace qm {

void ExitGameLianshengWindow::Awake() {
  Bind("BtnQuit", &ExitGameLianshengWindow::OnClickQuit);
  Bind("BtnClose", &ExitGameLianshengWindow::OnClickClose);
}

// The back key also opens it in a new player's first level, where there is no streak to speak of.
void ExitGameLianshengWindow::OnOpen() {
  SetActive("StreakWarning", PlayFace::Crown() > 0);
  SetActive("LifeWarning", PlayFace::Crown() == 0);
}

void ExitGameLianshengWindow::OnClickQuit() { QuitLevel(); }

}  // namespace qm
