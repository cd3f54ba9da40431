// Levels, results and gold.
#include "data/player/user_data.h"

#include <algorithm>

#include "data/player/user_data_difficult.h"
#include "data/player/user_purchase_data.h"
#include "data/records/stored.h"
#include "engine/core/debug.h"
#include "engine/run/application.h"
#include "framework/core/global_event.h"

namespace qm {

namespace {

constexpr int kWinningStreakFromLevel = 50;

// The seasonal tasks that the results of a game count towards.
constexpr int kChristmasTaskLevels = 0;
constexpr int kChristmasTaskStars = 4;

// These helpers tie each value to its record and key. They are functions because some keys depend
// on the level, the version or the day, which must be read at the moment of use.
Stored<bool> Initialised() { return {"UserData", "InitUserData"}; }
Stored<int> Gold() { return {"UserData", "UserGold"}; }
Stored<int> Level() { return {"UserData", "UserLevel"}; }
Stored<int> Stage() { return {"UserData", "UserStageLevel_" + std::string(Application::Version())}; }
Stored<int> WinsInARow() { return {"UserData", "GameWin"}; }
Stored<int> WinningStreak() { return {"UserData", "NowWinningStreak"}; }
Stored<int> LossesAt(int level) { return {"UserData", NumberedKey("LoseNumByLevel_", level)}; }
Stored<int> ChallengeLossesAt(int level) { return {"UserData", NumberedKey("DifficultLoseNumByLevel_", level)}; }
Stored<int> WinsToday() { return Daily<int>("GameWinNum", "Win_"); }
Stored<int> LossesToday() { return Daily<int>("GameWinNum", "Lose_"); }
// The default of -1 matches no task. With 0, a player without a record would seem to be on the
// levels task.
Stored<int> ChristmasTask() { return {"Christmas", "nowTaskIndex", -1}; }

bool OnChallengeLevel() { return UserDataDifficult::Instance()->isDifficultLevel; }

}  // namespace

void UserData::InitUserData() {
  if (Initialised().Get()) return;
  // A flag that has been damaged was written once, and the progress beside it is good.
  if (!Initialised().IsDamaged()) {
    SetUserLife(kMaxLives);
    SetUserGold(0);
    SetUserLevel(0);
  }
  // Last, so that a set-up that is cut short is done again.
  Initialised().Set(true);
}

std::string UserData::GetTimeStr() { return DaySuffix(); }

int UserData::GetUserLevel() const { return std::clamp(Level().Get(), 0, GetMaxLevel()); }
// With 0 levels completed this is 1, with 1499 it is 1500, and at 1500 it stays there.
int UserData::GetUserSelectLevel() const { return std::min(GetUserLevel() + 1, GetMaxLevel()); }
// Only the upper limit is applied on writing; GetUserLevel deals with values below 0.
void UserData::SetUserLevel(int level) { Level().Set(std::min(level, GetMaxLevel())); }

// The tasks count a completed level even when the user level is already at its maximum.
void UserData::AddUserLevel() {
  if (ChristmasTask().Get() == kChristmasTaskLevels) AddChristmasTaskNum(1);
  AddTaskNumByType(PetTask::Levels, 1);
  SetUserLevel(GetUserLevel() + 1);
}

int UserData::GetUserStageLevel() const { return Stage().Get(); }
void UserData::SetUserStageLevel(int level) { Stage().Set(level); }
void UserData::AddUserStageLevel() { Stage().Add(); }

void UserData::SetScore(int score, int threeStarScore) {
  toScore = score;
  score3Star = threeStarScore;
}

void UserData::GameWin(int star) {
  // A challenge win leaves everything here alone. For other wins, today's win count and the
  // winning streak are not touched either; they have their own methods.
  if (OnChallengeLevel()) return;
  if (ChristmasTask().Get() == kChristmasTaskStars) AddChristmasTaskNum(star);
  AddTaskNumByType(PetTask::Stars, star);
  gameWin = true;
  WinsInARow().Add();
  UserPurchaseData::Instance()->AddTodayWinNum();
}

void UserData::GameLose() {
  // Today's losses include challenge levels. Past this point a challenge loss adds only to its own
  // counter, and leaves gameWin and both streaks as they were.
  AddGameLoseNum();
  if (OnChallengeLevel()) {
    AddDifficultLoseNumByLevel();
    return;
  }
  gameWin = false;
  AddLoseNumByLevel();
  WinningStreak().Set(0);
  WinsInARow().Set(0);
}

int UserData::GetGameWinNum() const { return WinsToday().Get(); }
void UserData::AddGameWinNum() { WinsToday().Add(); }
int UserData::GetGameLoseNum() const { return LossesToday().Get(); }
void UserData::AddGameLoseNum() { LossesToday().Add(); }
void UserData::RestarGameLoseNum() { LossesToday().Set(0); }

// Losses are filed under the level to play next, so once AddUserLevel has run these methods refer
// to the following level. Challenge losses use the same number under a separate key.
int UserData::GetLoseNumByLevel() const { return LossesAt(GetUserSelectLevel()).Get(); }
void UserData::AddLoseNumByLevel() { LossesAt(GetUserSelectLevel()).Add(); }
int UserData::GetDifficultLoseNumByLevel() const { return ChallengeLossesAt(GetUserSelectLevel()).Get(); }
void UserData::AddDifficultLoseNumByLevel() { ChallengeLossesAt(GetUserSelectLevel()).Add(); }

// Opens once 50 levels are completed, which is when level 51 is the one to play.
bool UserData::OpenWinningStreak() const { return GetUserLevel() >= kWinningStreakFromLevel; }
int UserData::GetNowWinningStreak() const { return WinningStreak().Get(); }

void UserData::AddWinningStreak() {
  if (OpenWinningStreak()) WinningStreak().Add();
}

int UserData::GetUserGold() const { return Gold().Get(); }

void UserData::SetUserGold(int gold) {
  if (gold < 0) Debug::Log("====== 用户金币出现负数，请检查是否操作有误 ======");
  // A negative amount is logged and stored as 0. No event is raised here, so a direct caller must
  // tell the display itself.
  Gold().Set(std::max(gold, 0));
}

void UserData::AddUserGold(int gold) {
  // The sum is made in 64 bits and then cut to the range of int, so a large gift cannot wrap round
  // to a negative balance.
  SetUserGold(Saturate(std::int64_t{GetUserGold()} + gold));
  GlobalEvent::DispatchEvent(GameEventEnum::GoldChange);
}

// Negated in 64 bits because the lowest int has no positive counterpart. Taking 30 from 20 passes
// -10 to SetUserGold, which leaves 0, and GoldChange is still raised.
void UserData::DelUserGold(int gold) { AddUserGold(Saturate(-std::int64_t{gold})); }

}  // namespace qm
