// Refills the lives for gold, at a price that falls with every life in hand. It redraws from the player's data each
// frame, and closes as soon as infinite lives are running.
#pragma once

#include "framework/ui/ui_window_base.h"

namespace qm {

class BuyLivesWindow : public UIWindowBase {
 public:
  void OnClickBuyLife();
  void OnClickADBuyMove();  // one life for a video; its button stays hidden

 private:
  void Awake() override;
  void OnOpen() override;
  void Update() override;

  void ShowLives();

  Ref<Text> lifeText_;
  Ref<Text> lifeTimeText_;
  Ref<Text> goldNumText_;
  Ref<SceneObject> nextLife_;
  Ref<SceneObject> fullText_;
};

}  // namespace qm
