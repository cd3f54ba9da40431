// How good a move looks to a casual player: a glance at what it touches, with no thought for what falls afterwards.
#pragma once

#include "board/rules/move_search.h"

namespace qm {

class MoveJudge {
 public:
  // Takes in the board as it stands.
  MoveJudge();

  // A plain match that serves nothing is worth about 3.
  float Worth(const ValidSwap& swap) const;

 private:
  struct Spot {
    float hit = 0;     // what removing or blasting this cell's piece is worth
    float beside = 0;  // what a match next to it is worth
    bool jam = false;
    bool wantsJam = false;
    bool wanted = false;  // the goal asks for something here
  };

  void SeeBlockers(Cell cell);
  void SeePenguin(Cell anchor);
  void SeeWaffle(Cell cell);
  void DrawTowardsGoal();

  float MatchWorth(const ValidSwap& swap) const;
  float PairWorth(const ValidSwap& swap) const;
  float WaffleWorth(Cell from, Cell to) const;
  float HitWorth(const std::vector<Cell>& cells, bool spreadsJam) const;
  // The cells within so many rows and so many columns of the centre.
  std::vector<Cell> Around(Cell centre, int rows, int columns) const;
  std::vector<Cell> Blast(SkillType special, Cell centre) const;

  Grid<Spot> spots_;
};

}  // namespace qm
