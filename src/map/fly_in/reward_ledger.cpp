#include "map/fly_in/reward_ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "data/records/record_manager.h"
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

template <int kBooster>
int BoostersHeld(const UserData& user) {
  return user.GetUserPropByID(kBooster);
}

// A life goes to the inbox when five are at hand.
int LivesHeld(const UserData& user) { return user.GetUserLife() + static_cast<int>(user.GetUserBoxLife().size()); }

constexpr int kAnyAmount = std::numeric_limits<int>::max();
constexpr int kHandful = 100;  // more than is ever in flight, so that a damaged record cannot stall the map

struct Account {
  const char* key;
  int limit;
  // The most that one grant hands over: a grant of more lives or streak wins would save more than once, and a kill
  // between those saves would leave a reading that no longer tells whether it landed.
  int unit;
  void (*grant)(UserData& user, int amount);
  int (*reading)(const UserData& user);  // what the grant raises, unless that is full
};

// In the order of Owed.
constexpr std::array<Account, static_cast<size_t>(Owed::ChallengeLevels) + 1> kAccounts{{
    {"Gold", kAnyAmount, kAnyAmount, [](UserData& user, int gold) { user.AddUserGold(gold); },
     [](const UserData& user) { return user.GetUserGold(); }},
    {"Stars", kHandful, kAnyAmount, [](UserData& user, int stars) { user.AddUserStarBox(stars); },
     [](const UserData& user) { return user.GetUserStarBox(); }},
    {"Keys", kHandful, kAnyAmount, [](UserData& user, int keys) { user.AddXianshibaoxiangYaoshiNum(keys); },
     [](const UserData& user) { return user.GetXianshibaoxiangYaoshiNum(); }},
    {"Lives", kHandful, 1, [](UserData& user, int lives) { user.AddUserLife(lives, "胜利界面获得"); }, LivesHeld},
    {"PiggyBankStars", kHandful, kAnyAmount, [](UserData& user, int stars) { user.AddJinzhuGold(stars); },
     [](const UserData& user) { return user.GetJinzhuGold(); }},
    {"StreakWins", kHandful, 1, AddStreakWins, [](const UserData& user) { return user.GetNowWinningStreak(); }},
    {"StarChestLives", kHandful, 1, [](UserData& user, int lives) { user.AddUserLife(lives, "开星星宝箱获得"); },
     LivesHeld},
    {"LevelChestLives", kHandful, 1, [](UserData& user, int lives) { user.AddUserLife(lives, "开关卡宝箱获得"); },
     LivesHeld},
    {"TimedChestLives", kHandful, 1, [](UserData& user, int lives) { user.AddUserLife(lives, "关卡胜利获得"); },
     LivesHeld},
    // Its two saves both land when it is made again after a kill between them, since the chest's number moves last.
    {"TimedChestEnds", 1, 1, [](UserData& user, int) { user.SetXinshibaoxiangEnd(); },
     [](const UserData& user) { return user.GetNextXinshibaoxiang(); }},
    {"Booster1", kHandful, kAnyAmount, AddBoosters<1>, BoostersHeld<1>},
    {"Booster2", kHandful, kAnyAmount, AddBoosters<2>, BoostersHeld<2>},
    {"Booster3", kHandful, kAnyAmount, AddBoosters<3>, BoostersHeld<3>},
    {"Booster4", kHandful, kAnyAmount, AddBoosters<4>, BoostersHeld<4>},
    {"Booster5", kHandful, kAnyAmount, AddBoosters<5>, BoostersHeld<5>},
    {"Booster6", kHandful, kAnyAmount, AddBoosters<6>, BoostersHeld<6>},
    {"GiftLives", kHandful, 1, [](UserData& user, int lives) { user.AddUserLife(lives, "签到获得"); }, LivesHeld},
    {"SigninDays", 1, 1, [](UserData& user, int) { user.SetTodySignin(); },
     [](const UserData& user) { return user.GetSigninNum(); }},
    // Its two saves both land when it is made again after a kill between them, since the count moves last.
    {"FreeRewardSteps", 1, 1, [](UserData& user, int) { user.AddPlayVideoCountByADSWindow(); },
     [](const UserData& user) { return user.GetPlayVideoCountByADSWindow(); }},
    // The level moves after the tasks that count it, so a kill between them counts those again but never the level.
    {"Levels", kHandful, 1, [](UserData& user, int) { user.AddUserLevel(); },
     [](const UserData& user) { return user.GetUserLevel(); }},
    {"ChampionStages", kHandful, 1, [](UserData& user, int) { user.AddUserStageLevel(); },
     [](const UserData& user) { return user.GetUserStageLevel(); }},
    {"ChallengeLevels", kHandful, 1, [](UserData&, int) { UserDataDifficult::Instance()->AddUserLevel(); },
     [](const UserData&) { return UserDataDifficult::Instance()->GetUserLevel(); }},
}};

