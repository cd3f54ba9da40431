// The ways in which specials hit pieces, shared by the single specials and the pairs.
#pragma once

#include "board/rules/candy.h"

namespace qm {

// Delays, in seconds after a special fires.
inline constexpr float kAtOnce = 0;
inline constexpr float kBombDelay = 0.2f;

// What a special hands on to each piece that it hits.
struct Blow {
  SkillType kind;
  int candyType;
  bool spreadsJam;

  static Blow From(const Candy& source, SkillType kind) { return {kind, source.candyType, source.isAffectD}; }
  static bool CanHit(const Candy& target) { return target.GetIsNone() && target.RemoveBySkill(); }

  // Has the target removed after the delay, if it can be hit, and returns whether it could.
  bool Hit(Candy& target, float delay) const;
  // The square of cells at most radius from the centre.
  void HitSquare(Cell centre, int radius, float delay) const;
};

// Line blasts from a cell outward, as far as the edge or a cookie. With removeMyself that cell goes too. They return
// the time that they need.
float RemoveH(Cell from, const Candy& source, bool removeMyself = false);
float RemoveV(Cell from, const Candy& source, bool removeMyself = false);
// The two halves of the honey pot's cross, which leave jam behind them.
float RemoveMFGH(Cell from);
float RemoveMFGV(Cell from);

// The special goes after the delay, without firing again.
void RemoveSpent(Candy& candy, float delay, bool spreadsJam = false);
// The bomb jitters until the board is quiet, and is then fired again.
void StartShaking(Candy& candy);
// Whether it goes off for good now: it has shaken already, or the level is won and nothing waits.
bool IsLastBlast(Candy& candy);

bool IsLevelWon();
void ShakeCamera();
// The sound of a blast, with a shake of the camera.
void Bang(AudioKey sound);

// The colour ball and the magic ball, which send a beam to every piece of a colour.
void UseSkillC(Candy& ball, int candyType);
void UseSkillMQ(Candy& ball);

}  // namespace qm
