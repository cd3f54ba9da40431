// Falling, refilling and portals. Each board is left to settle from the state that it starts in.
#include <gtest/gtest.h>

#include "support/board_game.h"

namespace qm {
namespace {

// A piece that reaches >1 comes out at <1. In that case D falls to the foot of its column and
// leaves two cells above it, so C and then B go through, and A drops to the bottom of its own
// column. In the sideways case A slides into row 1 under Z1 and falls on to row 0, which takes the
// cell that B might have slid into.
TEST(Gravity, TakesEachPieceAsLowAsItCanGo) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
  };
  const Case kCases[] = {
      {"straight down, in order", "A \n _ \n B \n _", "_ \n _ \n A \n B"},
      {"through gaps", "A \n ~ \n ~ \n _", "_ \n ~ \n ~ \n A"},
      {"not into a gap over a piece", "A \n ~ \n B", "A \n ~ \n B"},
      {"not through a hole", "A \n # \n _", "A \n # \n _"},
      {"not a fixed or covered piece", "Z1 A^B \n _ _", "Z1 A \n _ _"},
      {"sideways under a blocker, from the top", "A Z1 \n B _ \n C _", "_ Z1 \n B _ \n C A"},
      {"not sideways under a portal that has more", "C>1 # D E<1 \n J # J _", "_ # D C \n J # J E"},
      {"through a portal, as many as there is room for", "A # D<1 \n B # _ \n C>1 # _", "_ # B \n _ # C \n A # D"},
      {"through a chain of portals", "_ # B<1 # C<2 \n _ # _ # _ \n A>1 # _>2 # _",
       "_ # _ # A \n _ # _ # B \n _ # _ # C"},
      {"round a ring of portals, but not for ever", "A<1 \n _ \n _>1", "_ \n _ \n A"},
  };
  BoardGame game;
  for (const Case& fall : kCases) {
    game.Start({.layout = fall.before});
    EXPECT_EQ(game.Pieces(), Rows(fall.after)) << fall.name;
  }
}

// Drops are used from the bottom row up, and the spawn key takes over at an @: column 0 has three
// cells to fill and gets B, C, then F. Column 3 keeps its empty cell, since the cherries above
// close it off.
TEST(Gravity, RefillsOpenColumnsWithThePresetDropsFirst) {
  BoardGame game({.layout = R"(_ ~ # J
                               _ _ # J
                               _ _ # _
                               J J # J)",
                  .refill = true,
                  .spawn = {"F"},
                  .drops = R"(@ @ A A
                              @ @ A A
                              C @ A A
                              B D A A)"});
  EXPECT_EQ(game.Pieces(), Rows("F ~ # J \n C F # J \n B D # _ \n J J # J"));
}

TEST(Gravity, TheRefillAvoidsMakingMatches) {
  // An A would complete A A A and a B would complete B B B, so C is the one key of the three that
  // can land here without a match.
  BoardGame game({.layout = "A A _ B B \n J J J J J", .refill = true, .spawn = {"A", "B", "C"}});
  EXPECT_EQ(game.Pieces(), Rows("A A C B B \n J J J J J"));
}

TEST(Gravity, StopsAWaffleAtTheTopOfTheCollectZone) {
  BoardGame game({.layout = "H A \n _ _ \n _ _ \n _ _", .collectRows = 2});
  EXPECT_EQ(game.Pieces(), Rows("_ _ \n _ _ \n H _ \n _ A"));
  // Nor does it stop in a gap above the zone, where no piece can stand.
  game.Start({.layout = "H A \n ~ ~ \n _ _ \n _ _", .collectRows = 3});
  EXPECT_EQ(game.Pieces(), Rows("H _ \n ~ ~ \n _ _ \n _ A"));
}

TEST(Gravity, DropsFishBoxesUntilTheBoardHoldsWhatTheGoalWants) {
  BoardGame game(
      {.layout = "_ _ _ _ _ _ _", .refill = true, .type = LevelType::Fish, .target = "YU1", .targetCount = 2});
  const CandyList pieces = Board().Pieces();
  const auto full = std::ranges::count(pieces, ObjFunction::FullFishBox, &Candy::iFuction);
  const auto empty = std::ranges::count(pieces, ObjFunction::EmptyFishBox, &Candy::iFuction);
  // The mix may vary, so 2 full boxes with 0 or 1 empty pass, and so does 1 full with 2 empty.
  EXPECT_TRUE((full == 2 && empty <= 1) || (full == 1 && empty == 2)) << game.Pieces();
}

}  // namespace
}  // namespace qm
