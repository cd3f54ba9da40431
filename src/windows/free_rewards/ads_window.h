// The daily free rewards: three steps, each paid for by a video, with a wait between them.
#pragma once

#include "engine/core/statics.h"
#include "framework/ui/ui_window_base.h"
#include "windows/free_rewards/free_reward_list.h"

namespace qm {

class ADSWindow : public UIWindowBase, public Published<ADSWindow> {
 public:
  struct Claim {
    std::vector<RewardObj> rewards;
    std::string day;  // whose list they are from
  };

  // The step that the last video was started for, as it was shown, even if midnight has passed since. Without such a
  // video, the step that is due today.
  static Claim TakeClaim();

  void OnClickFreeADS();

 private:
  struct StepView {
    Ref<SceneObject> paid;
    Ref<SceneObject> button;
    Ref<SceneObject> wait;
    Ref<SceneObject> locked;
    Ref<Text> time;
  };

  void Awake() override;
  void OnOpen() override;
  void Update() override;

  void ShowList();
  void ShowProgress() const;

  std::array<StepView, FreeRewardList::kSteps> views_;
  FreeRewardList list_;
  std::string day_;
  std::optional<Claim> claim_;
};

}  // namespace qm
