// The level's start, the frame step and the hooks. Pairs are in pair_staging.cpp, shuffle and hint in idle_board.cpp.
#include "board/rules/candy_game_manage.h"

#include "board/rules/candy_change.h"
#include "board/rules/drop_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/remove_manage.h"
#include "board/rules/tutorial_gate.h"
#include "board/scene/boosters/game_scene_prop.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/hud/game_scene_role.h"
#include "board/scene/hud/game_scene_setting.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/records/record_manager.h"
#include "engine/core/environment.h"
#include "engine/core/time.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/flow/game_entry.h"
#include "framework/flow/transition_manager.h"

namespace qm {
namespace {

constexpr float kOpeningPause = 0.3f;
// Update compares with a strict greater-than, so at 60 frames a second gravity runs on every
// second frame: 0.017 s is too soon, 0.033 s is due.
constexpr double kGravityInterval = 0.02;
constexpr int kFewMoves = 3;  // the mascot begins to worry

// After the last level, each champion stage replays an earlier one.
int NormalLevelToPlay() {
  const UserData& user = *UserData::Instance();
  if (user.GetUserLevel() != UserData::GetMaxLevel()) return user.GetUserSelectLevel();
  const int stages = DataChampionLevel::RowCount();
  // Stages are numbered from 1, so a remainder of 0 stands for the last row. With 10 rows, stage
  // 13 replays row 3 and stage 20 row 10.
  const int row = user.GetUserStageLevel() % stages;
  return DataChampionLevel::Instance()->Numbered(row == 0 ? stages : row).Int(ChampionLevelType::Level);
}

// The router ignores requests until the fade that brought the player here is over.
Routine ReturnToMap() {
  co_await Until([] { return !TransitionManager::Instance()->IsTransition(); });
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

}  // namespace

// Loads the level first and charges for it afterwards. Play does not begin here: isInitGame stays
// false until InitEnd, and Update does nothing before that.
void CandyGameManage::Start() {
  UserData& user = *UserData::Instance();
  const UserDataDifficult& challenge = *UserDataDifficult::Instance();
  isEditor = Env().platform == PlatformKind::WindowsPlayer;
  try {
    if (challenge.isDifficultLevel) {
      InitGame(challenge.GetUserSelectLevel(), user.GetDifficultLoseNumByLevel(), true);
    } else {
      InitGame(NormalLevelToPlay(), user.GetLoseNumByLevel(), false);
    }
  } catch (const ResourceError& error) {
    // Leaves before a life is taken. As isInitGame is still false, the board stays still until the
    // map opens.
    Debug::Report(fmt::format("The level cannot be played. {}", error.what()));
    StartRoutine(ReturnToMap());
    return;
  }

  // The default of -1 matches no colour in CountForTasks, so nothing is counted without a task.
  seasonalTask_ = RecordManager::GetIntRecord("Christmas", "nowTaskIndex", -1);
  tookLife = !user.GetInfiniteLife();
  if (tookLife) user.DelUserLife(1);
  GameScene::Instance()->InitGameUI();
  SetDelayTime(kOpeningPause);
  stalemateTime_ = tipTime_ = Time::Now();
}

void CandyGameManage::InitEnd() {
  isInitGame = true;
  Tutorial().InitGuid();
}

// The order matters: locks, then the gate, then input, matches, gravity and shaking pieces, and
// last the check whether the move is over. Each early return holds back all that follows it.
void CandyGameManage::Update() {
  const Ref<GameScene> scene = GameScene::Instance();
  if (!isInitGame || isGameStalemate_ || !scene || scene->clickWinContinue) return;
  const RemoveManage& removal = *RemoveManage::Instance();
  CandyChange& swap = *CandyChange::Instance();

  if (!scene->isWin) removal.checkStrawberryLock();
  // With the gate shut, matches are still taken, but there is no input, no fall and no settling.
  if (!IsGateOpen()) {
    if (!scene->isWin) removal.CheckRemove();
    return;
  }
  if (GameSceneSetting::Instance()->isShowSetting) return;
  if (!scene->isWin) {
    // A selected booster has the frame to itself: no drag is read and nothing falls until it is
    // used or put away.
    if (GameSceneProp::Instance()->selectProp) return GameSceneProp::Instance()->UseProp();
    swap.OnUpdata();
  }
  if (swap.isDebug) return;
  if (!scene->isWin) removal.CheckRemove();

  // delayFallTime_ starts at -1, so the first pass is due at once.
  const bool gravityIsDue = Time::Now() - delayFallTime_ > kGravityInterval;
  if (gravityIsDue) {
    delayFallTime_ = Time::Now();
    DropManage::Instance()->FallingObject();
  }
  removal.ChckShakeRemove();
  // Asked only right after a gravity pass. Between passes a piece with a gap below it may look
  // idle, and the board would be taken for still too early.
  if (gravityIsDue && !AnyPiece([](const Candy& candy) { return !candy.GetIsNone(); })) WhileStill();
  SettleMove();
}

void CandyGameManage::WhileStill() {
  if (!Tutorial().IsGuide() && !GameScene::Instance()->isWin) {
    CheckStalemate();
    CheckTip();
  }
  // TrySwap raises playCombo once for each valid swap, and the exchange lowers it, so the combo is
  // shown once, when its cascade has come to rest.
  if (std::exchange(playCombo, false)) GameSceneFX::Instance()->PlayCombo(removeIndex);
}

// A move is over when the board has been seen still on two frames, so that gravity has had its turn in between.
void CandyGameManage::SettleMove() {
  using enum CandyChange::Phase;
  CandyChange& swap = *CandyChange::Instance();
  // The comparison uses the order of the enum: Free and Swapping come before PlayingOut and are
  // passed over.
  if (swap.phase < PlayingOut || !CheckNone(false)) return;
  // Swapping is ruled out above, so this is PlayingOut. The first still frame goes to Settling and
  // the next one to Free; if the board moves in between, the phase waits in Settling.
  if (swap.isSwitch()) {
    swap.phase = Settling;
    return;
  }
  swap.phase = Free;
  swap.ClearSelection();
  // Asked only now, so that the cascade of the last move is played out before the game is ended.
  if (LevelManage::Instance()->iMove == 0) GameScene::Instance()->GameOver();
}

// Phase alone is not enough, since pieces can also move while it is Free, after a booster for
// example.
bool CandyGameManage::IsSettled() const {
  return isInitGame && !isGameStalemate_ && CandyChange::Instance()->phase == CandyChange::Phase::Free &&
         CheckNone(false);
}

// Seasonal tasks 1 to 3 ask for the first three colours, and the pet for the first four.
void CandyGameManage::CountForTasks(int candyType) {
  const std::array seasonal{&removeRedCandyNum, &removeYellowCandyNum, &removeBlueCandyNum};
  const std::array pet{&removeRedCandyNumPetTask, &removeYellowCandyNumPetTask, &removeBlueCandyNumPetTask,
                       &removeGreenCandyNumPetTask};
  // Type 1 counts for the season only while task 2 is in progress, but always for the pet. Type 3
  // is past the end of the seasonal list and counts for the pet alone.
  if (candyType < std::ssize(seasonal) && seasonalTask_ == candyType + 1) ++*seasonal[candyType];
  if (candyType < std::ssize(pet)) ++*pet[candyType];
}

void CandyGameManage::SaveTask() {
  UserData& user = *UserData::Instance();
  // CountForTasks raises only the count whose task is in progress, so adding all three does not
  // mix tasks.
  for (const int count : {removeRedCandyNum, removeYellowCandyNum, removeBlueCandyNum}) user.AddChristmasTaskNum(count);
  user.AddTaskNumByType(PetTask::Red, removeRedCandyNumPetTask);
  user.AddTaskNumByType(PetTask::Yellow, removeYellowCandyNumPetTask);
  user.AddTaskNumByType(PetTask::Blue, removeBlueCandyNumPetTask);
  user.AddTaskNumByType(PetTask::Green, removeGreenCandyNumPetTask);
  user.AddTaskNumByType(PetTask::Specials, removeSkillNum);
}

bool CandyGameManage::GetSutong() const {
  return UserData::Instance()->GetGameWinNum() >= 20 && UserData::Instance()->GetGameLoseNum() < 2;
}

void CandyGameManage::CandyChangeComplete(bool skillChange) {
  // TrySwap has already taken the move off and refreshed the display. At exactly 3 moves left the
  // worried animation plays even for a pair of specials; below 3 neither one plays.
  const int movesLeft = GameScene::Instance()->iMoveNum;
  if (movesLeft == kFewMoves) GameSceneRole::Instance()->PlayAnim("static_3bu");
  if (movesLeft > kFewMoves && skillChange) GameSceneRole::Instance()->PlayAnim("skill_compose");
  if (!skillChange) Debug::Log("PlayADSLibao have been removed");
  AudioPlayManager::PlaySFX2D(AudioKey::switch_sound_1);
}

void CandyGameManage::CandyChangeFailure() { AudioPlayManager::PlaySFX2D(AudioKey::switch_sound_2); }

// Restarts the wait for a hint, and lets a board that had been given up as hopeless be shuffled
// again.
void CandyGameManage::ResetTipTime() {
  tipTime_ = Time::Now();
  isHopeless_ = false;
}

std::optional<GameObjKey> CandyGameManage::GetYuliuKey(int col) { return LevelManage::Instance()->TakeYuliuKey(col); }

void CandyGameManage::InitGuidData() { Tutorial().InitGuidData(); }
// CandyChange asks this for the held piece and for its partner, so the tutorial can confine a swap
// to chosen cells.
bool CandyGameManage::GridCanMove(int row, int col) const { return Tutorial().GridCanMove(row, col); }
void CandyGameManage::GuideCandyChange() { Tutorial().CandyChange(); }

// Through these overrides the rules reach the scene by way of GameManage, without including the
// scene themselves.
void CandyGameManage::AddScore() { GameScene::Instance()->AddScore(SkillType::None, 0); }
int CandyGameManage::GetTarget7() const { return GameScene::Instance()->GetTarget7Num(); }
bool CandyGameManage::GetGameWinByChange() const { return GameScene::Instance()->GetGameWinByChange(); }
void CandyGameManage::RefreshMove() { GameScene::Instance()->RefreshMove(true); }
void CandyGameManage::RefreshTarget1() { GameScene::Instance()->RefreshTarget1(false); }

}  // namespace qm
