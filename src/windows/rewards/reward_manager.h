// Grants the rewards that belong to no single window: the sign-in gifts, the free-reward steps and extra moves. Each
// call closes the window that asked for it. It keeps no state.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

enum class ConfigSign7Type;

class RewardManager : public Component, public Published<RewardManager> {
 public:
  static void Init();

  // Today's sign-in gifts, doubled for a video.
  void SigninReward(bool isAD);
  // One pair of cells of a sign-in day; nothing when it is empty.
  static std::optional<RewardObj> GetReward(std::string_view key, ConfigSign7Type type1, ConfigSign7Type type2);
  void AddReward(int id, int num);

  // What the next five moves of the running level cost.
  static int BuyMovePrice();
  void BuyMove();
  void BuyMoveAD();

  // The free-reward step whose video has been watched.
  void ADSReward();

 private:
  void Awake() override { Publish(this); }
};

}  // namespace qm
