// Plays a level with the pointer, like a fair casual player: it follows the tutorial, uses no boosters of its own and
// buys no moves. Its whims come from a random stream of its own, so they do not disturb the game's.
#pragma once

#include "engine/core/random.h"
#include "playtest/board_driver.h"

namespace qm {

class Bot {
 public:
  enum class Outcome { Won, Lost, Stuck };

  explicit Bot(GameDriver& game);

  // Plays until the goal is met, the moves are gone or the board offers none.
  Outcome Play();
  // Does what each step asks, until there are no more.
  void FollowTutorial();
  int MovesUsed() const { return movesUsed_; }

 private:
  void TakeTutorialStep();
  // False when there is none to make.
  bool MakeMove();

  GameDriver& game_;
  BoardDriver board_;
  RandomStream whims_;
  int movesUsed_ = 0;
};

}  // namespace qm
