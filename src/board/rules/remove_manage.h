// Finds lines, crossings and squares, decides which special they make and where, marks their pieces and fires whatever
// is marked. What a removal then does is up to the piece.
#pragma once

#include "board/rules/candy.h"
#include "framework/core/singleton.h"

namespace qm {

struct Match {
  CandyList pieces;
  Candy* host = nullptr;  // becomes the special; goes with the pieces even when it is not one of them
  SkillType skill = SkillType::None;
};

class RemoveManage : public Singleton<RemoveManage> {
 public:
  // The best match through a piece or, when automatic, anywhere in its patch of colour. Changes nothing.
  std::optional<Match> FindMatch(Candy& candy, bool automatic) const;
  // Finds that match and marks it.
  void CheckCreateSkillAndRemove(Candy& candy, bool automatic) const;
  void CheckObj(Candy& candy, bool automatic) const { CheckCreateSkillAndRemove(candy, automatic); }
  // Three pieces beside it make a square with it.
  bool CheckF(const Candy& candy) const;
  // It stands on jam.
  bool AffectD(const Candy& candy) const;

  // Marks every match on the board, fires all that is marked and scores the wave.
  void CheckRemove() const;
  // Only fires what is marked.
  void WinCheckRemove() const;
  // Fires the shaking bombs, the second time that it finds the board quiet.
  void ChckShakeRemove() const;
  // Lets elements of several stages be hit again once no removal is under way.
  void checkStrawberryLock() const;
  void SetLockFlase() const;

 private:
  void ShakeRemove() const;
};

}  // namespace qm
