// Plays the board of a running game, with the same pointer as a player. Row 0 is the bottom row.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "board/rules/board_types.h"
#include "playtest/game_driver.h"

namespace qm {

class BoardDriver {
 public:
  enum class Layer { Pieces, Top, Down };

  explicit BoardDriver(GameDriver& game) : game_(game) {}

  // Goes to the level's board, as a player who has completed those before it. Its banner is still to come.
  void StartLevel(int level, bool challenge = false);

  // Waits until the board has come to rest and nothing more is about to happen by itself, but for a shuffle.
  void WaitUntilSettled();
  // Waits for the shuffle too. Returns whether the board takes a swap: false once the goal is met or the moves are
  // gone.
  bool WaitUntilIdle();
  // The same, but a board that no shuffle gives a move is no failure: it alone answers false.
  bool WaitOutShuffles();

  Vec2 ScreenPoint(Cell cell) const;
  void Tap(Cell cell);
  // Drags from one cell to its neighbour, and returns as soon as the pointer is up again.
  void Swap(Cell from, Cell to);
  // Turns two plain pieces side by side into colour balls and swaps them, the biggest blast there is, and waits until
  // the board has settled.
  void SwapColourBalls();

  // "" or a key, with a special after a colon: "B:SkillH".
  static std::string Describe(Layer layer, Cell cell);
  // Adds moves, score, goalLeft and the grids pieces, top and down, when there is a board.
  static void AddState(nlohmann::ordered_json& state);

 private:
  GameDriver& game_;
};

}  // namespace qm
