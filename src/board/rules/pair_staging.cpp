// The show that a swapped pair of specials puts on before it fires. The two rush together, the dragged one becomes the
// combined special, and the other is left a plain piece for the blast to take.
#include <algorithm>

#include "board/rules/candy_game_manage.h"
#include "board/rules/skill_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {
namespace {

using enum SkillType;

constexpr float kInstant = 0.01f;
constexpr float kRushTime = 0.1f;
constexpr float kBoomTime = 0.12f;  // from the meeting to the firing
constexpr float kGrownScale = 1.2f;
constexpr float kFadedAlpha = 0.1f;
constexpr int kStageOrder = 12;

// How far the two back away from each other first, in world units.
constexpr float kDraggedRunUp = 0.86f;
constexpr float kPartnerRunUp = 0.2f;

constexpr float kBallsMeetAfter = 0.2f;
constexpr float kBallsFireAfter = kBallsMeetAfter + kBoomTime + 0.8f;
constexpr float kBallsPulseTime = 0.12f;
constexpr std::array kBallsPulse{1.1f, 0.9f, 1.15f, 0.95f, 1.2f, 0.96f, 1.22f, 0.98f, 1.25f};

// Starts the glow of a pair that meets after that many seconds.
using Glow = void (*)(Candy& candy1, Candy& candy2, float meetAfter);

void CrossGlow(Candy& candy1, Candy& candy2, float meetAfter) {
  for (Candy* candy : {&candy1, &candy2}) EffectManage::Instance()->PlayCandySkillComposeHVLight(*candy, meetAfter + 2);
  Timer::DelayCallBack(candy1, meetAfter, [&candy1] { EffectManage::Instance()->PlayCandySkillComposeHVBoom(candy1); });
}
void SmallGlow(Candy& candy1, Candy& candy2, float meetAfter) {
  EffectManage::Instance()->PlaySBoom(candy1, candy2, meetAfter);
}
void BigGlow(Candy& candy1, Candy& candy2, float meetAfter) {
  EffectManage::Instance()->PlayBBoom(candy1, candy2, meetAfter);
}

struct Staging {
  SkillType becomes;
  Glow glow;
  float meetAfter = 0.5f;

