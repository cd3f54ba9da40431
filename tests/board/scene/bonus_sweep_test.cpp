#include "level_game.h"

namespace qm {
namespace {

// A level won by its last move, the swap of the first two pieces of the bottom row, so that the sweep has no moves to
// spend and fires only what the layout holds.
LevelText WonWithNoMovesLeft(const std::string& layout) {
  return {.layout = layout, .moves = 1, .target = "S1", .targetCount = 1};
}

// Each scan fires its own kind over the whole board before the next begins, whatever lies first in board order: the
// bomb lies before the column line, and the column line before the row line. The row line takes only the piece beside
// it, so that each of the three is fired by its own scan.
TEST(BonusSweep, FiresTheRowLinesThenTheColumnLinesThenTheRest) {
  LevelGame game(WonWithNoMovesLeft("# # # # # # # F B:H \n A B A A S1 # A:T C D:V"));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("TipWinWindow");
  const std::pair<Cell, char> kSpecials[] = {{{0, 6}, 'T'}, {{0, 8}, 'V'}, {{1, 8}, 'H'}};
  std::vector<std::function<bool()>> fired;
  for (const Cell cell : kSpecials | std::views::keys) {
    fired.emplace_back([cell] { return !Board().GetCandy(cell) || !Board().GetCandy(cell)->GetIsNone(); });
  }
  const std::vector<float> times = game.TimesUntil(fired);

  std::vector<std::pair<float, char>> firings;
  for (size_t i = 0; i < times.size(); ++i) firings.emplace_back(times[i], kSpecials[i].second);
  std::ranges::sort(firings);
  std::string order;
  for (const char kind : firings | std::views::values) order += kind;
  EXPECT_EQ(order, "HVT");
}

// The first scan only takes the line's net, so the line fires in the last scan, after the bomb's double jelly has lost
// a layer there. The line's knock takes the other layer when no scan is left to fire the bomb, and leaves the bomb
// locked, as any piece whose cover has just gone: the clear-up has to unlock the bomb to fire it.
TEST(BonusSweep, ClearsUpWhatTheScansLeftLocked) {
  LevelGame game(WonWithNoMovesLeft("A B A A S1 # A:T^A2 C D:H^B E"));
  game.board.Swap({0, 0}, {0, 1});
  game.WaitForWindow("WinWindow");
  EXPECT_EQ(game.Pieces(), Rows("_ _ _ _ _ # _ _ _ _"));
  EXPECT_EQ(game.Tops(), Rows("_ _ _ _ _ # _ _ _ _"));
}

}  // namespace
}  // namespace qm
