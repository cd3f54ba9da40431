// The real game, held on its splash screen until a test has made its player and sends them to the map.
#pragma once

#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/flow/game_entry.h"
#include "map/hub/level_scene.h"
#include "map/sequence/level_scene_event.h"
#include "playtest/game_driver.h"

namespace qm {

class MapGame : public GameDriver {
 public:
  // A player who has completed that many levels, has heard the story so far and is already in the game.
  explicit MapGame(int completed, const RunOptions& options = {}) : GameDriver(options) {
    HoldBoot();
    User().SetUserLevel(completed);
    User().initGame = false;
    RecordManager::SaveRecord("UserData", "initgame", false);
    SetStoryTold(true);
  }

  static UserData& User() { return *UserData::Instance(); }

  // Of the player's present level.
  static void SetStoryTold(bool told) {
    const std::string level = std::to_string(User().GetUserLevel());
    for (const char* occasion : {"A", "B", "C", "D"}) RecordManager::SaveRecord("Plot", occasion + level, !told);
    RecordManager::SaveRecord("UserData", "loadLevelSceneShowCount_" + level, told ? 1 : 0);
  }

  // Leaves the player with no chest waiting, and the time-limited one that is open with no level to earn a key yet.
  static void SpendOldChests() {
    while (User().GetCanUseMgicBox()) User().AddNexMagicBoxLevel();
    while (User().GetNextXinshibaoxiang() + UserData::GetXinshibaoxiangNum() <= User().GetUserLevel() &&
           User().GetXianshibaoxiangOpen()) {
      User().SetXinshibaoxiangEnd();
    }
  }

  // Returns on the map's first frame.
  void Enter() {
    Scenes::Load(ApplicationManager::LevelScene);
    Step();
  }

  void EnterAfterWin(int stars) {
    User().GameWin(stars);
    User().nowStar = stars;
    User().isFromWin = true;
    LevelSceneEvent::OweResults();  // as the win window does
    Enter();
  }

  void WaitUntilReady() {
    WaitUntil("the map takes taps", [] { return LevelScene::Instance() && LevelScene::Instance()->initEnd; });
    Step(2);
  }

  void EnterReady() {
    Enter();
    WaitUntilReady();
  }

  static bool Shows(std::string_view path) { return static_cast<bool>(Scenes::Find(path)); }
  static std::string Says(std::string_view path) { return Scenes::Find(path)->Get<Text>()->GetText(); }
};

}  // namespace qm
