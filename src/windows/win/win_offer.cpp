/*
 * Chooses what a won level offers for a video, and the ad placement and icon that go with it.
 * Stars come first, while some are missing and the day's quota lasts; otherwise a reward is drawn,
 * first a group by weight and then a row evenly within it. Location and IconTemplate both read an
 * empty reward as the offer of stars.
 */
#include "windows/win/win_offer.h"

#include <array>
#include <vector>

#include "data/player/user_data.h"
#include "data/tables.h"
#include "engine/core/random.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/rewards/weighted_draw.h"

namespace qm {

namespace {

constexpr int kStarOffersADay = 3;
constexpr int kGroups = 3;

EMAdLocaltion GoldLocation(int gold) {
  // The bounds are inclusive: 20 gold is still coins1, and 21 is coins2.
  if (gold <= 20) return EMAdLocaltion::winproppropcoins1;
  if (gold <= 30) return EMAdLocaltion::winproppropcoins2;
  if (gold <= 50) return EMAdLocaltion::winproppropcoins3;
  return EMAdLocaltion::winproppropcoins4;
}

}  // namespace

WinOffer WinOffer::Choose() {
  UserData& user = *UserData::Instance();
  if (user.nowStar < kMaxStars && user.GetWinADStarNum() < kStarOffersADay && !user.GetWin3Star()) {
    user.AddWinADStar();
    return {};
  }
  return {DrawReward(user.GetLoseNumByLevel())};
}

RewardObj WinOffer::DrawReward(int losses) {
  std::array<std::vector<RewardObj>, kGroups> groups;
  std::array<int, kGroups> weights{};  // a group without rows is never drawn
  for (const DataConfigWinAD::Row& row : DataConfigWinAD::Instance()->Rows()) {
    const int group = row.Int(ConfigWinADType::Pos) - 1;
    if (group < 0 || group >= kGroups) continue;
    groups[group].emplace_back(row.Int(ConfigWinADType::Reward), row.Int(ConfigWinADType::Number));
    // Set, not summed: the last row read for a group decides the weight of the whole group.
    weights[group] = row.Int(ConfigWinADType::Weight);
  }

  // Two losses rule out the first group; three or more skip the draw and take the last group,
  // whatever its weight.
  if (losses >= 2) weights[0] = 0;
  const std::vector<RewardObj>& group = losses >= 3 ? groups.back() : groups[DrawByWeight(weights)];
  // A drawn group has a weight above 0 and so at least one row; only the last group, taken without
  // a draw, can be empty.
  if (group.empty()) throw ResourceError("ConfigWinAD has no row with Pos 3");
  return group[Random::Range(0, static_cast<int>(group.size()))];
}

std::optional<EMAdLocaltion> WinOffer::Location() const {
  if (!reward) return EMAdLocaltion::winfreestars;
  const int id = reward->rewardID;
  if (id == 0) return std::nullopt;
  if (id >= 1 && id <= UserData::kBoosterCount) {
    // Relies on the booster placements being consecutive: id 3 gives winpropprop1 + 2.
    return static_cast<EMAdLocaltion>(static_cast<int>(EMAdLocaltion::winpropprop1) + id - 1);
  }
  if (id == RewardId::Life) return EMAdLocaltion::winpropproplife;
  return reward->IsGold() ? GoldLocation(reward->rewardNum) : EMAdLocaltion::winproppropcoins1;
}

const char* WinOffer::IconTemplate() const {
  if (!reward) return "FXPre/UI/fx_win_icon/fx_win_icon_star";
  if (reward->IsGold()) return "FXPre/UI/fx_win_icon/fx_win_icon_coin";
  if (reward->rewardID == RewardId::Life) return "FXPre/UI/fx_win_icon/fx_win_icon_live";
  return "FXPre/UI/fx_win_icon/win_icon_target";
}

}  // namespace qm
