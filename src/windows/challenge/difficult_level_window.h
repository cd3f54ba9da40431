// The twenty challenge levels: how far the player has come, the gift packs earned on the way, and Play.
#pragma once

#include <vector>

#include "framework/ui/ui_window_base.h"
#include "windows/rewards/reward_obj.h"

namespace qm {

class DifficultLevelWindow : public UIWindowBase {
 public:
  void OnClickReward();    // opens a pack
  void OnClickContinue();  // puts its items away
  void OnClickPlayGame();

 private:
  enum class Phase { Idle, Opening, Shown, Collecting };

  void Configure(const Props& props) override;
  void Awake() override;
  void OnOpen() override;
  void OnRefresh() override;
  void OnClose() override;

  void ShowIdle();
  Routine OpenPack();
  void PlayAnim();
  Routine Collect();

  float topMargin_ = 0;
  float tallTopMargin_ = 0;
  float itemSpacing_ = 0;
  Phase phase_ = Phase::Idle;
  Ref<Image> rewardMask_;
  Ref<SceneObject> rewardText_;
  std::vector<RewardObj> rewardList_;  // of the pack being opened
};

}  // namespace qm
