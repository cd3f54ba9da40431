// The pet, its daily tasks, and the winter season's counters.
#include <algorithm>

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "engine/core/time.h"

namespace qm {

namespace {

constexpr int kChristmasYear = 2019;
constexpr int kChristmasTaskCap = 30;
constexpr int kNewYearDays = 7;

constexpr int kExpPerFood = 10;
// From level 1; the last holds for every other level.
constexpr std::array kLevelUpCost{10, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 240, 280, 320, 360, 400};
// From type 1. Maozi: hat; yifu: clothes; shipin: ornament.
constexpr std::array kClothingKeys{"HaveMaozi_", "HaveYifu_", "HaveShipin_"};

Stored<int> ChristmasTaskCount() { return {"Christmas", "TaskNum"}; }
Stored<int> ChristmasToday() { return Daily<int>("Christmas", "ChristmasNum_"); }
// The day is in the record's name here and the task type in the key, so one day's tasks share a
// record.
Stored<int> TaskCount(int type) { return {DailyRecord("PetTask"), NumberedKey("TaskNum_", type)}; }
Stored<int> Food() { return {"Pet", "FoodNum"}; }
Stored<int> Exp() { return {"Pet", "PetExp"}; }
Stored<int> Level() { return {"Pet", "PetLevel", 1}; }
Stored<std::string> Name() { return {"Pet", "PetName", "Kitty"}; }

// Has to be checked before Clothing is called, which indexes the key table with type - 1 and no
// check of its own.
bool IsClothingType(int type) { return type >= 1 && type <= std::ssize(kClothingKeys); }
Stored<bool> Clothing(int type, const std::string& key) { return {"Pet", kClothingKeys[type - 1] + key}; }

}  // namespace

void UserData::AddChristmasTaskNum(int num) {
  // Added in 64 bits and saturated before the cap, so a large num cannot wrap round. From 28,
  // adding 5 stores 30.
  ChristmasTaskCount().Set(std::min(Saturate(std::int64_t{ChristmasTaskCount().Get()} + num), kChristmasTaskCap));
}

int UserData::GetChristmasNum() const { return ChristmasToday().Get(); }
void UserData::AddChristmasNum() { ChristmasToday().Add(); }
bool UserData::GetChristmasShow() const { return WallClock::Local().year == kChristmasYear; }

// Holds on 1 to 7 January by the local clock, in any year but 2019.
bool UserData::GetNewYearGiftShow() const {
  const DateTime today = WallClock::Local();
  return today.year != kChristmasYear && today.month == 1 && today.day <= kNewYearDays;
}

int UserData::GetTaskNumByKey(int type) const { return TaskCount(type).Get(); }
void UserData::AddTaskNumByType(int type, int value) { TaskCount(type).Add(value); }

int UserData::GetPetFoodNum() const { return Food().Get(); }
void UserData::AddPetFoodNum(int value) { Food().Add(value); }
void UserData::RestarFoodNum() { Food().Set(0); }
int UserData::GetPetExp() const { return Exp().Get(); }
// Widened before the sign changes, because the lowest int has no positive counterpart.
void UserData::DelPetExp(int exp) { Exp().Add(-std::int64_t{exp}); }

// Turns all the food into experience: 3 food give 30. Experience is added before the food is
// cleared, so a kill between the two cannot lose the food. The level is left to AddPetLevel.
void UserData::AddPetExp() {
  Exp().Add(std::int64_t{GetPetFoodNum()} * kExpPerFood);
  RestarFoodNum();
}

int UserData::GetPetLevel() const { return Level().Get(); }

int UserData::GetAddPetLevelExp() const {
  const int level = GetPetLevel();
  return level >= 1 && level <= std::ssize(kLevelUpCost) ? kLevelUpCost[level - 1] : kLevelUpCost.back();
}

// Rises one level a call at most. With 35 experience at level 1, the first call pays 10 and the
// second 20, which leaves 5 at level 3. The cost is read first because it depends on the level.
void UserData::AddPetLevel() {
  const int cost = GetAddPetLevelExp();
  if (GetPetExp() < cost) return;
  DelPetExp(cost);
  Level().Add();
}

// A type outside the table counts as not owned, and AddPetClothing ignores it.
bool UserData::GetHavePetClothing(int type, const std::string& key) const {
  return IsClothingType(type) && Clothing(type, key).Get();
}

void UserData::AddPetClothing(int type, const std::string& key) {
  if (IsClothingType(type)) Clothing(type, key).Set(true);
}

std::string UserData::GetPetName() const { return Name().Get(); }
void UserData::ChangePetName(const std::string& name) { Name().Set(name); }

}  // namespace qm
