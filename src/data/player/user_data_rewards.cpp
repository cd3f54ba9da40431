// Boosters, the three chests, the piggy bank and the sign-in.
#include <algorithm>

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"

namespace qm {

namespace {

constexpr int kSecondsPerDay = 24 * 3600;
constexpr int kPlentyOfBoosters = 999;

constexpr int kTimedChestSeconds = 3 * kSecondsPerDay;
constexpr int kTimedChestsEndAtLevel = 160;

constexpr const char* kPiggyBankLock = "JinzhuLock";
constexpr int kPiggyBankLockSeconds = 2 * kSecondsPerDay;
constexpr int kPiggyBankFromLevel = 35;
constexpr int kPiggyBankGoldPerStar = 200;

constexpr int kSigninFromLevel = 5;
constexpr int kSigninDays = 7;

Stored<int> Booster(int id) { return {"UserData", NumberedKey("UserPropByID_", id)}; }
Stored<int> ChestStars() { return {"UserData", "StarBox"}; }
// With nothing stored, the first chest is one step up, the same step that AddNexMagicBoxLevel adds
// for each later one.
Stored<int> LevelChestLevel() { return {"UserData", "NexMagicBoxLevel", UserData::GetUseMagicBox()}; }

Stored<int> TimedChestLevel() { return {"Activity", "NextXinshibaoxiang", UserData::GetXinshibaoxiangNum()}; }
// Puts the present chest's level into the key, so each timed chest has its own end flag, key count
// and countdown. Once TimedChestLevel moves on, all three refer to the next chest.
std::string TimedChestKey(std::string_view prefix) { return NumberedKey(prefix, TimedChestLevel().Get()); }
Stored<bool> TimedChestEnded() { return {"Activity", TimedChestKey("NextXinshibaoxiang_end_")}; }
Stored<int> TimedChestKeys() { return {"Activity", TimedChestKey("XianshibaoxiangYaoshiNum_")}; }
// The first call for a chest also creates its countdown, so merely asking for the time starts the
// three days.
std::shared_ptr<CountDown> TimedChestCountDown() {
  return CountDownTimerManager::Instance()->GetOrAddCountDownTimer(TimedChestKey("Xianshibaoxiang"),
                                                                   kTimedChestSeconds);
}

Stored<bool> PiggyBankIntroduced() { return {"Activity", "JinzhuOpen"}; }
Stored<int> PiggyBankGold() { return {"Activity", "JinzhuGold"}; }

Stored<int> SigninDay() { return {"UserData", "SigninNum", 1}; }
// The date is in the key, so a new day reads as not signed in without anything being reset.
Stored<bool> SignedInToday() { return {"UserData", DatedKey("SigninDay")}; }

// Guards the index propid - 1 into selectProp_. Other ids read as not selected, and selecting them
// does nothing.
bool IsStartBooster(int id) { return id >= 1 && id <= UserData::kStartBoosterCount; }

}  // namespace

int UserData::GetUserPropByID(int id) const { return Booster(id).Get(); }
void UserData::AddUserPropByID(int id, int num) { Booster(id).Add(num); }
// Sets the number and does not add to it, so a larger stock also becomes 999.
void UserData::AddUserAllPropByID(int id) { Booster(id).Set(kPlentyOfBoosters); }
void UserData::DelUseAllPropByID(int id) { Booster(id).Set(0); }

// Only a booster that was really spent counts towards the pet's daily task. With none left, the
// call logs and changes nothing.
void UserData::DelUsePropByID(int id) {
  if (GetUserPropByID(id) < 1) {
    Debug::Log("道具用完了====== {}", id);
    return;
  }
  Booster(id).Add(-1);
  AddTaskNumByType(PetTask::Boosters, 1);
}

bool UserData::GetSelectProp(int propid) const { return IsStartBooster(propid) && selectProp_[propid - 1]; }

void UserData::SetSelectProp(int propid, bool selected) {
  if (IsStartBooster(propid)) selectProp_[propid - 1] = selected;
}

int UserData::GetUserStarBox() const { return ChestStars().Get(); }
void UserData::AddUserStarBox(int stars) { ChestStars().Add(stars); }
// Takes the price of one chest and keeps the stars left over. If CanUseStarBox says no, the count
// goes to 0.
void UserData::UseStarBox() { ChestStars().Set(CanUseStarBox() ? GetUserStarBox() - GetUserStarBoxNeedNum() : 0); }

int UserData::GetNexMagicBoxLevel() const { return LevelChestLevel().Get(); }
void UserData::AddNexMagicBoxLevel() { LevelChestLevel().Add(GetUseMagicBox()); }

int UserData::GetNextXinshibaoxiang() const { return TimedChestLevel().Get(); }
int UserData::GetXianshibaoxiangYaoshiNum() const { return TimedChestKeys().Get(); }
void UserData::AddXianshibaoxiangYaoshiNum(int keys) { TimedChestKeys().Add(keys); }
std::string UserData::GetXianshibaoxiangTime() { return TimedChestCountDown()->GetCurrentTimeHMS(); }

// True on the chest's own level alone, and only below level 160. GetXianshibaoxiangOpen, in
// contrast, holds from that level onwards until the chest is ended.
bool UserData::ShowXianshibaoxian() const {
  const int level = GetUserSelectLevel();
  return level == GetNextXinshibaoxiang() && level < kTimedChestsEndAtLevel;
}

bool UserData::GetXianshibaoxiangOpen() const {
  return GetUserLevel() + 1 >= GetNextXinshibaoxiang() && !TimedChestEnded().Get();
}

// Ends the chest only when its time is up and too few keys were collected. With enough keys it
// stays open past its time.
void UserData::UpXianshibaoxiang() {
  if (!GetXianshibaoxiangOpen()) return;
  const std::shared_ptr<CountDown> countDown = TimedChestCountDown();
  if (!countDown->IsTimeUp() || GetXianshibaoxiangYaoshiNum() >= GetXianshibaoxiangNeedYaoshiNum()) return;
  CountDownTimerManager::Instance()->ResetCountDownTimer(countDown->Name, 0);
  SetXinshibaoxiangEnd();
}

void UserData::SetXinshibaoxiangEnd() {
  Debug::Log(" 限时宝箱结束  {}", GetNextXinshibaoxiang());
  // Has to come before the level moves on, since the flag's key is built from that level. The
  // other way round, the next chest would be marked as ended.
  TimedChestEnded().Set(true);
  TimedChestLevel().Add(GetXinshibaoxiangNum());
}

// A lock that was never set has no timer and counts as unlocked.
bool UserData::GetJinzhuLock() const {
  const std::shared_ptr<CountDown> lock = CountDownTimerManager::Instance()->GetCountDownTimer(kPiggyBankLock);
  return lock && !lock->IsTimeUp();
}

void UserData::SetJinzhuLock() {
  const Ref<CountDownTimerManager> manager = CountDownTimerManager::Instance();
  if (manager->GetCountDownTimer(kPiggyBankLock)) {
    manager->ResetCountDownTimer(kPiggyBankLock, kPiggyBankLockSeconds);
  } else {
    manager->AddCountDownTimer(kPiggyBankLock, kPiggyBankLockSeconds);
  }
}

bool UserData::GetJinzhuShow() const { return !GetJinzhuLock() && GetUserLevel() >= kPiggyBankFromLevel; }
// Looks at the introduced flag and the lock but not at the player's level, which only
// GetJinzhuShow checks.
bool UserData::GetJinzhuWindowOpen() const { return !GetJinzhuLock() && PiggyBankIntroduced().Get(); }
void UserData::SetJinzhuWindowOpen() { PiggyBankIntroduced().Set(true); }
int UserData::GetJinzhuGold() const { return PiggyBankGold().Get(); }
void UserData::DelJinzhuGold() { PiggyBankGold().Set(0); }

// 3 stars bring 600 gold. Nothing is added while the lock runs or before level 35;
// AddJinzhuGoldCDK makes neither check.
void UserData::AddJinzhuGold(int star) {
  if (GetJinzhuShow()) AddJinzhuGoldCDK(Saturate(std::int64_t{star} * kPiggyBankGoldPerStar));
}

void UserData::AddJinzhuGoldCDK(int gold) {
  // Summed in 64 bits, so that a large amount ends at the bank's maximum and does not wrap to a
  // negative number.
  PiggyBankGold().Set(std::min(Saturate(std::int64_t{GetJinzhuGold()} + gold), GetJinzhuMaxGold()));
}

bool UserData::GetTodaySininOpen() const { return GetUserLevel() >= kSigninFromLevel; }
bool UserData::GetTodaySinin() const { return SignedInToday().Get(); }
// A stored day outside 1 to 7 is brought into range, which SetTodySignin relies on when it works
// out the next day.
int UserData::GetSigninNum() const { return std::clamp(SigninDay().Get(), 1, kSigninDays); }
// Clears the mark only. The day number that SetTodySignin moved on stays as it is.
void UserData::ClearTodySignin() { SignedInToday().Set(false); }

// In one save: a day signed whose count had not moved on would pay the same day again tomorrow.
void UserData::SetTodySignin() {
  // This works only while SigninDay and SignedInToday name the same record, as both cells are
  // changed in one table.
  RecordTable table = RecordManager::GetData(SigninDay().record);
  table.SetRecord(SignedInToday().key, true);
  // Day 3 gives 3 % 7 + 1 = 4, and day 7 gives 7 % 7 + 1 = 1, so the round starts again.
  table.SetRecord(SigninDay().key, GetSigninNum() % kSigninDays + 1);
  RecordManager::SaveData(SigninDay().record, std::move(table));
}

// To the midnight that ends the game's day, when the next sign-in is offered: after a clock set back, more than a day.
std::string UserData::GetNextSigninTime() const {
  // At 22:30 on the game's day, 5400 seconds are left.
  const std::int64_t nextDay = CountDownTimerManager::Today().ToSeconds() + kSecondsPerDay;
  return FormatHMS(nextDay - WallClock::Local().ToSeconds());
}

}  // namespace qm
