/*
 * Clears windows, events, timers and countdowns, then has the overlay load the next scene; the
 * clearing comes first, so that it cannot remove what that scene registers.
 */
#include "framework/flow/loading_scene.h"

#include "data/records/count_down.h"
#include "framework/core/application_manager.h"
#include "framework/core/global_event.h"
#include "framework/core/timer.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"

namespace qm {

void LoadingScene::Start() {
  UIManager::CloseAllUI(/*isPlayAnim=*/false);
  GlobalEvent::RemoveAllEvent();
  Timer::DestroyAllTimer();
  CountDownTimerManager::Instance()->ClearAllCountDown();
  TransitionManager::Instance()->LoadSceneOut(ApplicationManager::SceneName());
}

}  // namespace qm
