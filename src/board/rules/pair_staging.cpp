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
  ExchangeType pair;
  SkillType becomes;
  float meetAfter;
  Glow glow;
  bool staysInView;  // a bomb that will shake before its second blast
};

// clang-format off
constexpr Staging kStagings[] = {
    {ExchangeType::EX_H_V,  SkillType::Skill_HV,   0.5f,  CrossGlow, false},
    {ExchangeType::EX_3_HV, SkillType::Skill_3_HV, 0.75f, BigGlow,   false},
    {ExchangeType::EX_3_H,  SkillType::Skill_3_H,  0.5f,  SmallGlow, false},
    {ExchangeType::EX_3_V,  SkillType::Skill_3_V,  0.5f,  SmallGlow, false},
    {ExchangeType::EX_F_T,  SkillType::Skill_F_T,  0.5f,  BigGlow,   true},
    {ExchangeType::EX_T_T,  SkillType::Skill_T_T,  0.5f,  BigGlow,   true},
    {ExchangeType::EX_F_F,  SkillType::Skill_F_F,  0.5f,  BigGlow,   false},
};
// clang-format on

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
  candy2.ChangeToSkill(SkillType::None, false, false);
  candy2.isRemoveScale = false;
  candy1.RemoveNow(candy1.candyType);
}

// A colour ball needs no staging: it takes the other's colour, and its special if it has one.
void RemoveC(Candy& ball, const Candy& partner) {
  ball.removeCBySkil = partner.nowSkillType;
  ball.RemoveNow(partner.candyType);
}

void RemoveCC(Candy& candy1, Candy& candy2) {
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
    MergeAndFire(first, second, SkillType::Skill_C_C);
  });
}

void Stage(const Staging& staging, Candy& candy1, Candy& candy2) {
  candy1.SetRaised(true);
  candy2.SetRaised(true);
  TakeStage(candy1, candy2);
  AudioPlayManager::PlaySFX2D(AudioKey::skill_combo);
  if (staging.pair == ExchangeType::EX_3_HV) SkillManage::Instance()->Skill3HVMove(candy1);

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

  WithPairAfter(staging.meetAfter - kRushTime / 2, candy1, candy2, [&staging](Candy& first, Candy& second) {
    if (staging.staysInView) ScaleTo(first, 1, kInstant);
    ScaleTo(first.candySkillSprite, staging.staysInView ? 1 : 0, kInstant);
    ScaleTo(second.candySkillSprite, 0, kInstant);
  });
  WithPairAfter(staging.meetAfter + kBoomTime, candy1, candy2,
                [&staging](Candy& first, Candy& second) { MergeAndFire(first, second, staging.becomes); });
}

}  // namespace

void CandyGameManage::RemovePair(ExchangeType type, Candy& candy1, Candy& candy2) {
  if (type == ExchangeType::EX_C) {
    return candy1.nowSkillType == SkillType::SkillC ? RemoveC(candy1, candy2) : RemoveC(candy2, candy1);
  }
  if (type == ExchangeType::EX_C_C) return RemoveCC(candy1, candy2);
  for (const Staging& staging : kStagings) {
    if (staging.pair == type) Stage(staging, candy1, candy2);
  }
}

}  // namespace qm
