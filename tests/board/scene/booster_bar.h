// The booster bar of a LevelGame, as a player stocks it and presses its buttons.
#pragma once

#include "board/scene/boosters/game_scene_prop.h"
#include "framework/core/global_event.h"
#include "level_game.h"

namespace qm {

inline GameSceneProp& Bar() { return *GameSceneProp::Instance(); }

inline void SetStock(int id, int count) {
  while (Player().GetUserPropByID(id) > count) Player().DelUsePropByID(id);
  Player().AddUserPropByID(id, count - Player().GetUserPropByID(id));
  GlobalEvent::DispatchEvent(GameEventEnum::RefreshProp);
}

inline void Press(LevelGame& game, int id) { game.Tap(fmt::format("Prop{}/UnLock", id)); }

}  // namespace qm
