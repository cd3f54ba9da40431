// What the player could do on the board as it stands. Nothing here changes it.
#pragma once

#include "board/rules/remove_manage.h"

namespace qm {

// A move as the hint shows it.
struct Hint {
  Candy* mover = nullptr;
  Candy* target = nullptr;  // the neighbour that it trades places with
  CandyList partners;       // what it then matches; none when the two fire as a pair
};

// A colour ball's move before a pair of specials, and that before a line or square.
std::optional<Hint> FindHint();
// False for a dead board: one with no move, but enough loose pieces to be worth shuffling.
bool ChekRemoveCandy();

// A drag that the board would take as a move.
struct ValidSwap {
  Cell from;
  Cell to;
  ExchangeType type = ExchangeType::None;
  // For a plain swap, what each of the two would match, and the cells in which those pieces would then stand.
  std::vector<Match> matches;
  std::vector<Cell> cells;
};

// Both directions of each, since a pair of specials fires where the drag ends. It heeds the tutorial.
std::vector<ValidSwap> ListValidSwaps();

}  // namespace qm
