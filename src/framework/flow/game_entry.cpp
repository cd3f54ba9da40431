/*
 * Sets up the app root and routes scene changes. Init makes the persistent object, whose Start
 * then readies the player's data and the music. ChangeScene leaves the target in
 * ApplicationManager::SceneName and sends the overlay to the loading scene, which reads it from
 * there. The sound switches go by recorded volumes, and the window tests by the screen's
 * proportions.
 */
#include "framework/flow/game_entry.h"

#include "data/player/user_data.h"
#include "data/records/count_down.h"
#include "data/records/record_manager.h"
#include "data/tables.h"
#include "engine/core/environment.h"
#include "engine/run/application.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/resource_manager.h"
#include "framework/flow/transition_manager.h"
#include "framework/ui/ui_manager.h"

namespace qm {

namespace {

constexpr int kLevelsPerChapter = 60;
constexpr float kTallShape = 1.96f;
constexpr float kTabletShape = 1.5f;

// Height over width: 1080 by 2400 gives 2.22, above kTallShape; 1536 by 2048 gives 1.33, below
// kTabletShape; 1080 by 1920 gives 1.78 and is neither.
float ScreenShape() { return Env().screen.y / Env().screen.x; }

bool IsAudible(std::string_view volumeKey) {
  return RecordManager::GetFloatRecord("GameSettingData", volumeKey, 1) > 0;
}

void InitAudio() {
  using enum AudioKey;
  for (const AudioKey music : {bg_music_level, merrychristmas, bg_music_game1, bg_music_game2}) {
    AudioPlayManager::LoadMusic(AudioPlayManager::ClipName(music));
  }
}

}  // namespace

void GameEntry::Init() {
  CreatePersistent<GameEntry>("[GameEntry]")->Object().Add<CountDownTimerManager>();
  UIManager::Init();
}

FlowHooks& GameEntry::Hooks() { return Static<FlowHooks>(); }

void GameEntry::Awake() {
  Publish(this);
  Application::SetTargetFrameRate(kTargetFrameRate);
}

void GameEntry::Start() {
  ApplicationManager::Init();
  UserData::Instance()->InitUserData();
  InitAudio();
}

void GameEntry::OnApplicationFocus(bool focused) {
  if (Hooks().login) Hooks().login(focused ? "entergame" : "leavegame");
}

void GameEntry::ChangeScene(std::string_view sceneName) {
  UIManager::CloseAllUI(/*isPlayAnim=*/false);
  const Ref<TransitionManager> overlay = TransitionManager::Instance();
  // Leaves before SceneName is written, or a second request would redirect the change already
  // under way. The windows have been closed even then.
  if (!overlay || overlay->IsTransition()) return;
  if (sceneName == ApplicationManager::LevelScene && IsChapterStoryDue()) {
    return Scenes::Load(ApplicationManager::LoadLevelScene);
  }
  ApplicationManager::SceneName() = sceneName;
  overlay->LoadSceneIn(ApplicationManager::LoadingScene, ResourceManager::Load<Sprite>("LoadingScene/splash"));
}

bool GameEntry::IsChapterStoryDue() {
  const int completed = UserData::Instance()->GetUserLevel();
  // Due at 60, 120 and so on; the first test is needed because 0 % 60 is 0 too. The maximum level
  // is left out, and a recorded 1 stops the story from being due again.
  return completed > 0 && completed % kLevelsPerChapter == 0 && completed != UserData::GetMaxLevel() &&
         RecordManager::GetIntRecord("UserData", fmt::format("loadLevelSceneShowCount_{}", completed), 0) != 1;
}

bool GameEntry::GetMusic() { return IsAudible("MusicVolume"); }
bool GameEntry::GetSFX() { return IsAudible("SFXVolume"); }

void GameEntry::SetMusic() {
  // Any recorded volume above 0 counts as on, so 0.4 is switched to 0; switching on gives 1,
  // whatever the level was before.
  const float volume = GetMusic() ? 0 : 1;
  Debug::Log("  SetMusic  {} ", volume);
  AudioPlayManager::SetMusicVolume(volume);
  AudioPlayManager::SaveVolume();
}

void GameEntry::SetSFX() {
  const float volume = GetSFX() ? 0 : 1;
  Debug::Log("  SetSFX  {} ", volume);
  AudioPlayManager::SetSFXVolume(volume);
  AudioPlayManager::SaveVolume();
}

bool GameEntry::GetFullWindow() { return ScreenShape() > kTallShape; }
bool GameEntry::GetPadWindow() { return ScreenShape() < kTabletShape; }

}  // namespace qm
