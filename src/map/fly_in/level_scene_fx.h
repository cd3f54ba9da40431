// The map's fly-ins: rewards that cross the screen to the counter or icon that keeps them. Gold, stars, keys and lives
// are granted as they arrive; until then they stand in the RewardLedger, so a flight that is cut short loses nothing.
// There is no Instance() outside the level map.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace qm {

class LifeBoxItem;
struct RewardObj;

// How an amount is shared among its coins.
struct CoinSplit {
  explicit CoinSplit(int gold);

  int count;
  int addNum;  // on every coin but the last
  int endNum;
};

class LevelSceneFX : public Component, public Published<LevelSceneFX> {
 public:
  static constexpr int kToPlayButton = 1;  // the type of GiveProps that the map's own Play button answers

  // These two keep touches off the screen for a moment. openRateUs asks for a rating after that.
  void AddGold(int gold, bool openRateUs);
  // The same for gold that already stands in the RewardLedger.
  void FlyOwedGold(int gold, bool openRateUs);
  // Only shows the first four rewards; the caller has granted them. Without endObj they fly to the Play button. Icons
  // of any type but kToPlayButton are made under parent.
  void GiveProps(const std::vector<RewardObj>& reward, int type, const Ref<SceneObject>& endObj = {},
                 const Ref<SceneObject>& parent = {});

  // One or two stars, or else three; and a key. Both stand in the RewardLedger already, and are paid as they arrive.
  void ShowStar(Ref<SceneObject> btn, Ref<SceneObject> end, int starNum);
  static float GetStarTime(int starNum);
  void ShowKeyAnim(Ref<SceneObject> btn, Ref<SceneObject> end) { StartRoutine(ShowKeyAnim1(btn, end)); }
  void GetLife(const LifeBoxItem& boxItem);

  Ref<SceneObject> playBtn;
  Ref<SceneObject> starBox;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  Ref<SceneObject> Launch(std::string_view path, Vec2 position, float scale) const;
  void HoldInput(bool openRateUs);
  Routine CloseMaskWindow(bool openRateUs);

  Routine CreateGold(Vec2 offset, int index, CoinSplit split);
  Routine ShowProp(Ref<SceneObject> end, size_t index, RewardObj reward, int type, Ref<SceneObject> parent);
  Routine ShowStars(Vec2 from, Ref<SceneObject> end, int starNum);
  Routine ShowKeyAnim1(Ref<SceneObject> btn, Ref<SceneObject> end);
  Routine PlayXianshibaoxiangboomlizi();

  Ref<SceneObject> fxParent_;
  Ref<SceneObject> goldTrs_;
  Ref<SceneObject> lifeTrs_;
};

}  // namespace qm
