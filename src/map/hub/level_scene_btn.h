// The map's own buttons. All but the developer's wait until the map has shown what its entry brings.
#pragma once

#include "engine/scene/component.h"

namespace qm {

class LevelSceneBtn : public Component {
 public:
  void ClickStarBox();
  void ClickMagicBox();
  void ClickShop();
  void ClickHome();
  void ClickLive();
  void ClickTeam();
  void ClickLeaderboard();
  void ClickAddLife();
  void ClickAddGold();
  void PlayGame();
  void ClickSetting();

  // For the developing mode: the console, and an instant three-star win.
  void ClickTest();
  void ClickWin();

 private:
  void Awake() override;
};

}  // namespace qm
