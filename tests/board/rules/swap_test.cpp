// Swaps, and the matches that they make. A cherry (J) neither falls nor minds its neighbours, so it serves as a wall.
#include <gmock/gmock.h>

#include <glm/common.hpp>

#include "board/rules/move_search.h"
#include "support/board_game.h"

namespace qm {
namespace {

// Boards are written with the top row first, but the cells count rows from the bottom: in a layout
// of two rows, {1, 2} is the third piece of the first line.
struct MatchCase {
  const char* name;
  const char* before;
  Cell from;
  Cell to;
  const char* after;
  // Four in a row gives 60 for the wave and 90 for the new line, 150 in all. The cascade gives 60
  // for its first wave and 90 for its second.
  int score;
};

// A wave scores 30 times its number, the first being 2; a new special 60, 90, 120 or 300 times 1.
const MatchCase kMatches[] = {
    {"three in a row", "A B A A", {0, 0}, {0, 1}, "B _ _ _", 60},
    {"both pieces match", "B B A B A A", {0, 2}, {0, 3}, "_ _ _ _ _ _", 60},
    {"four in a row", "A A B A \n J J A J", {0, 2}, {1, 2}, "_ _ A:V _ \n J J B J", 150},
    {"four in a column", "A J \n A J \n B A \n A J", {1, 1}, {1, 0}, "_ J \n _ J \n _ B \n A:H J", 150},
    {"five in a row", "A A B A A \n J J A J J", {0, 2}, {1, 2}, "_ _ A:C _ _ \n J J B J J", 360},
    {"a corner", "A J J \n A J J \n B A A \n A J J", {0, 0}, {1, 0}, "_ J J \n _ J J \n A:T _ _ \n B J J", 180},
    {"a square", "A A J \n A B A", {0, 2}, {0, 1}, "_ _ J \n _ A:F B", 120},
    {"a square takes its tail", "J A A \n A B A \n J A J", {0, 1}, {1, 1}, "J _ _ \n _ A:F _ \n J B J", 120},
    {"five beat a crossing",
     "J J A^B J J \n J J A^B J J \n A A B A A \n J J A J J",
     {0, 2},
     {1, 2},
     "J J A J J \n J J A J J \n _ _ A:C _ _ \n J J B J J",
     360},
    {"a net lets its piece match, and takes the hit", "A B A A^B", {0, 0}, {0, 1}, "B _ _ A", 60},
    {"a cascade", "J C C D \n A C A A", {0, 0}, {0, 1}, "J _ _ _ \n _ _ _ D", 60 + 90},
};

TEST(Swap, MakesMatchesAndSpecials) {
  BoardGame game;
  for (const MatchCase& match : kMatches) {
    SCOPED_TRACE(match.name);
    game.Start({.layout = match.before});
    game.Play(match.from, match.to);
    // A new special appears where the moved piece landed and then falls like any other: the A:H
    // made at row 1 ends on row 0. In the cascade the three A pieces go, C C D drop beside the C
    // that was swapped in, and the three C pieces go as well.
    EXPECT_EQ(game.Pieces(), Rows(match.after));
    EXPECT_EQ(game.Score(), match.score);
    EXPECT_EQ(game.Moves(), 19);
  }
}

TEST(Swap, ThatIsRefusedCostsNothing) {
  // Several of these would line up three A pieces if the swap were allowed, so it is the rule in
  // the name that stops them. No layout may hold another valid move, because the list of swaps is
  // expected to be empty.
  const std::pair<const char*, const char*> kRefused[] = {
      {"no match", "A B C A"},
      {"a special with a plain piece", "A:H B C A"},
      {"a fixed element", "A Z1 A A"},
      {"a piece in a net", "A B^B A A"},
      {"a line through jelly", "A B A^A1 A"},
      {"a colour ball with an element", "G S1 A A"},
      {"an empty cell", "A _ A A"},
  };
  BoardGame game;
  for (const auto& [name, layout] : kRefused) {
    SCOPED_TRACE(name);
    game.Start({.layout = layout});
    const std::string before = game.Pieces();
    EXPECT_TRUE(ListValidSwaps().empty());
    game.Play({0, 0}, {0, 1});
    EXPECT_EQ(game.Pieces(), before);
    EXPECT_EQ(game.Moves(), 20);
  }
}

TEST(Swap, TakesADragOfMoreThanFortyPixelsAndATieIsVertical) {
  BoardGame game({.layout = "B A A \n A C C"});
  // Whole pixels keep the length of each drag exact, which matters at the limit of 40.
  const Vec2 corner = glm::round(game.board.ScreenPoint({0, 0}));
  game.Drag(corner, corner + Vec2(0, 40));
  EXPECT_EQ(game.Moves(), 20);
  // Upwards, A joins the two A pieces of row 1, while to the right it would match nothing and cost
  // no move. A count of 19 thus proves that the tie went to the vertical. The same upward swap at
  // 40 pixels was ignored.
  game.Drag(corner, corner + Vec2(41, 41));
  EXPECT_EQ(game.Moves(), 19);
}

TEST(Swap, WaitsForTheLastMoveToSettle) {
  BoardGame game({.layout = "A B A A J C D C C"});
  game.board.Swap({0, 0}, {0, 1});
  game.Step(10);
  // Ten frames into the first move this swap is dropped, not kept for later: the count stays at
  // 19, and the same swap has to be made again below.
  game.Play({0, 5}, {0, 6});
  EXPECT_EQ(game.Moves(), 19);
  game.Play({0, 5}, {0, 6});
  EXPECT_EQ(game.Pieces(), Rows("B _ _ _ J D _ _ _"));
}

TEST(Swap, SpreadsJamFromAnyPieceOfTheMatchAndHitsWhatIsBesideIt) {
  BoardGame game({.layout = R"(J Z2 C^A2 C^B
                               A B  A+D  A+ICE2)"});
  game.Play({0, 0}, {0, 1});
  EXPECT_EQ(game.Pieces(), Rows("J Z1 C C \n B _ _ _"));
  EXPECT_EQ(game.Tops(), Rows("_ _ A1 B \n _ _ _ _"));
  // Jam lay only under column 2. It spreads to column 1, while in column 3 the hit takes one layer
  // of ice instead. B in column 0 is not part of the match and gets none.
  EXPECT_EQ(game.Downs(), Rows("_ _ _ _ \n _ D D ICE1"));
}

// The jelly goes in a timed hit, between two removal passes. The piece it covered is locked for the rest of that pass,
// so it stays when its match is fired, and the rest of the line goes at once.
TEST(Swap, APieceThatHasJustLostItsCoverStaysWhenItsMatchGoes) {
  BoardGame game({.layout = "J J J J J C \n J J J J J C \n A B A A:H J C^A1 \n J J J J J J"});
  game.Play({1, 0}, {1, 1});
  // The line clears row 1 up to the jelly in column 5. Once that is gone, three C pieces stand in
  // a column, but only the upper two leave.
  EXPECT_EQ(game.Pieces(), Rows("J J J J J _ \n J J J J J _ \n _ _ _ _ _ C \n J J J J J J"));
  EXPECT_EQ(game.Tops(), Rows("_ _ _ _ _ _ \n _ _ _ _ _ _ \n _ _ _ _ _ _ \n _ _ _ _ _ _"));
}

TEST(Swap, CanBeListedWithWhatItWouldMatch) {
  BoardGame game({.layout = "A A B A J C:H D:T \n J J A J J J J"});
  const std::string before = game.Pieces();
  std::vector<std::string> listed;
  for (const ValidSwap& swap : ListValidSwaps()) {
    // A merged pair makes no match, so it is shown as -1 with 0 cells. Each swap is listed in both
    // directions, which turns three moves into six entries.
    const int made = swap.matches.empty() ? -1 : static_cast<int>(swap.matches[0].skill);
    listed.push_back(fmt::format("{}{}>{}{} kind {} makes {} of {}", swap.from.row, swap.from.col, swap.to.row,
                                 swap.to.col, static_cast<int>(swap.type), made, swap.cells.size()));
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAre("02>12 kind 0 makes 3 of 4", "12>02 kind 0 makes 3 of 4",
                                                    "12>13 kind 0 makes 0 of 3", "13>12 kind 0 makes 0 of 3",
                                                    "15>16 kind 4 makes -1 of 0", "16>15 kind 4 makes -1 of 0"));
  // Listing has to leave the board as it found it.
  EXPECT_EQ(game.Pieces(), before);
}

}  // namespace
}  // namespace qm
