/*
 * Binds one button to the inherited close handler and the other to quitting the application.
 */
#include "map/hub/level_scene_exit_game_window.h"

#include "engine/run/application.h"

namespace qm {

void LevelSceneExitGameWindow::Awake() {
  Bind("BtnClose", &LevelSceneExitGameWindow::OnClickClose);
  Bind("BtnExit", &LevelSceneExitGameWindow::ExitGame);
}

void LevelSceneExitGameWindow::ExitGame() { Application::Quit(); }

}  // namespace qm
