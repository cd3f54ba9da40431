/*
 * Turns a reward's id and amount into what a slot shows, what the player receives and what the log
 * records. Granting does not log, so a caller that wants both makes both calls.
 */
#include "windows/rewards/reward_obj.h"

#include "data/player/user_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/analytics/aliyun_log.h"

namespace qm {

// Id 3 loads "Prop/target_icon_3a" here and "Prop/target_icon_3c" as the large icon.
Sprite RewardObj::Icon() const { return Resources::LoadSprite(fmt::format("Prop/target_icon_{}a", rewardID)); }
Sprite RewardObj::LargeIcon() const { return Resources::LoadSprite(fmt::format("Prop/target_icon_{}c", rewardID)); }
std::string RewardObj::AmountText() const { return fmt::format("+{}", rewardNum); }

void ShowReward(const SceneObject& slot, const RewardObj& reward) {
  slot.Child<Image>("Icon")->SetSprite(reward.Icon());
  slot.Child<Text>("Amount")->SetText(reward.AmountText());
}

void GrantReward(const RewardObj& reward, const std::string& lifeReason) {
  UserData& user = *UserData::Instance();
  switch (reward.rewardID) {
    case RewardId::Gold:
      return user.AddUserGold(reward.rewardNum);
    case RewardId::Life:
      return user.AddUserLife(reward.rewardNum, lifeReason);
    // Every other id is taken for a booster, so a new kind of reward needs its own case.
    default:
      return user.AddUserPropByID(reward.rewardID, reward.rewardNum);
  }
}

// A span takes a whole vector or, as in the piggy bank's payout, a single reward without copying
// it.
void LogRewards(std::span<const RewardObj> rewards, EMPropsGetLocaltion source) {
  for (const RewardObj& reward : rewards) {
    AliyunLog::Instance()->PropLog(source, EMUsePropLocaltion::none, reward.rewardID, reward.rewardNum, /*isAdd=*/true);
  }
}

}  // namespace qm
