/*
 * Chooses one gift bag a day from what the player has paid, what they hold and what they have
 * already bought, and keeps the counts and flags this needs in one record. GetTodyGiftBagOpen is
 * the gate: once the player qualifies, it asks GetGiftBagID, which returns the stored pick or
 * draws one from Candidates and stores it. Daily values go by the day, while the bags bought, the
 * last bag and the spending carry over.
 */
#include "data/player/user_purchase_data.h"

#include "data/player/user_data.h"
#include "data/records/stored.h"
#include "engine/core/random.h"

namespace qm {

namespace {

constexpr const char* kRecord = "UserPurchaseData";
constexpr int kNotPicked = 0;
// Differs from kNotPicked so that a day with nothing to offer counts as settled and is not drawn
// again, even if a purchase that day would open other bags.
constexpr int kNoneToday = -1;
constexpr int kGiftBagsFromLevel = 11;
constexpr float kBigSpending = 10;
// With less than either of these, a player who has never paid is offered only the two smallest bags.
constexpr int kComfortableGold = 1000;
constexpr int kComfortableBoosters = 15;

Stored<int> WinsToday() { return Daily<int>(kRecord, "TodayWinNum_"); }
Stored<int> TipsToday() { return Daily<int>(kRecord, "TodayTipNum_"); }
Stored<bool> BoughtToday() { return Daily<bool>(kRecord, "TodayBuyGiftBag_"); }
Stored<int> TodaysBag() { return Daily<int>(kRecord, "TodayGiftBagID_"); }
Stored<int> LastBag() { return {kRecord, "NowGiftBagID"}; }
Stored<bool> Bought(int id) { return {kRecord, NumberedKey("BuyGiftBagByID_", id)}; }
Stored<bool> MadeBigPurchase() { return {kRecord, "Purchase10Above"}; }
Stored<float> Spent() { return {kRecord, "PurchaseNum"}; }

bool IsWellStocked() {
  const UserData& user = *UserData::Instance();
  std::int64_t boosters = 0;
  for (int id = 1; id <= UserData::kBoosterCount; ++id) boosters += user.GetUserPropByID(id);
  return user.GetUserGold() >= kComfortableGold && boosters >= kComfortableBoosters;
}

}  // namespace

int UserPurchaseData::GetTodayWinNum() const { return WinsToday().Get(); }
void UserPurchaseData::AddTodayWinNum() { WinsToday().Add(); }
int UserPurchaseData::GetTodayTipNum() const { return TipsToday().Get(); }
void UserPurchaseData::AddTodayTipNum() { TipsToday().Add(); }

bool UserPurchaseData::GetPurchase10Above() const { return MadeBigPurchase().Get(); }
void UserPurchaseData::SetPurchase10Above() { MadeBigPurchase().Set(true); }
float UserPurchaseData::GetPurchaseNum() const { return Spent().Get(); }
void UserPurchaseData::AddPurchaseNum(float amount) { Spent().Set(GetPurchaseNum() + amount); }

bool UserPurchaseData::GetTodayBuyGiftBag() const { return BoughtToday().Get(); }
void UserPurchaseData::SetTodayBuyGiftBag(bool isBuy) { BoughtToday().Set(isBuy); }
bool UserPurchaseData::GetBuyGiftBagByID(int id) const { return Bought(id).Get(); }

// The first flag closes the offer for today; the second takes this bag out of the draw on later
// days too.
void UserPurchaseData::SetBuyGiftBagByID(int id) {
  SetTodayBuyGiftBag(true);
  Bought(id).Set(true);
}

int UserPurchaseData::GetNowGiftBagID() const { return LastBag().Get(); }
void UserPurchaseData::SetNowGiftBagID(int id) { LastBag().Set(id); }
int UserPurchaseData::GetTodayGiftBagID() const { return TodaysBag().Get(); }

void UserPurchaseData::SetTodayGiftBagID(int id) {
  SetNowGiftBagID(id);
  TodaysBag().Set(id);
}

// The tests run from the highest tier down, and the first that holds decides. A total of exactly
// 10 is not above kBigSpending, so it gives {3, 4}. Bag 6 depends on the flag alone, which
// AddPurchaseNum does not set.
std::vector<int> UserPurchaseData::Candidates() const {
  if (GetPurchase10Above()) return {6, 5};
  if (GetPurchaseNum() > kBigSpending) return {4, 5};
  if (GetPurchaseNum() > 0) return {3, 4};
  if (IsWellStocked()) return {1, 2, 3, 4};
  return {1, 2};
}

int UserPurchaseData::GetGiftBagID() {
  if (const int picked = GetTodayGiftBagID(); picked != kNotPicked) return picked;

  std::vector<int> bags = Candidates();
  std::erase_if(bags, [&](int id) { return GetBuyGiftBagByID(id); });
  if (bags.empty()) {
    SetTodayGiftBagID(kNoneToday);
    return kNotPicked;
  }
  int id = bags.front();
  // The last bag is left out only when another remains, so the list cannot become empty. With {3,
  // 4} and 3 offered last, 4 is picked; with 4 already bought, 3 comes again.
  if (bags.size() > 1) {
    std::erase(bags, GetNowGiftBagID());
    id = bags[Random::Range(0, static_cast<int>(bags.size()))];
  }
  SetTodayGiftBagID(id);
  return id;
}

bool UserPurchaseData::GetTodyGiftBagOpen() {
  const UserData& user = *UserData::Instance();
  // The Christmas gifts take the bags' place.
  if (user.GetChristmasGiftShow() || user.GetUserLevel() < kGiftBagsFromLevel) return false;
  // Above 0 rules out both the 0 and the -1 of a day without a bag.
  return GetGiftBagID() > 0 && !GetTodayBuyGiftBag();
}

}  // namespace qm
