// What the map shows when it opens: the sign-in offer, the challenge window, or the post-level sequence (story, stars,
// level chest, key, piggy bank, win streak, and at most one pop-up). It also keeps the two chest icons and the face of
// the Play button.
#pragma once

#include <vector>

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "map/fly_in/reward_ledger.h"

namespace qm {

class Skeleton;

class LevelSceneEvent : public Component, public Published<LevelSceneEvent> {
 public:
  void Init();
  // The post-level sequence. A second one ends at once while the first is running.
  Routine InitLevelScene();
  void PretendWin();  // for developers: the sequence of a three-star win
  // Moves the home page's buttons out of the way of a dialogue (false), or back (true).
  void SetUIStatus(bool bState);

  // Refresh the icons of the star chest and of the level chest ("magic box").
  void InitStarBox();
  void InitMagicBox();
  void StarChestAdd();  // a star has arrived, and has been paid into the chest
  // All that a win has earned: stars, a key, the piggy bank's stars and a streak win. The win window owes them in the
  // save that records the win, so that no way of leaving, killing the game included, loses any of it.
  static std::vector<Debt> Results();
  static void OweResults();  // in one save
  // Stars added to a win once its results are owed: a video's, or those that the score reaches afterwards.
  static void OweMoreStars(int stars);

  // The Play button wears a crown for the win streak: at rest, or put on with a bounce.
  void InitPlayBtnAnim();
  void WinningStreak(int streak, bool playAnim);
  void WinningStreak0(bool playAnim) { WinningStreak(0, playAnim); }
  void WinningStreak1(bool playAnim) { WinningStreak(1, playAnim); }
  void WinningStreak2(bool playAnim) { WinningStreak(2, playAnim); }
  void WinningStreak3(bool playAnim) { WinningStreak(3, playAnim); }
  void WinningStreak4(bool playAnim) { WinningStreak(4, playAnim); }
  void PlayBtnTextAnim();
  void PropReward();  // a booster has arrived

 private:
  // Buttons that leave the screen together.
  struct Group {
    Ref<SceneObject> object;
    Vec2 home;
    Vec2 way;
  };

  void Configure(const Props& props) override;
  void Awake() override;
  void OnDestroy() override;

  Routine TellStory();
  Routine FlyStars();
  Routine FlyKey();
  Routine FillPiggyBank();
  Routine AdvanceStreak();
  void AnnounceLevelChest();
  bool ShowPopUp();

  void ShowChest(std::string_view name, bool full);
  void OnPlayBtnEvent(const std::string& name);

  Ref<Skeleton> playBtnAnimation_;
  Sprite boxImgNomal_ = nullptr;
  Sprite boxImgFull_ = nullptr;
  std::vector<Group> groups_;
  bool isInitLevelScene_ = false;
  bool waitTalk_ = false;
};

}  // namespace qm
