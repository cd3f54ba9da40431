/*
 * Sends a fired special to the routine for its kind, which schedules hits on the cells around it,
 * plays the sound and effects, and then settles the special itself. Settling means either
 * RemoveSpent or, for a bomb with another blast to come, StartShaking; IsLastBlast tells the two
 * apart. Hits carry their own delays, and many routines also pass a time to SetDelayTime so that
 * the board waits for them. Merged specials mostly reuse the pieces of the simple ones, at more
 * cells or in sequence.
 */
#include "board/rules/skill_manage.h"

#include "board/rules/blasts.h"
#include "board/rules/game_manage.h"
#include "board/rules/remove_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/layers/down.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/timer.h"

namespace qm {
namespace {

using enum SkillType;

constexpr float kLineSpentAfter = 0.01f;
constexpr float kRestBetweenLines = 0.2f;

// Two crossing bombs begin with four small blasts, one on each diagonal.
constexpr std::array kDiagonalBlasts{kUp + kLeft, kDown + kRight, kUp + kRight, kDown + kLeft};
constexpr float kDiagonalInterval = 0.15f;

// Serves both the rings of hits and the camera shakes. Wave n lands after n * kWaveInterval, so
// the ninth has a delay of 0.9.
constexpr int kWaveCount = 9;
constexpr float kWaveInterval = 0.1f;

EffectManage& Effects() { return *EffectManage::Instance(); }

// Lines.

void UseSkillH(Candy& candy) {
  RemoveH(candy.GetCell(), candy);
  RemoveSpent(candy, kLineSpentAfter);
  Bang(AudioKey::line_blast1);
  Effects().PlaySkillEff_H(candy.row, candy.col, candy.candyType);
}

void UseSkillV(Candy& candy) {
  const float time = RemoveV(candy.GetCell(), candy);
  RemoveSpent(candy, kLineSpentAfter);
  if (candy.removeBySkil == None) Board().SetDelayTime(time);  // in a chain of specials the board does not wait
  Bang(AudioKey::line_blast1);
  Effects().PlaySkillEff_V(candy.row, candy.col, candy.candyType);
}

void UseSkillHV(Candy& candy) {
  RemoveH(candy.GetCell(), candy);
  // Of the two lines, only the column's time sets the board's wait.
  Board().SetDelayTime(RemoveV(candy.GetCell(), candy));
  RemoveSpent(candy, kAtOnce);
  Bang(AudioKey::line_blast2);
  Effects().PlaySkillEff_H(candy.row, candy.col, candy.candyType);
  Effects().PlaySkillEff_V(candy.row, candy.col, candy.candyType);
}

float BlastThreeRows(const Candy& candy, Cell centre) {
  const float time = RemoveH(centre, candy);
  // The time returned to the caller is that of the middle row; the results of the side rows are
  // dropped.
  for (const Cell side : {kUp, kDown}) RemoveH(centre + side, candy, true);
  Bang(AudioKey::line_blast3);
  Effects().PlaySkillEff_3H(centre.row, centre.col, candy.candyType);
  return time;
}

// After three rows the cells beside the centre have had their hit, and the sound must be heard a second time.
float BlastThreeColumns(const Candy& candy, Cell centre, bool afterRows) {
  const float time = RemoveV(centre, candy);
  for (const Cell side : {kLeft, kRight}) RemoveV(centre + side, candy, !afterRows);
  AudioPlayManager::PlaySFX2D(AudioKey::line_blast3, afterRows);
  ShakeCamera();
  Effects().PlaySkillEff_3V(centre.row, centre.col, candy.candyType);
  return time;
}

void UseSkill3H(Candy& candy) {
  Board().SetDelayTime(BlastThreeRows(candy, candy.GetCell()));
  RemoveSpent(candy, kAtOnce);
}

void UseSkill3V(Candy& candy) {
  Board().SetDelayTime(BlastThreeColumns(candy, candy.GetCell(), false));
  RemoveSpent(candy, kAtOnce);
}

// The second half of UseSkill3HV, run by its timer. Only here is the special spent, because the
// callback still needs the piece.
void UseSkill3HV2(Candy& candy, Cell centre) {
  Board().SetDelayTime(BlastThreeColumns(candy, centre, true) + kRestBetweenLines);
  RemoveSpent(candy, kAtOnce);
}

void UseSkill3HV(Candy& candy) {
  const Cell centre = candy.GetCell();
  const float time = BlastThreeRows(candy, centre);
  // The extra rest keeps the board waiting past the moment when the columns start, and they then
  // set a wait of their own.
  Board().SetDelayTime(time + kRestBetweenLines);
  // The centre is copied, so the columns cross the rows where those were fired, whatever the
  // piece's cell is by then.
  Timer::DelayCallBack(candy, time, [&candy, centre] { UseSkill3HV2(candy, centre); });
}

void UseSkillMFG(Candy& candy) {
  DownManage::Instance()->AffectD(candy.row, candy.col);
  Board().SetDelayTime(RemoveMFGH(candy.GetCell()));
  Board().SetDelayTime(RemoveMFGV(candy.GetCell()));
}

// Bombs.

void SmallBlast(Candy& candy, SkillType kind) {
  Blow::From(candy, kind).HitSquare(candy.GetCell(), 1, kBombDelay);
  Board().SetDelayTime(kBombDelay);
  candy.PlaySkillTAnim();
  Effects().PlaySkillEffT(candy.row, candy.col);
  Bang(AudioKey::wrapped_explosion3);
}

// It is always the bomb's last.
void BigBlast(Candy& candy, float delay) {
  Blow::From(candy, SkillT).HitSquare(candy.GetCell(), 2, delay);
  Board().SetDelayTime(delay);
  RemoveSpent(candy, delay);
  candy.PlaySkillTAnim();
  // The animation takes kBombDelay even when the hits land at once, as they do for UseSkillFF.
  Effects().PlayBoomAnim2(candy, kBombDelay);
  Effects().PlaySkillEffT2(candy.row, candy.col);
  Bang(AudioKey::wrapped_explosion5);
}

void UseSkillT(Candy& candy) {
  // Set before the blast, since the Blow is built from this piece.
  candy.isAffectD |= RemoveManage::Instance()->AffectD(candy);
  for (Candy* near : candy.GetRound(false, 1)) {
    if (Blow::CanHit(*near)) near->isLock = false;  // even a piece that has just been hit takes this blast
  }
  SmallBlast(candy, SkillT);
  candy.removeBySkil = SkillT;
  // The first blast leaves the bomb shaking, for RemoveManage to fire again once the board is
  // quiet; the last one spends it.
  if (IsLastBlast(candy)) return RemoveSpent(candy, kBombDelay);
  StartShaking(candy);
  Effects().PlayTShakeEff(candy);
}

// Unlike UseSkillT, the first firing hits nothing: the bomb only starts to shake, and its one
// blast comes with the last.
void UseSkillF(Candy& candy) {
  if (IsLastBlast(candy)) {
    SmallBlast(candy, SkillF);
    candy.removeBySkil = SkillF;
    return RemoveSpent(candy, kBombDelay);
  }
  StartShaking(candy);
  Effects().PlayFShakeEff(candy);
}

// Blasts once and is gone, with no shaking in between.
void UseSkillCF(Candy& candy) {
  Blow::From(candy, SkillF).HitSquare(candy.GetCell(), 1, kBombDelay);
  RemoveSpent(candy, kAtOnce);
  Effects().PlaySkillEffT(candy.row, candy.col);
  Bang(AudioKey::magic_blast);
}

// A small blast first, then the big one when the shaking bomb fires again.
void UseSkillFT(Candy& candy) {
  if (IsLastBlast(candy)) return BigBlast(candy, kBombDelay);
  SmallBlast(candy, SkillT);
  candy.SetSkillSprite();
  StartShaking(candy);
  Effects().PlayTShakeEff(candy);
}

void UseSkillFF(Candy& candy) { BigBlast(candy, kAtOnce); }

// The first firing makes the four diagonal blasts, and the last a single big one.
void UseSkillTT(Candy& candy) {
  if (IsLastBlast(candy)) return BigBlast(candy, kBombDelay);
  Effects().PlayBoomAnim2(candy, kBombDelay);
  for (size_t turn = 0; turn < kDiagonalBlasts.size(); ++turn) {
    const Cell centre = candy.GetCell() + kDiagonalBlasts[turn];
    // Turns 0 to 3 wait 0, 0.15, 0.3 and 0.45, and the hits of each land kBombDelay after that.
    // The hits are all scheduled in this call; only the effects go through the timer.
    const float wait = kDiagonalInterval * turn;
    Blow::From(candy, SkillT).HitSquare(centre, 1, kBombDelay + wait);
    Board().SetDelayTime(wait);
    // Holds its own copy of the centre, because the timer runs it after the loop's variable is
    // gone.
    const auto show = [centre] { Effects().PlaySkillEffT(centre.row, centre.col); };
    if (turn == 0) {
      show();
      ShakeCamera();
    } else {
      Timer::DelayCallBack(Board(), wait, [show] {
        show();
        Bang(AudioKey::wrapped_explosion3);
      });
    }
  }
  StartShaking(candy);
  candy.PlaySkillTAnim();
  Effects().PlayTShakeEff(candy);
}

// One shake for each wave.
void PlayCCCameraShaker() {
  ShakeCamera();
  // The first shake has just been made, so the timer is asked for eight more.
  Timer::CallBackOfIntervalTimer(Board(), kWaveInterval, ShakeCamera, kWaveCount - 1);
}

// Two colour balls: waves that spread from between them over the whole board.
void UseSkillCC(Candy& candy) {
  for (int wave = 1; wave <= kWaveCount; ++wave) {
    for (Candy* target : candy.GetRound2(candy.removeTypeByCC, false, wave)) {
      // The hits of all waves are scheduled now, and the wave number scales the delay: wave 3
      // lands at 0.3. The blow takes its kind from the target, not from this special.
      Blow::From(candy, target->removeBySkil).Hit(*target, kWaveInterval * wave);
    }
  }
  PlayCCCameraShaker();
  RemoveSpent(candy, kAtOnce);
}

}  // namespace

void SkillManage::UseSkill(Candy& candy, SkillType skillType, int candyType) const {
  // clang-format off
  switch (skillType) {
    case None:       return;
    case SkillF:     return UseSkillF(candy);
    case SkillH:     return UseSkillH(candy);
    case SkillV:     return UseSkillV(candy);
    case SkillT:     return UseSkillT(candy);
    case SkillC:     return UseSkillC(candy, candyType);
    case Skill_HV:   return UseSkillHV(candy);
    case Skill_3_HV: return UseSkill3HV(candy);
    case Skill_3_H:  return UseSkill3H(candy);
    case Skill_3_V:  return UseSkill3V(candy);
    case Skill_F_T:  return UseSkillFT(candy);
    case Skill_T_T:  return UseSkillTT(candy);
    case Skill_F_F:  return UseSkillFF(candy);
    case Skill_C_F:  return UseSkillCF(candy);
    case Skill_C_C:  return UseSkillCC(candy);
    case Skill_MFG:  return UseSkillMFG(candy);
    case Skill_MQ:   return UseSkillMQ(candy);
  }
  // clang-format on
}

void SkillManage::Skill3HVMove(Candy& candy) const {
  for (Candy* near : Board().GetRound(candy.row, candy.col, 1)) {
    // A special that is hit would fire in turn, so specials are passed over, the merging pair
    // among them.
    if (near->CanMatch3() && !near->IsSpecial() && !near->IsCovered())
      Blow::From(candy, Skill_3_HV).Hit(*near, kAtOnce);
  }
}

}  // namespace qm
