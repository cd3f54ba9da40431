// A hit on a piece, from the request to the piece's return to its pool. The piece waits until it is still; then its
// cover takes the hit, or it becomes a special, loses a stage, fires, or goes.
#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/candy_manage.h"
#include "board/rules/remove_manage.h"
#include "board/rules/skill_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/effects/scale_pulse.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/top.h"
#include "board/scene/piece/candy_obj.h"
#include "board/scene/piece/piece_sounds.h"
#include "engine/draw/sprite_renderer.h"

namespace qm {

namespace {

// How often each kind of wait looks whether the piece has come to rest.
constexpr float kRemovePoll = 0.05f;
constexpr float kFiredPoll = 0.01f;
constexpr float kShakePoll = 0.02f;

constexpr float kRecentreTime = 0.2f;

}  // namespace

void CandyObj::WaitRemove(bool delayRemove, int byCandyType, float delayTime, bool spreadsJam) {
  if (isLock && checkNextLevel) return Rest();
  if (state == CandyState::RemoveEnd) return;
  isAffectD |= spreadsJam;

  if (state == CandyState::SkilRemove) {
    StartRoutine(SkilWaitRemove(delayTime));
  } else if (state == CandyState::ShakeRemove) {
    StartRoutine(ShakeRemove());
  } else if (state == CandyState::WaitRemove) {
    state = CandyState::Remove;
    if (!delayRemove) return Remove(byCandyType, true);
    StartRoutine(DelayedRemove(delayTime, byCandyType));
  }
}

Routine CandyObj::DelayedRemove(float delayTime, int byCandyType) {
  co_await Seconds(delayTime);
  while (moveState == CandyMoveState::Move) co_await Seconds(kRemovePoll);
  Remove(byCandyType, true);
}

// A special that has fired goes as a plain piece.
Routine CandyObj::SkilWaitRemove(float delayTime) {
  co_await Seconds(delayTime);
  while (moveState == CandyMoveState::Move) co_await Seconds(kFiredPoll);
  removeBySkil = SkillType::None;
  removeByC = false;
  nowSkillType = SkillType::None;
  Remove(removeByCandyType, false);
}

Routine CandyObj::ShakeRemove() {
  while (moveState == CandyMoveState::Move) co_await Seconds(kShakePoll);
  onShaking = false;
  UseSkill(nowSkillType, candyType);
}

void CandyObj::RemoveByGround(bool removeBySkill, SkillType skillType) {
  if (const Top* top = Board().GetTop(row, col)) {
    if (!top->isRemoveByGround()) return;
    isLock = true;
    TopManage::Instance()->CheckRemoveByGround(row, col, removeBySkill);
  } else if (ByGroundRemove() && (!removeBySkill || skillType == SkillType::SkillC || RemoveByGroundSkill())) {
    RemoveNow(candyType);
  }
}

void CandyObj::Remove(int byCandyType, bool isScale) {
  if (state == CandyState::RemoveEnd) return;  // a second hit was on its way while the first took it
  removeByCandyType = byCandyType;
  if (bStrawberryLock && checkNextLevel) return Rest();

  auto& board = static_cast<CandyGameManage&>(Board());
  board.ResetTipTime();
  board.CountForTasks(candyType);

  if (changeToSkillType != SkillType::None) {
    if (!CheckTopRemove()) CheckOtherRemove();
    BecomePendingSkill();
  } else if (RowOf(key).next && checkNextLevel) {
    if (CheckTopRemove()) return Rest();
    CheckOtherRemove();
    if (bFishLock) return Rest();
    ChangeToNextLevel();
  } else if (IsSpecial()) {
    if (CheckTopRemove()) {
      onShaking = false;
      return Rest();
    }
    CheckOtherRemove();
    UseSkill(nowSkillType, byCandyType);
    ++board.removeSkillNum;
  } else if (key == GameObjKey::MQ) {
    if (HideBehindCover()) return;
    isAffectD |= RemoveManage::Instance()->AffectD(*this);
    PlayMQAddLevel();
    bStrawberryLock = true;
  } else if (key == GameObjKey::SJ5 || key == GameObjKey::SJ10) {
    GetLinePZ(byCandyType);
  } else if (bFishLock) {
    Rest();
  } else {
    CheckRemoveObj(isScale);
  }
}

// The hit is over and the piece is still there, so it must be seen, and in its place: it may have been hidden for a
// merge, or have been busy when a ripple swung back.
void CandyObj::Rest() {
  if (state == CandyState::RemoveEnd) return;
  state = CandyState::None;
  if (std::exchange(skillCompoundMove, false)) Object().SetScale(1);
  if (candySprite->Object().LocalPosition() != Vec2()) SetBackAnim(kRecentreTime);
}

// Whether a blocker covered the piece and has taken the hit instead.
bool CandyObj::CheckTopRemove() {
  if (!IsCovered()) return false;
  isAffectD = false;
  isLock = true;
  TopManage::Instance()->CheckRemove(row, col);
  return true;
}

// The same, and then the piece is as it was before the hit.
bool CandyObj::HideBehindCover() {
  if (!CheckTopRemove()) return false;
  if (state == CandyState::RemoveEnd) return true;  // a cherry has gone with its jelly
  if (!IsStrawberry()) InitRes(true, 1);            // a block would get a second filling
  Rest();
  removeBySkil = SkillType::None;
  return true;
}

// What a colour or a colour ball does to its cell and its neighbours as it goes.
void CandyObj::CheckOtherRemove() {
  if (!CanMatch3() && nowSkillType != SkillType::SkillC) return;
  DownManage::Instance()->CheckRemove(row, col);
  if (isAffectD) DownManage::Instance()->AffectD(row, col);
  CandyManage::Instance()->CheckRemoveGround(row, col, removeBySkil);
}

void CandyObj::UseSkill(SkillType type, int byCandyType) {
  SkillManage::Instance()->UseSkill(*this, type, byCandyType);
}

void CandyObj::BecomePendingSkill() {
  GameScene::Instance()->AddScore(changeToSkillType, 0);
  ChangeToSkill(std::exchange(changeToSkillType, SkillType::None), false, false);
  Rest();
  isAffectD = false;
  isLock = true;
}

void CandyObj::ChangeToNextLevel() {
  PlayRemoveEff(false);
  key = *RowOf(key).next;
  InitRes(true, 1);
  Rest();
  isLock = true;
  bStrawberryLock = true;
  removeBySkil = SkillType::None;
  PlayStageChange();
}

// The last hit.
void CandyObj::CheckRemoveObj(bool isScale) {
  if (HideBehindCover()) return;
  switch (iFuction) {
    case ObjFunction::Strawberry:
      return HitStrawberryBlock(isScale);
    case ObjFunction::FullFishBox:
    case ObjFunction::EmptyFishBox:
      return OpenFishBox(isScale);
    case ObjFunction::HoneyPot:
      return BurstHoneyPot(isScale);
    case ObjFunction::BreadMaker:
      return BakeBread();
    default:
      CheckOtherRemove();
      GameScene::Instance()->CheckRemoveTarget5(*this);
      RemoveEnd(isScale);
  }
}

void CandyObj::RemoveEnd(bool isScale) {
  if (removeBySkil != SkillType::None) GameScene::Instance()->AddScore(SkillType::None, 0);
  PlayRemoveSound(candyType);
  state = CandyState::RemoveEnd;
  PlayRemoveBySkillAnim();
  onShaking = false;
  candySprite->Object().SetLocalPosition({});
  RemoveObj(isScale);
}

// A line blast sways the pieces on either side of it.
void CandyObj::PlayRemoveBySkillAnim() const {
  if (IsStrawberry()) return;
  if (removeBySkil == SkillType::SkillV) {
    if (Candy* left = GetLeftCandy(false, true)) Drawn(*left).SetLeftAnimation();
    if (Candy* right = GetRightCandy(false, true)) Drawn(*right).SetRightAnimation();
  } else if (removeBySkil == SkillType::SkillH) {
    if (Candy* above = GetUpCandy(false, true)) Drawn(*above).SetUpAnimation();
    if (Candy* below = GetDownCandy(false, true)) Drawn(*below).SetDownAnimation();
  }
}

void CandyObj::PlayRemoveLightEff() { EffectManage::Instance()->PlayCandyRemoveLight(this); }

void CandyObj::RemoveObj(bool isScale) {
  if (skillCompoundMove || !isScale || !CanMatch3() || !isRemoveScale) return RemoveFromList();
  PlayRemoveLightEff();
  Object().SetScale(1);
  ScaleThrough(candySprite, {{0.3f, 0.03f}, {1.1f, 0.06f}}).OnComplete([this] { RemoveFromList(); });
}

void CandyObj::PlayRemoveEff(bool isRemove) {
  if (skillCompoundMove) return;
  if (CanMatch3()) return EffectManage::Instance()->PlayCandyRemove(this);
  EffectManage::Instance()->PlayCandyRemove2(this, isRemove);
}

// Parking ends whatever was still to happen to the piece: its tweens, its waits and its timers.
void CandyObj::RemoveFromList() {
  PlayRemoveEff(true);
  Board().SetCandy(row, col, nullptr);
  Remove2End();
}

void CandyObj::Remove2End() { GameScene::Instance()->DestroyCandyObject(*this, 0); }

}  // namespace qm
