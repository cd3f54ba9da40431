#include "windows/rewards/reward_manager.h"

#include <algorithm>

#include "board/scene/flow/game_scene.h"
#include "data/player/user_data.h"
#include "data/tables.h"
#include "map/fly_in/level_scene_fx.h"
#include "map/fly_in/reward_ledger.h"
#include "platform/analytics/aliyun_log.h"
#include "platform/store/android_manager.h"
#include "platform/top_window.h"
#include "windows/free_rewards/ads_window.h"
#include "windows/moves/buy_move_window.h"

namespace qm {

namespace {

constexpr const char* kLifeReason = "签到获得";
constexpr int kFirstMovesPrice = 800;
constexpr int kMovesPriceStep = 200;
constexpr int kFlyToPlayButton = 1;

using Column = ConfigSign7Type;
constexpr std::pair<Column, Column> kSigninPairs[] = {{Column::Reward1, Column::Number1},
                                                      {Column::Reward2, Column::Number2},
                                                      {Column::Reward3, Column::Number3},
                                                      {Column::Reward4, Column::Number4}};

// A reward that the ledger keeps, or none for one that a table names without an account.
std::optional<Owed> AccountOf(const RewardObj& reward) {
  if (reward.IsGold()) return Owed::Gold;
  if (reward.rewardID == RewardId::Life) return Owed::GiftLives;
  if (reward.rewardID >= 1 && reward.rewardID <= UserData::kBoosterCount) return OwedBooster(reward.rewardID);
  return std::nullopt;
}

// The gifts and the claim that they answer are owed in one save and paid from the ledger, so a kill at any moment
// grants them exactly once: what it leaves owed is paid when the map next opens. All but the gold are paid at once,
// and one fly-in is shown: the gold when there is any, and otherwise the icons.
void PayOnMap(const std::vector<RewardObj>& rewards, EMPropsGetLocaltion source, std::optional<Owed> claim) {
  LogRewards(rewards, source);
  std::vector<Debt> debts;
  for (const RewardObj& reward : rewards) {
    if (const std::optional<Owed> account = AccountOf(reward)) debts.push_back({*account, reward.rewardNum});
  }
  if (claim) debts.push_back({*claim, 1});
  RewardLedger::Owe(debts);
  if (claim) RewardLedger::Pay(*claim, 1);
  int gold = 0;
  for (const RewardObj& reward : rewards) {
    if (reward.IsGold()) {
      gold += reward.rewardNum;
    } else if (const std::optional<Owed> account = AccountOf(reward)) {
      RewardLedger::Pay(*account, reward.rewardNum);
    } else {
      GrantReward(reward, kLifeReason);
    }
  }
  if (std::ranges::any_of(rewards, &RewardObj::IsGold)) {
    LevelSceneFX::Instance()->FlyOwedGold(gold, /*openRateUs=*/false);
  } else {
    LevelSceneFX::Instance()->GiveProps(rewards, kFlyToPlayButton, nullptr, nullptr);
  }
}

void GiveMoves() {
  if (const Ref<GameScene> board = GameScene::Instance()) board->AddMove();
  if (IsOnTop("BuyMoveWindow")) BuyMoveWindow::Instance()->isBuyMove = true;
  CloseIfOnTop("BuyMoveWindow");
}

}  // namespace

void RewardManager::Init() { CreatePersistent<RewardManager>("[RewardManager]"); }

void RewardManager::SigninReward(bool isAD) {
  CloseIfOnTop("SigninWindow");
  UserData& user = *UserData::Instance();
  const int day = user.GetSigninNum();
  std::vector<RewardObj> rewards;
  for (const auto& [id, amount] : kSigninPairs) {
    if (const std::optional<RewardObj> reward = GetReward(fmt::format("A{}", day), id, amount)) {
      rewards.emplace_back(reward->rewardID, reward->rewardNum * (isAD ? 2 : 1));
    }
  }
  PayOnMap(rewards, EMPropsGetLocaltion::dailyrewards, Owed::SigninDays);
  AndroidManager::Instance()->SendFirebaseEventOnce(fmt::format("SignIn_{}", day));
}

std::optional<RewardObj> RewardManager::GetReward(std::string_view key, ConfigSign7Type type1, ConfigSign7Type type2) {
  const DataConfigSign7::Row row = DataConfigSign7::Instance()->GetContentByKey(key);
  if (row[type1].empty()) return std::nullopt;
  return RewardObj(row.Int(type1), row.Int(type2));
}

void RewardManager::AddReward(int id, int num) { GrantReward({id, num}, kLifeReason); }

int RewardManager::BuyMovePrice() {
  const Ref<GameScene> board = GameScene::Instance();
  return kFirstMovesPrice + kMovesPriceStep * (board ? board->buyMoveNum : 0);
}

void RewardManager::BuyMove() {
  const int price = BuyMovePrice();
  UserData::Instance()->DelUserGold(price);
  AliyunLog::Instance()->PropLog(EMPropsGetLocaltion::none, EMUsePropLocaltion::buymove, RewardId::Gold, price,
                                 /*isAdd=*/false);
  GiveMoves();
}

void RewardManager::BuyMoveAD() { GiveMoves(); }

void RewardManager::ADSReward() {
  const ADSWindow::Claim claim = ADSWindow::TakeClaim();
  CloseIfOnTop("ADSWindow");
  // A step of yesterday's list does not use up one of today's.
  PayOnMap(claim.rewards, EMPropsGetLocaltion::freerewards,
           claim.day == UserData::GetTimeStr() ? std::optional(Owed::FreeRewardSteps) : std::nullopt);
}

}  // namespace qm
