// The drawn piece: colours, specials and every element that stands in the piece grid. The rules decide what moves and
// what is hit; this gives each its look and timing, and resolves a hit by itself, down to the piece's return to its
// pool.
//
// One source file a job: candy_look, candy_motion, candy_hit (a hit on any piece), candy_elements (the elements that
// answer a hit in their own way).
#pragma once

#include <vector>

#include "board/rules/candy.h"
#include "framework/core/game_object_manager.h"

namespace qm {

class Skeleton;
class Tween;

// What only the drawn piece remembers, and forgets when it is reset.
struct CandyObjStatus {
  Ref<SceneObject> Anim;   // the rig of an animated element
  Ref<SceneObject> Anim2;  // a pot's rods
  std::vector<Ref<SceneObject>> strawberryList;
  int mqLevel = 1;         // a magic ball's charge
  bool isAddMQEnd = true;  // a magic ball may take its next charge
};

class CandyObj : public Candy, public CandyObjStatus {
 public:
  void Reset() override;
  void InitRes(bool isSetCandy, int index) override;
  void RefreshAnim() override;
  void ChangeToSkill(SkillType type, bool initGameSkill, bool initCandy) override;
  void SetSkillSprite() override;

  void Spawn(Vec2 worldPosition, bool isSelect) override;
  void SetBackAnimation(Candy& partner, bool isSelect) override;
  void PlaySwop(Side direction) override;
  void MoveTo(Candy& host) override;
  void MoveTo(Vec2 localPosition) override;
  void ChangeToSkilAnim() override;
  void FallingAction(std::vector<Vec2> path) override;
  void fallingActionChuanSong(std::vector<Vec2> path) override;
  void fallingActionChuanSong2(std::vector<Vec2> path) override;
  void ShowTip() override;
  void ShowTipMove(Candy& toward, int order) override;
  void CCShake() override;
  void PlaySkillTAnim() override;

  // A line blast passes by: the picture sways that way and back.
  void SetUpAnimation() { Nudge(kUp); }
  void SetDownAnimation() { Nudge(kDown); }
  void SetLeftAnimation() { Nudge(kLeft); }
  void SetRightAnimation() { Nudge(kRight); }
  // A large blast's ripple: the picture is pushed that far, and stays until SetBackAnim.
  void SetUpAnimation1(float time, float move) { Push(kUp, time, move); }
  void SetDownAnimation1(float time, float move) { Push(kDown, time, move); }
  void SetLeftAnimation1(float time, float move) { Push(kLeft, time, move); }
  void SetRightAnimation1(float time, float move) { Push(kRight, time, move); }
  void SetUpLeftAnimation1(float time, float move) { Push(kUp + kLeft, time, move); }
  void SetUpRightAnimation1(float time, float move) { Push(kUp + kRight, time, move); }
  void SetDownLeftAnimation1(float time, float move) { Push(kDown + kLeft, time, move); }
  void SetDownRightAnimation1(float time, float move) { Push(kDown + kRight, time, move); }
  void SetBackAnim(float time);

  void WaitRemove(bool delayRemove, int byCandyType, float delayTime, bool spreadsJam) override;
  void RemoveByGround(bool removeBySkill, SkillType skillType) override;
  void MoqiuEnd() override;

 private:
  void Awake() override;

  void ShowPictures(Sprite picture, Sprite shadow);
  void InitResByKey(GameObjKey look) { ShowPictures(RowOf(look).picture, nullptr); }
  void BuildStrawberryBlock();
  void PlayPZ();  // penzai: a pot's plant and rods
  void SetSelected(bool selected);
  Skeleton& Rig() const;
  bool IsStrawberry() const { return key == GameObjKey::CM; }

  bool StartMove();
  void SpawnEnd();
  void Exchange(Vec2 target);
  void Shake();
  void EndExchange() { moveState = CandyMoveState::None; }
  Candy& StandIn();
  Tween Fall(std::vector<Vec2> path, float weight);
  void MoveEnd(int count);
  void Nudge(Cell step);
  void Push(Cell step, float time, float move);
  void Jitter();
  void CCShakePingPong();

  Routine DelayedRemove(float delayTime, int byCandyType);
  Routine SkilWaitRemove(float delayTime);
  Routine ShakeRemove();
  void Remove(int byCandyType, bool isScale);
  void Rest();
  bool CheckTopRemove();
  bool HideBehindCover();
  void CheckOtherRemove();
  void UseSkill(SkillType type, int byCandyType);
  void BecomePendingSkill();
  void ChangeToNextLevel();
  void CheckRemoveObj(bool isScale);
  void RemoveEnd(bool isScale);
  void PlayRemoveBySkillAnim() const;
  void PlayRemoveEff(bool isRemove);
  void PlayRemoveLightEff();
  void RemoveObj(bool isScale);
  void RemoveFromList();
  void Remove2End();

  void PlayStageChange();
  Routine FishUnlock();
  void OpenFishBox(bool isScale);
  void BurstHoneyPot(bool isScale);
  void BakeBread();
  void HitStrawberryBlock(bool isScale);
  void GetLinePZ(int byCandyType);
  void PlayMQAddLevel();
  void MQAddLevelEnd();

  Ref<SceneObject> tipFX_;
};

// Every piece on the board is a CandyObj.
inline CandyObj& Drawn(Candy& candy) { return static_cast<CandyObj&>(candy); }

// A piece comes out of its pool blank.
class CandyPool : public PoolObject {
 private:
  void Awake() override { candy_ = Object().Get<CandyObj>(); }
  void OnFetch() override { candy_->Reset(); }

  Ref<CandyObj> candy_;
};

}  // namespace qm
