// A board piece as the rules know it: its cell, element, state and locks, and the queries that matches are built on.
// The pure virtual operations are the seam to the drawn piece, CandyObj, which gives each its look and timing.
//
// Pieces are pooled. A Candy* is good for the current call; keep a Ref, or a Lease across a delay.
#pragma once

#include <vector>

#include "board/rules/board_tables.h"
#include "board/rules/board_types.h"
#include "engine/scene/component.h"

namespace qm {

class Candy;
class SpriteRenderer;

using CandyList = std::vector<Candy*>;

// All that a piece forgets when it is reset.
struct CandyStatus {
  CandyState state = CandyState::None;
  CandyMoveState moveState = CandyMoveState::None;
  SkillType nowSkillType = SkillType::None;
  SkillType changeToSkillType = SkillType::None;  // a match has made it the host of this special
  ObjFunction iFuction = ObjFunction::None;
  int iIndex = 1;       // which quarter of a strawberry block
  int portalTrips = 0;  // since the last swap or shuffle
  bool isCanDrop = true;
  bool isCanChange = true;
  bool onShaking = false;
  bool isWinRandomCandy = false;  // the bonus sweep has picked it

  bool isLock = false;           // it changed, or its cover was hit, in this removal pass
  bool isLockShake = false;      // it has only just begun to shake
  bool bStrawberryLock = false;  // it takes no more hits until the board is quiet
  bool bFishLock = false;        // its fish is still playing
  bool checkNextLevel = true;    // false: a hit passes the locks and the stages

  // How it is being removed.
  SkillType removeBySkil = SkillType::None;
  SkillType removeCBySkil = SkillType::None;  // on a colour ball: the special it was swapped with
  Side removeTypeByCC = Side::Left;           // on a pair of colour balls: where the other stood
  int removeByCandyType = -1;
  bool removeByC = false;          // a colour ball has picked it; it may still fall
  bool skillCompoundMove = false;  // it slid into a new special and goes without a show
  bool isAffectD = false;          // its removal spreads jam
  bool isRemoveScale = true;
};

class Candy : public Component, public CandyStatus {
 public:
  static constexpr int kOrder = 6;  // of its picture at rest; the special's overlay is one above

  int row = 0;
  int col = 0;
  GameObjKey key{};
  int candyType = 0;

  // Set by the drawn piece when it is created.
  Ref<SceneObject> fxParent;
  Ref<SpriteRenderer> candySprite;
  Ref<SpriteRenderer> candySkillSprite;
  Ref<SpriteRenderer> candyShadowSprite;

  // With isSetCandy it enters the grid; without, it is a copy for show.
  void Init(GameObjKey newKey, int newRow, int newCol, bool isSetCandy, int index);
  void ChangeTo(GameObjKey newKey) { Init(newKey, row, col, true, 1); }
  Cell GetCell() const { return {row, col}; }
  void SetRowAndCol(Cell cell);     // empties its old cell
  void ChangeRowAndCol(Cell cell);  // leaves its old cell to be overwritten

  // RemoveEnd is final, and only execute brings a piece down from ShakeRemove or SkilRemove.
  void SetState(CandyState newState, bool execute = false);
  // Marks it and starts its removal now.
  void RemoveNow(int byCandyType, bool spreadsJam = false);
  // Draws it above the board and unclipped, or in its cell again.
  void SetRaised(bool raised);

  bool GetIsNone() const { return state == CandyState::None && moveState == CandyMoveState::None; }  // idle
  bool GetIsWaitRemove() const { return state == CandyState::WaitRemove && moveState == CandyMoveState::None; }
  bool CheckShakeRemove() const;  // at rest, and at most shaking or spent
  bool IsCovered() const;         // by the top layer
  bool IsCanDrop() const { return isCanDrop && !IsCovered(); }
  bool IsCanChange() const { return isCanChange; }
  bool IsCanMove() const;
  bool IsCanProp() const;  // a booster may be used on it
  bool IsSpecial() const { return nowSkillType != SkillType::None; }
  bool CanMatch3() const { return candyType < kColourCount; }
  bool isCanMatchRemove() const;  // a colour whose cover, if any, lets it match

  // From its element's table row.
  bool RemoveBySkill() const;
  bool ByGroundRemove() const { return RowOf(key).byGroundRemove; }
  bool RemoveByGroundSkill() const { return RowOf(key).removeByGroundSkill; }
  ObjFunction GetFunction() const { return RowOf(key).function; }