constexpr const char* kRecord = "Owed";
// The payment between the save that struck it and its grant: "<account> <amount> <reading before the grant>", or
// nothing. A ledger saved before there were notes has none, and pays as it always did.
constexpr const char* kPaymentKey = "Paying";

const Account& AccountOf(Owed kind) { return kAccounts[static_cast<size_t>(kind)]; }
const RecordTable& Ledger() { return RecordManager::GetData(kRecord); }
int Balance(const RecordTable& ledger, Owed kind) {
  return std::min(ledger.GetRecord(AccountOf(kind).key, 0), AccountOf(kind).limit);
}

struct Payment {
  Owed kind;
  int amount;
  int reading;
};

std::optional<Payment> NotedPayment() {
  const std::vector<std::string> fields = ParseTool::Split(Ledger().GetRecord<std::string>(kPaymentKey, ""), ' ');
  if (fields.size() != 3) return std::nullopt;
  const auto account = std::ranges::find(kAccounts, fields[0], &Account::key);
  const std::optional<int> amount = ParseTool::TryParse<int>(fields[1]);
  const std::optional<int> reading = ParseTool::TryParse<int>(fields[2]);
  if (account == kAccounts.end() || !amount || !reading || *amount <= 0 || *amount > account->limit) {
    return std::nullopt;
  }
  return Payment{static_cast<Owed>(account - kAccounts.begin()), *amount, *reading};
}

void ClearNote() { RecordManager::SaveRecord(kRecord, kPaymentKey, ""); }

// Grants what a kill cut off after its strike: what the grant raises has not moved since, so it never landed.
void FinishCutPayment() {
  if (Ledger().GetRecord<std::string>(kPaymentKey, "").empty()) return;
  if (const std::optional<Payment> payment = NotedPayment()) {
    const Account& account = AccountOf(payment->kind);
    UserData& user = *UserData::Instance();
    if (account.reading(user) == payment->reading) account.grant(user, payment->amount);
  }
  ClearNote();
}

// Strikes up to that much, and in the same save notes the payment when a grant follows.
int Strike(Owed kind, int amount, bool granted) {
  const Account& account = AccountOf(kind);
  RecordTable ledger = Ledger();
  const int balance = Balance(ledger, kind);
  const int taken = std::min(amount, balance);
  if (taken <= 0) return 0;
  ledger.SetRecord(account.key, balance - taken);
  if (granted) {
    ledger.SetRecord(kPaymentKey, fmt::format("{} {} {}", account.key, taken, account.reading(*UserData::Instance())));
  }
  RecordManager::SaveData(kRecord, std::move(ledger));
  return taken;
}

}  // namespace

void Owe(Owed kind, int amount) { Owe(std::array{Debt{kind, amount}}); }

void Owe(std::span<const Debt> debts) {
  FinishCutPayment();
  RecordTable ledger = Ledger();
  bool changed = false;
  for (const auto& [kind, amount] : debts) {
    if (amount <= 0) continue;
    const char* key = AccountOf(kind).key;
    ledger.SetRecord(key, Saturate(std::int64_t{ledger.GetRecord(key, 0)} + amount));
    changed = true;
  }
  if (changed) RecordManager::SaveData(kRecord, std::move(ledger));
}

int Owing(Owed kind) {
  FinishCutPayment();
  return Balance(Ledger(), kind);
}

int Withdraw(Owed kind, int amount) {
  FinishCutPayment();
  return Strike(kind, amount, /*granted=*/false);
}

int Pay(Owed kind, int amount) {
  FinishCutPayment();
  const Account& account = AccountOf(kind);
  int paid = 0;
  while (paid < amount) {
    const int due = Strike(kind, std::min(amount - paid, account.unit), /*granted=*/true);
    if (due == 0) break;
    account.grant(*UserData::Instance(), due);
    ClearNote();
    paid += due;
  }
  return paid;
}

void PayAll(Owed kind) { Pay(kind, kAnyAmount); }

void Settle() {
  for (size_t kind = 0; kind < kAccounts.size(); ++kind) PayAll(static_cast<Owed>(kind));
}

}  // namespace qm::RewardLedger
