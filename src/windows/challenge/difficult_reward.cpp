/*
 * Fills one reward item by writing the amount into its rewardNum child and putting the icon on its
 * own Image, resized to the sprite.
 */
#include "windows/challenge/difficult_reward.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

void DifficultReward::Init(const RewardObj& reward) const {
  const Ref<Text> amount = Child<Text>("rewardNum");
  amount->Object().SetActive(true);
  amount->SetText(reward.AmountText());
  const Ref<Image> icon = Object().Get<Image>();
  icon->SetSprite(reward.Icon());
  icon->SetNativeSize();
}

}  // namespace qm