  // The piece one step away (kUp, kLeft + kDown ...): with equalType only of its own type, with isNone only if idle.
  Candy* GetNeighbour(Cell step, bool equalType, bool isNone) const;
  Candy* GetUpCandy(bool equalType, bool isNone) const { return GetNeighbour(kUp, equalType, isNone); }
  Candy* GetDownCandy(bool equalType, bool isNone) const { return GetNeighbour(kDown, equalType, isNone); }
  Candy* GetLeftCandy(bool equalType, bool isNone) const { return GetNeighbour(kLeft, equalType, isNone); }
  Candy* GetRightCandy(bool equalType, bool isNone) const { return GetNeighbour(kRight, equalType, isNone); }
  Candy* GetLeftUpCandy(bool equalType, bool isNone) const { return GetNeighbour(kLeft + kUp, equalType, isNone); }
  Candy* GetLeftDwonCandy(bool equalType, bool isNone) const { return GetNeighbour(kLeft + kDown, equalType, isNone); }
  Candy* GetRightUpCandy(bool equalType, bool isNone) const { return GetNeighbour(kRight + kUp, equalType, isNone); }
  Candy* GetRightDownCandy(bool equalType, bool isNone) const {
    return GetNeighbour(kRight + kDown, equalType, isNone);
  }
  // The idle piece of its own type one step away.
  Candy* GetTwin(Cell step) const { return GetNeighbour(step, true, true); }

  // The matching pieces that follow on from it, nearest first. With isAll, what every cell up to the edge holds.
  CandyList GetUp(bool isAll = false) const { return GetRun(kUp, isAll); }
  CandyList GetDown(bool isAll = false) const { return GetRun(kDown, isAll); }
  CandyList GetLeft(bool isAll = false) const { return GetRun(kLeft, isAll); }
  CandyList GetRight(bool isAll = false) const { return GetRun(kRight, isAll); }
  // The line of matching pieces through it, itself included: from the left, or from the top.
  CandyList GetRow() { return ListPlus(GetLeft(), GetRight()); }
  CandyList GetCol() { return ListPlus(GetUp(), GetDown()); }
  bool IsInLineOfThree() const;
  // The pieces at most radius cells away, itself included; GetRound2 reaches one line farther on one side.
  CandyList GetRound(bool equalType, int radius) const { return GetAround({}, equalType, radius); }
  CandyList GetRound2(Side side, bool equalType, int radius) const {
    return GetAround(StepOf(side), equalType, radius);
  }

  // Back to a blank piece: no pictures, no effects, default status.
  virtual void Reset();
  virtual void InitRes(bool isSetCandy, int index) = 0;  // calls ReadElement and takes on the look of key
  virtual void RefreshAnim() = 0;

  virtual void Spawn(Vec2 worldPosition, bool isSelect) = 0;  // its half of a swap
  virtual void SetBackAnimation(Candy& partner, bool isSelect) = 0;
  virtual void PlaySwop(Side direction) = 0;
  virtual void MoveTo(Candy& host) = 0;         // slides into a new special
  virtual void MoveTo(Vec2 localPosition) = 0;  // the same without a show, to anywhere
  virtual void ChangeToSkilAnim() = 0;
  virtual void ShowTip() = 0;
  virtual void ShowTipMove(Candy& toward, int order) = 0;
  virtual void CCShake() = 0;
  virtual void PlaySkillTAnim() = 0;
  virtual void MoqiuEnd() = 0;

  // Paths are local positions, the first being where it stands. Chuansong: portal.
  virtual void FallingAction(std::vector<Vec2> path) = 0;
  virtual void fallingActionChuanSong(std::vector<Vec2> path) = 0;   // a copy sinks into a portal and ends
  virtual void fallingActionChuanSong2(std::vector<Vec2> path) = 0;  // the piece drops out of one

  virtual void WaitRemove(bool delayRemove, int byCandyType, float delayTime, bool spreadsJam) = 0;
  virtual void RemoveByGround(bool removeBySkill, SkillType skillType) = 0;
  virtual void ChangeToSkill(SkillType type, bool initGameSkill, bool initCandy) = 0;
  virtual void SetSkillSprite() = 0;

 protected:
  // Takes candyType, iFuction, isCanDrop and isCanChange from the row of key.
  void ReadElement();

 private:
  int RunLength(Cell step) const;
  CandyList GetRun(Cell step, bool isAll) const;
  CandyList ListPlus(CandyList before, const CandyList& after);
  CandyList GetAround(Cell extra, bool equalType, int radius) const;
};

}  // namespace qm
