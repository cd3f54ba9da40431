// Offers five more moves when they have run out. Leaving without them loses the level; a player whose win streak is at
// stake is first shown what that would cost.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "framework/ui/ui_window_base.h"

namespace qm {

class BuyMoveWindow : public UIWindowBase, public Published<BuyMoveWindow> {
 public:
  bool isBuyMove = false;  // moves have been bought, so the level goes on once the window has left

  void OnClickBuyMove();
  void OnClickADBuyMove();
  void OnClickClose() override;

 private:
  void Configure(const Props& props) override;
  void Awake() override;
  void OnOpen() override;
  Routine EnterAnim(UIAnimCallBack done) override;
  Routine PauserAnim(UIAnimCallBack done) override;
  Routine ExitAnim(UIAnimCallBack done) override;

  std::vector<Sprite> buyMoveSprite_;  // by the purchases made so far
  Ref<SceneObject> offer_;
  Ref<SceneObject> warning_;
  bool isClickClose_ = false;  // the warning has been shown
};

}  // namespace qm