  // The pairs of bombs that shake before a second blast.
  bool StaysInView() const { return becomes == Skill_F_T || becomes == Skill_T_T; }
};

Vec2 PositionOf(const Candy& candy) { return GameManage::GetPosition(candy.GetCell()); }

// Calls step with the two after the delay, unless either has left the board.
template <class Step>
void WithPairAfter(float delay, Candy& candy1, Candy& candy2, Step step) {
  Timer::DelayCallBack(candy1, delay, [&candy1, second = Lease(candy2), step] {
    if (second) step(candy1, *second);
  });
}

// While they are on stage they count as moving, so nothing else can hit them.
void TakeStage(Candy& candy1, Candy& candy2) {
  for (Candy* candy : {&candy1, &candy2}) {
    candy->moveState = CandyMoveState::Move;
    ScaleTo(candy, kGrownScale, kInstant);
  }
  candy1.candySkillSprite->SetOrder(kStageOrder);
  candy2.candySkillSprite->SetOrder(kStageOrder + 1);
}

void MergeAndFire(Candy& candy1, Candy& candy2, SkillType becomes) {
  candy1.moveState = candy2.moveState = CandyMoveState::None;
  candy1.nowSkillType = becomes;
  candy2.ChangeToSkill(None, false, false);
  candy2.isRemoveScale = false;
  candy1.RemoveNow(candy1.candyType);
}

// A colour ball needs no staging: it takes the other's colour, and its special if it has one.
void FireBallAt(Candy& ball, const Candy& partner) {
  ball.removeCBySkil = partner.nowSkillType;
  ball.RemoveNow(partner.candyType);
}

void StageBalls(Candy& candy1, Candy& candy2) {
  const Vec2 middle = Lerp(PositionOf(candy1), PositionOf(candy2), 0.5f);
  TakeStage(candy1, candy2);
  candy1.removeTypeByCC = SideOf(candy1.GetCell(), candy2.GetCell());
  Board().SetDelayTime(kBallsFireAfter + 0.4f);

  LocalMoveTo(candy2, middle, kBallsMeetAfter);
  FadeTo(candy2.candySkillSprite, kFadedAlpha, kBallsMeetAfter).SetDelay(kBallsMeetAfter);
  const Sequence show = Sequence(candy1).Append(LocalMoveTo(candy1, middle, kBallsMeetAfter));
  for (const float scale : kBallsPulse) show.Append(ScaleTo(candy1, scale, kBallsPulseTime));

  EffectManage::Instance()->PlaySkillSwopCC(middle);
  AudioPlayManager::PlaySFX2D(AudioKey::magic_double);
  Timer::DelayCallBack(Board(), 0.1f, [middle] { EffectManage::Instance()->PlaySkillComposeCC(middle); });
  WithPairAfter(kBallsFireAfter, candy1, candy2, [middle](Candy& first, Candy& second) {
    EffectManage::Instance()->PlaySkillComposeCCEnd(middle);
    MergeAndFire(first, second, Skill_C_C);
  });
}

void Stage(Candy& candy1, Candy& candy2, Staging staging) {
  candy1.SetRaised(true);
  candy2.SetRaised(true);
  TakeStage(candy1, candy2);
  AudioPlayManager::PlaySFX2D(AudioKey::skill_combo);
  if (staging.becomes == Skill_3_HV) SkillManage::Instance()->Skill3HVMove(candy1);

  const float backOffTime = staging.meetAfter - kRushTime;
  const Vec2 meeting = PositionOf(candy1);
  const Vec2 apart = (PositionOf(candy2) - meeting) / kCellSize;
  const auto charge = [&](Candy& candy, Vec2 runUp) {
    Sequence(candy)
        .Append(LocalMoveTo(candy, PositionOf(candy) + runUp, backOffTime))
        .Append(LocalMoveTo(candy, meeting, kRushTime));
  };
  charge(candy1, -apart * kDraggedRunUp);
  charge(candy2, apart * kPartnerRunUp);
  FadeTo(candy2.candySkillSprite, kFadedAlpha, kRushTime).SetDelay(backOffTime);
  staging.glow(candy1, candy2, staging.meetAfter);
  Board().SetDelayTime(staging.meetAfter + kBoomTime + 0.1f);

  WithPairAfter(staging.meetAfter - kRushTime / 2, candy1, candy2, [staging](Candy& first, Candy& second) {
    if (staging.StaysInView()) ScaleTo(first, 1, kInstant);
    ScaleTo(first.candySkillSprite, staging.StaysInView() ? 1 : 0, kInstant);
    ScaleTo(second.candySkillSprite, 0, kInstant);
  });
  WithPairAfter(staging.meetAfter + kBoomTime, candy1, candy2,
                [staging](Candy& first, Candy& second) { MergeAndFire(first, second, staging.becomes); });
}

}  // namespace

void CandyGameManage::RemoveC(Candy& candy1, Candy& candy2) {
  candy1.nowSkillType == SkillC ? FireBallAt(candy1, candy2) : FireBallAt(candy2, candy1);
}

void CandyGameManage::RemoveCC(Candy& candy1, Candy& candy2) { StageBalls(candy1, candy2); }
void CandyGameManage::RemoveHV(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_HV, CrossGlow}); }
void CandyGameManage::Remove3HV(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_3_HV, BigGlow, 0.75f}); }
void CandyGameManage::Remove3H(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_3_H, SmallGlow}); }
void CandyGameManage::Remove3V(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_3_V, SmallGlow}); }
void CandyGameManage::RemoveFT(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_F_T, BigGlow}); }
void CandyGameManage::RemoveTT(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_T_T, BigGlow}); }
void CandyGameManage::RemoveFF(Candy& candy1, Candy& candy2) { Stage(candy1, candy2, {Skill_F_F, BigGlow}); }

}  // namespace qm
