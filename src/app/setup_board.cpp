/*
 * Registers the components of the board, from its pieces and layers to its boosters and overlays,
 * and connects leaving a board to the board's rules. SetUpBoard itself only fills the setup. The
 * exitBoard hook is assigned later, when the queued callback runs.
 */
#include "app/setup.h"
#include "board/rules/candy_game_manage.h"
#include "board/rules/chuan_song_men.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/boosters/select_prop.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/hud/game_scene_role.h"
#include "board/scene/hud/game_scene_setting.h"
#include "board/scene/hud/score_bar.h"
#include "board/scene/layers/collect.h"
#include "board/scene/layers/corner.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/down_collect.h"
#include "board/scene/layers/floor.h"
#include "board/scene/layers/top.h"
#include "board/scene/piece/candy_obj.h"
#include "framework/flow/game_entry.h"
#include "windows/overlays/ready_go_window.h"
#include "windows/overlays/tip_win_window.h"

namespace qm {

void SetUpBoard(GameSetup& setup) {
  setup.components.Add<CandyGameManage, ChuanSongMen>();
  setup.beforeFirstScene.push_back([] {
    GameEntry::Hooks().exitBoard = [] {
      // The instance is looked up at each call instead of being captured, because the hook is set
      // before the first scene. With no GameManage there is no board to leave, and the call does
      // nothing.
      if (GameManage::Instance()) Board().ExitGame();
    };
  });
  setup.components.Add<CandyObj, CandyPool, EffectManage>();
  setup.components.Add<FloorObj, FloorPool, Corner, DownObj, TopObj, CollectObj, DownCollect>();
  setup.components.Add<GameScene, ScoreBar, GameSceneFX, GameSceneADSRewardBtn, GameSceneRole, GameSceneSetting>();
  setup.components.Add<GameSceneProp, SelectProp, ReadyGoWindow, TipWinWindow>();
}

}  // namespace qm
