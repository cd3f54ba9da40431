// A reward, what it looks like and how it reaches the player's data.
#pragma once

#include <span>
#include <string>

#include "engine/core/resources.h"

namespace qm {

class SceneObject;
enum class EMPropsGetLocaltion;

// 1 to 6 are the boosters.
namespace RewardId {
enum : int { Life = 7, Gold = 8 };
}

struct RewardObj {
  RewardObj(int id, int num) : rewardID(id), rewardNum(num) {}

  bool IsGold() const { return rewardID == RewardId::Gold; }
  Sprite Icon() const;
  Sprite LargeIcon() const;
  std::string AmountText() const;  // "+3"
  bool operator==(const RewardObj&) const = default;

  int rewardID;
  int rewardNum;
};

// Fills a "UI/Kit/RewardSlot", or anything else with an Icon and an Amount.
void ShowReward(const SceneObject& slot, const RewardObj& reward);

// Lives that do not fit go to the inbox under the name lifeReason.
void GrantReward(const RewardObj& reward, const std::string& lifeReason);
// The analytics entries for rewards gained.
void LogRewards(std::span<const RewardObj> rewards, EMPropsGetLocaltion source);

}  // namespace qm
