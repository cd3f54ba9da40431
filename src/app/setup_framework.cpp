/*
 * Registers the components that scenes and windows are built from, names the first scene, and
 * queues the start of the framework's managers. Work is split between two lists: caches and
 * managers come before the first scene, while audio, the game entry and the UI manager come after
 * it.
 */
#include "app/setup.h"
#include "data/records/record_manager.h"
#include "data/tables/data_manager.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/camera_shaker.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/memory_manager.h"
#include "framework/core/res_manage.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/loading_scene.h"
#include "framework/flow/main_scene.h"
#include "framework/flow/manager_creator.h"
#include "framework/flow/transition_manager.h"
#include "framework/language/language_component.h"
#include "framework/ui/button_animation.h"
#include "framework/ui/game_top_tip.h"
#include "framework/ui/toggle.h"
#include "framework/ui/ui_input.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_root.h"
#include "framework/ui/ui_tools.h"

namespace qm {

namespace {

// Joins the three data caches to one signal, so that a single request to clean memory empties them
// together. A new cache of this kind needs its own line here, or it would keep its contents.
void ConnectCaches() {
  MemoryManager::OnCleanCaches().Connect([] {
    DataManager::CleanCache();
    ConfigManager::CleanCache();
    RecordManager::CleanCache();
  });
}

}  // namespace

void SetUpFramework(GameSetup& setup) {
  setup.components.Add<MainScene, LoadingScene, TransitionManager>();
  setup.components.Add<PoolObject, ResManage, MyResManage, Res, CameraShaker, LocalText, LanguageComponent>();
  setup.components.Add<UILayerManager, UIStackManager, UIAnimManager, UIBase, UIWindowBase, UIMaskWindow>();
  setup.components.Add<ButtonAnimation, Toggle, GameTopTip, DragAcceptor, LongPressAcceptor, UIStyleComponent>();

  setup.firstScene = ApplicationManager::MainScene;
  // MakeGameSetup calls this part first, so these two entries stand ahead of those of the other
  // parts.
  setup.beforeFirstScene.insert(setup.beforeFirstScene.end(), {ConnectCaches, ManagerCreator::CreateManagers});
  // Entries are appended in order: afterFirstScene begins with these three, followed by the three
  // of SetUpPlatform and then RewardManager::Init from SetUpWindows.
  setup.afterFirstScene.insert(setup.afterFirstScene.end(), {AudioPlayManager::Init, GameEntry::Init, UIManager::Init});
}

}  // namespace qm
