// The icons at the sides of the home page (time-limited chest, piggy bank, win streak, free rewards), and the map's
// back key.
#pragma once

#include "engine/core/debug.h"
#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class Skeleton;
class Text;

class LevelSceneActivity : public Component, public Published<LevelSceneActivity> {
 public:
  void UpdateActivity();  // every frame
  void SetJinzhuFullObj() { jinzhuFullObj_->SetActive(true); }

  void ClickJinzhu();
  void ClickSignin();
  void ClickXianshi();
  void ClickLiansheng();
  void ClickADS();
  // Features that the game no longer has.
  void ClickLibao() { Debug::Log("clicklibao have been removed"); }
  void ClickChristmasActivities() { Debug::Log("ClickChristmasActivities  have been removed"); }
  void ClickChristmasGift() { Debug::Log("ClickChristmasGift  have been removed"); }
  void ClickNewYearGift() { Debug::Log("ClickNewYearGift  have been removed"); }
  void OnClickPetHouse() { Debug::Log("OnClickPetHouse  have been removed"); }

  // The time-limited chest: counting down, and ready to open.
  Ref<SceneObject> xianshibaoxiangObj;
  Ref<SceneObject> xianshibaoxiangOpenObj;
  // The piggy bank: filling, and full.
  Ref<Skeleton> jinzhuAnimation;
  Ref<Skeleton> jinzhuFullAnimation;

 private:
  void Awake() override;
  void Update() override;

  void UpdateTimedChest();
  void UpdatePiggyBank();
  void UpdateFreeRewards();

  Ref<Text> xianshibaoxiangTimeText_;
  Ref<SceneObject> jinzhuObj_;
  Ref<SceneObject> jinzhuFullObj_;
  Ref<Text> jinzhuGoldText_;
  Ref<SceneObject> lianshengObj_;
  Ref<SceneObject> adsWindowBtn_;
  Ref<SceneObject> adsWindowTip_;
  Ref<SceneObject> adsTimeObj_;
  Ref<Text> adsTimeText_;
};

}  // namespace qm
