// The controller of the level map, the hub between levels. It starts the scene, keeps the top bar and the tab bar, and
// hands over to the post-level sequence.
#pragma once

#include <array>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class LevelScrollView;
class Text;

class LevelScene : public Component, public Published<LevelScene> {
 public:
  // The last two have no page of their own, and show the lives page.
  enum Page : int { kShopPage, kHomePage, kLivesPage, kTeamPage, kLeaderboardPage };

  // The map has shown what its entry brings; until then its buttons do nothing.
  bool initEnd = false;

  void InitUserData();  // refreshes the top bar and the level label
  void ChangePage(int index);
  void SelectBtn(int index);  // the tab bar alone
  int SelectedTab() const { return selectBtnIndex_; }
  // Opens the pre-level window, or the lives window when there is no life to play with.
  void PlayGame();
  void ShowTopTip();  // "lives are full"
  void ChangeBG() {}  // the map's picture follows the level, so a new picture in the collection changes nothing

 private:
  struct Tab {
    Ref<SceneObject> button;
    Sprite normal = nullptr;
    Sprite selected = nullptr;
  };

  void Configure(const Props& props) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetScale();
  void StartButtonPulse();
  void ReceviceGoldChange();
  void ReceviceLifeChange();
  void UpLifeTip();

  Ref<SceneObject> lifeIcon_;
  Ref<SceneObject> lifeIconInfiniteLife_;
  Ref<Text> lifeText_;
  Ref<Text> lifeStateText_;
  Ref<Text> goldText_;
  Ref<SceneObject> liveBoxNumObj_;
  Ref<Text> liveBoxNum_;
  Ref<LevelScrollView> levelScrollView_;
  std::array<Tab, 3> tabs_;
  int selectBtnIndex_ = -1;
  int pulseCount_ = 0;
};

}  // namespace qm
