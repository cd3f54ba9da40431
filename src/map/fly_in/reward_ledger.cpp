#include "map/fly_in/reward_ledger.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/player/user_data.h"
#include "data/records/stored.h"

namespace qm::RewardLedger {
namespace {

void AddStreakWins(UserData& user, int count) {
  for (int i = 0; i < count; ++i) user.AddWinningStreak();
}

template <int kBooster>
void AddBoosters(UserData& user, int count) {
  user.AddUserPropByID(kBooster, count);
}

constexpr int kAnyAmount = std::numeric_limits<int>::max();
constexpr int kHandful = 100;  // more than is ever in flight, so that a damaged record cannot stall the map

struct Account {
  const char* key;
  int limit;
  void (*grant)(UserData& user, int amount);
};

// In the order of Owed.
constexpr std::array<Account, static_cast<size_t>(Owed::Booster6) + 1> kAccounts{{
    {"Gold", kAnyAmount, [](UserData& user, int gold) { user.AddUserGold(gold); }},
    {"Stars", kHandful, [](UserData& user, int stars) { user.AddUserStarBox(stars); }},
    {"Keys", kHandful, [](UserData& user, int keys) { user.AddXianshibaoxiangYaoshiNum(keys); }},
    {"Lives", kHandful, [](UserData& user, int lives) { user.AddUserLife(lives, "胜利界面获得"); }},
    {"PiggyBankStars", kHandful, [](UserData& user, int stars) { user.AddJinzhuGold(stars); }},
    {"StreakWins", kHandful, AddStreakWins},
    {"StarChestLives", kHandful, [](UserData& user, int lives) { user.AddUserLife(lives, "开星星宝箱获得"); }},
    {"LevelChestLives", kHandful, [](UserData& user, int lives) { user.AddUserLife(lives, "开关卡宝箱获得"); }},
    {"TimedChestLives", kHandful, [](UserData& user, int lives) { user.AddUserLife(lives, "关卡胜利获得"); }},
    {"TimedChestEnds", 1, [](UserData& user, int) { user.SetXinshibaoxiangEnd(); }},
    {"Booster1", kHandful, AddBoosters<1>},
    {"Booster2", kHandful, AddBoosters<2>},
    {"Booster3", kHandful, AddBoosters<3>},
    {"Booster4", kHandful, AddBoosters<4>},
    {"Booster5", kHandful, AddBoosters<5>},
    {"Booster6", kHandful, AddBoosters<6>},
}};

const Account& AccountOf(Owed kind) { return kAccounts[static_cast<size_t>(kind)]; }
Stored<int> Balance(Owed kind) { return {"Owed", AccountOf(kind).key}; }

}  // namespace

void Owe(Owed kind, int amount) {
  if (amount > 0) Balance(kind).Add(amount);
}

int Withdraw(Owed kind, int amount) {
  const int balance = std::min(Balance(kind).Get(), AccountOf(kind).limit);
  const int taken = std::min(amount, balance);
  if (taken <= 0) return 0;
  Balance(kind).Set(balance - taken);
  return taken;
}

void Pay(Owed kind, int amount) {
  if (const int due = Withdraw(kind, amount); due > 0) AccountOf(kind).grant(*UserData::Instance(), due);
}

void PayAll(Owed kind) { Pay(kind, kAnyAmount); }

void Settle() {
  for (size_t kind = 0; kind < kAccounts.size(); ++kind) PayAll(static_cast<Owed>(kind));
}

}  // namespace qm::RewardLedger
