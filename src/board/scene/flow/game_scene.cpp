/*
 * Carries a level from its opening banner to the loss or the win, and holds the moves, score and
 * end-of-level flags that the other steps read. Awake looks up the children first; InitGameUI
 * fills the panels and opens the banner a little later. During play the score calls only raise
 * toScore, and Update rolls the bar after it. Two flags close the level, isWin and isGivenUp_:
 * once either is set, GameOver, GameWin and the exit windows of the back key do nothing.
 */
#include "board/scene/flow/game_scene.h"

#include <algorithm>

#include "board/rules/candy_change.h"
#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/hud/game_scene_role.h"
#include "board/scene/hud/game_scene_setting.h"
#include "board/scene/hud/score_bar.h"
#include "data/player/user_data.h"
#include "engine/core/environment.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/camera_shaker.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/timer.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/ui_manager.h"
#include "platform/analytics/aliyun_log.h"
#include "windows/overlays/ready_go_window.h"
#include "windows/overlays/tip_win_window.h"
#include "windows/win/win_window.h"

namespace qm {

namespace {

constexpr int kWarningMoves = 5;
constexpr float kTallScreen = 1.96f;  // height over width

constexpr std::string_view kExitWindow = "ExitGameWindow";
constexpr std::string_view kStreakExitWindow = "ExitGameLianshengWindow";
constexpr std::string_view kDeafToBackKey[] = {"TreasureChestWindow", "GameShopWindow", "JinzhuEndWindow"};

// What a new special is worth for each wave of its move; 0 for anything else.
constexpr int PointsForMaking(SkillType type) {
  switch (type) {
    case SkillType::SkillF:
      return 60;
    case SkillType::SkillH:
    case SkillType::SkillV:
      return 90;
    case SkillType::SkillT:
      return 120;
    case SkillType::SkillC:
      return 300;
    default:
      return 0;
  }
}
constexpr int kWavePoints = 30;

bool InEditor() { return Env().platform == PlatformKind::WindowsEditor; }

bool BackKeyDown() {
  if (InEditor()) return Input::KeyDown(Key::Q);
  return Env().platform == PlatformKind::Android && Input::KeyDown(Key::Back);
}

}  // namespace

void GameScene::Configure(const Props& props) { props.Read("tallScreenDrop", tallScreenDrop_); }

void GameScene::Awake() {
  Publish(this);
  UserData::Instance()->nowStar = 0;

  top_ = Child("top");
  targetParent = Child("targetParent");
  TargetMoveParent = Child("TargetMoveParent");
  targetIcon = Child<Image>("targetIcon");
  targetNum_ = Child<Text>("targetNum");
  moveText_ = Child<Text>("moveText");
  scoreBar_ = Child<ScoreBar>("ScoreBar");
  winContinueBtn_ = Child("WinContinueBtn");
  Bind("WinContinueBtn", &GameScene::WinContinue);
  BindDebugPanel();
}

void GameScene::BindDebugPanel() {
  // Makes a handler that runs the action and then closes the panel. It captures by value because
  // the handler outlives this function.
  const auto thenHidePanel = [this](void (GameScene::*action)()) {
    return [this, action] {
      (this->*action)();
      GameSceneProp::Instance()->SetDebug(false);
    };
  };
  Bind("BtnDebugWin", thenHidePanel(&GameScene::GameWin));
  Bind("BtnDebugLose", thenHidePanel(&GameScene::GameOver));
  // A lesson covers the panel once its step begins, and would leave no way to thaw the board.
  Bind("BtnDebugFreeze", [] {
    if (!Tutorial().IsGuide()) CandyChange::Instance()->isDebug = !CandyChange::Instance()->isDebug;
  });
  Bind("BtnDebugBack", [] { GameEntry::ChangeScene(ApplicationManager::LevelScene); });
}

void GameScene::Start() {
  AudioPlayManager::PlayMusic2D(Random::Range(0, 1000) < 500 ? AudioKey::bg_music_game1 : AudioKey::bg_music_game2);
  UserData::Instance()->gameWin = false;
  GameSceneRole::Instance()->PlayAnim("static");
  startTime = AliyunLog::NowSeconds();
  // The banner opens as the scene change's cover lifts, which waits for its pictures too.
  ReadyGoWindow::ExpectPictures();
}

void GameScene::Update() {
  fPlayTime += Time::Delta();
  // Polled, since the window does not report here. Closing the window does not clear the flag, so
  // a last move that still meets the goal under it can no longer win.
  if (UIManager::GetNormalUICount() > 0 && UIManager::GetUI("RePlayWindow")) isGivenUp_ = true;
  if (BackKeyDown()) OnBackKey();
  scoreBar_->RollTowards(toScore, /*fast=*/isWin);
}

void GameScene::OnBackKey() const {
  // An open window takes the key before the level does. One from the deaf list stays open but
  // still uses the key up, so no exit window appears on top of it.
  if (const Ref<UIWindowBase> window = UIManager::GetLastUI()) {
    if (std::ranges::count(kDeafToBackKey, window->UIName()) == 0) UIManager::CloseLastUI();
    return;
  }
  // There is nothing to give up in a level that is won, is lost already, or could not be built.
  if (Board().Width() == 0 || isGivenUp_ || isWin || GetGameWinByChange()) return;
  // Either name can be opened here, which is why GameWin closes both.
  const bool routed = ApplicationManager::SceneName() == ApplicationManager::GameScene;
  UIManager::OpenUIWindow(routed || InEditor() ? kExitWindow : kStreakExitWindow);
}

void GameScene::InitGameUI() {
  InitTarget();
  ShowMoves(LevelManage::Instance()->iMove);
  // A 1080 by 2340 screen gives 2.17 and lowers the bar; 1080 by 1920 gives 1.78 and leaves it.
  // The shift is relative, so a second call would lower the bar again.
  if (Env().screen.y / Env().screen.x > kTallScreen) {
    top_->SetAnchoredPosition(top_->AnchoredPosition() - Vec2{0, tallScreenDrop_});
  }
  Timer::DelayCallBack(this, 0.1f,
                       [this] { Board().UIFXObjParent->SetWorldPosition(TargetMoveParent->WorldPosition()); });
  StartRoutine(InitTip());
}

Routine GameScene::InitTip() {
  co_await Seconds(0.2f);
  if (const auto banner = UIManager::OpenUIWindow<ReadyGoWindow>()) {
    banner->ShowGoal(targetIcon->GetSprite(), goalLeft_);  // the panel's number: jam already spread is not asked for
  }
}

// Changes the shown count only; the rules count in LevelManage's iMove. The bonus sweep relies on
// this to count iMoveNum down to 0 by itself.
void GameScene::ShowMoves(int moves) {
  iMoveNum = moves;
  moveText_->SetNumber(moves);
}

void GameScene::RefreshMove(bool isShow) {
  ShowMoves(LevelManage::Instance()->iMove);
  // Tests for exactly five, so the warning belongs to the refresh that lands on it and not to
  // those below.
  if (isShow && iMoveNum == kWarningMoves) GameSceneFX::Instance()->Play5MoveAnim();
}

// Sets the count to five instead of adding to it. That equals the warning count, so the refresh
// passes false to keep the warning quiet. buyMoveNum has to go up before AddProp starts, as it
// reads it: the first purchase brings no special, the third brings two.
void GameScene::AddMove() {
  LevelManage::Instance()->iMove = kBoughtMoves;
  RefreshMove(/*isShow=*/false);
  ++buyMoveNum;
  StartRoutine(AddProp());
  GameSceneRole::Instance()->PlayAnim("AddMove");
}

// In wave 3 a new SkillT gives 120 * 3 = 360, whatever score was passed. A type without points of
// its own gives the passed score as it is, unmultiplied, or with score 0 the wave's 30 * 3 = 90.
void GameScene::AddScore(SkillType skillType, int score) {
  if (const int points = PointsForMaking(skillType)) {
    toScore += points * Board().removeIndex;
  } else {
    toScore += score != 0 ? score : kWavePoints * Board().removeIndex;
  }
  UserData::Instance()->SetScore(toScore, LevelManage::Instance()->levelMasteryScore3);
}

// propId counts from 1, so 1 lands on prop1 itself and 3 two places after it. A booster's first
// use creates its entry at 0 before raising it.
void GameScene::CountPropUse(int propId) {
  ++dicUsePropCount[static_cast<EMProps>(static_cast<int>(EMProps::prop1) + propId - 1)];
}

void GameScene::CameraShaker(float magnitude, float roughness, float fadeOutTime) const {
  if (!isWin) CameraShakerManager::GetCameraShaker("Main Camera")->ShakeOnce(magnitude, roughness, 0, fadeOutTime);
}

void GameScene::DestroyCandyObject(Candy& candy, float time) const {
  if (time != 0) return GameObjectManager::DestroyPoolObject(candy, time);
  GameObjectManager::DestroyPoolObject(candy);
}

void GameScene::GameOver() {
  if (isWin || isGivenUp_) return;
  Debug::Log(" 没有步数了，游戏结束 ======  购买步数 1{}", iTargetMoveNum);
  // Items still in flight may complete the goal. No moves are offered then, and the win is left to
  // come through GameWin.
  if (GetGameWinByChange()) return;
  Debug::Log(" 没有步数了，游戏结束 ======  购买步数 2");
  UIManager::OpenUIWindow("BuyMoveWindow");
}

void GameScene::GameWin() {
  if (isWin || isGivenUp_) return;
  Debug::Log(" 游戏胜利 ======= 1");
  // Set before anything is closed or opened: a repeated call returns at the guard, so the banner
  // opens once, and the back key cannot bring an exit window back. It also stops camera shakes and
  // speeds up the score bar for the sweep.
  isWin = true;

  // The last item may land at any moment. Whatever the player had open then no longer applies.
  for (const std::string_view offer : {kExitWindow, kStreakExitWindow}) {
    UIManager::CloseUIWindow(offer, /*isPlayAnim=*/false);
  }
  GameSceneSetting::Instance()->Dismiss();
  GameSceneProp::Instance()->Dismiss();

  // The mascot comes a moment after the cheer opens, and the win window after the bonus sweep: their pictures are
  // readied meanwhile.
  TipWinWindow::ExpectPictures();
  WinWindow::ExpectPictures();
  // The win goes on from this banner: once it has gone, TipWinEnd starts the bonus sweep, which
  // ends in PlayWin and the win window.
  UIManager::OpenUIWindow("TipWinWindow");
}

}  // namespace qm
