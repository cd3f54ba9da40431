/*
 * Registers the components of the level map and of the story scenes, and lets the store side send
 * gold to the map without including it. The flyGold hook is assigned in a queued callback and
 * finds its receiver anew at each call, since the map's effects object need not exist then.
 */
#include "app/setup.h"
#include "features/story/load_level_scene.h"
#include "features/story/mission_talk.h"
#include "features/story/plot_talk_window.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/hub/level_scene.h"
#include "map/hub/level_scene_activity.h"
#include "map/hub/level_scene_btn.h"
#include "map/hub/level_scene_exit_game_window.h"
#include "map/hub/level_scene_guid.h"
#include "map/hub/level_scene_live_box.h"
#include "map/hub/level_scroll_view.h"
#include "map/hub/rising_tip.h"
#include "map/path/my_map_manager.h"
#include "map/path/my_map_scroll_rect.h"
#include "map/sequence/level_scene_event.h"
#include "map/slices/maps_manager.h"
#include "platform/store/android_manager.h"

namespace qm {

void SetUpMap(GameSetup& setup) {
  setup.components
      .Add<LevelScene, LevelSceneBtn, LevelSceneActivity, LevelSceneEvent, LevelSceneFX, LevelSceneGuid,
           LevelSceneLiveBox, LifeBoxItem, LevelSceneExitGameWindow, LevelScrollView, LevelAdapter, RisingTip>();
  setup.components.Add<MyMapManager, MapItem, MyMapScrollRect, MapsManager, MapScrollRect>();
  setup.components.Add<LoadLevelScene, JuanZhoutItem, PlotTalkWindow, MissionTalk>();

  setup.beforeFirstScene.push_back([] {
    AndroidManager::Hooks().flyGold = [](int gold) {
      const Ref<LevelSceneFX> flyIns = LevelSceneFX::Instance();
      if (flyIns) flyIns->AddGold(gold, false);
      // Tells the caller whether anybody took the gold: true after AddGold was called, false if no
      // LevelSceneFX is published, in which case nothing was added here.
      return static_cast<bool>(flyIns);
    };
  });
}

}  // namespace qm
