/*
 * Waits out the splash in a routine and then loads the next scene directly, without the transition
 * overlay. Start and ChangeScene both lead to Boot, which chooses the scene from the player's
 * records.
 */
#include "framework/flow/main_scene.h"

#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "engine/core/environment.h"
#include "engine/run/application.h"
#include "engine/scene/scenes.h"
#include "framework/flow/game_entry.h"

namespace qm {

namespace {

constexpr float kSplashTime = 1.2f;

}  // namespace

void MainScene::Awake() {
  Publish(this);
  if (Env().platform == PlatformKind::WindowsPlayer) Application::SetWindowSize(432, 768);
}

void MainScene::Start() {
  UserData::Instance()->initGame = true;
  Debug::Log("MainScene::Start(): 直接跳转场景");
  ChangeScene();
}

void MainScene::ChangeScene() { StartRoutine(Boot()); }

Routine MainScene::Boot() {
  co_await Seconds(kSplashTime);
  if (GameEntry::Hooks().login) GameEntry::Hooks().login("startgame");
  UserData& player = *UserData::Instance();
  // An absent record counts as true, so a player at level 0 without one is new; from level 1 on
  // the record no longer matters.
  const bool isNewPlayer = RecordManager::GetBoolRecord("UserData", "initgame", true) && player.GetUserLevel() == 0;
  if (isNewPlayer) player.initGame = false;
  const bool tellsStory = isNewPlayer || GameEntry::IsChapterStoryDue();
  Scenes::Load(tellsStory ? ApplicationManager::LoadLevelScene : ApplicationManager::LevelScene);
}

}  // namespace qm
