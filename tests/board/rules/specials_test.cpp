// What specials and pairs hit, and when. They go off in a field of netted waffles: nothing there falls or matches, and
// the nets that are gone afterwards show the shape of the blast.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "support/board_game.h"

namespace qm {
namespace {

constexpr int kSide = 7;
constexpr int kMiddle = 3;

// The middle row begins with the given cells, where "-" is more of the field.
LevelText Field(const std::string& middleRow, const std::vector<std::pair<Cell, std::string>>& others = {}) {
  TextGrid rows(kSide, std::vector<std::string>(kSide, "H^B"));
  const std::vector<std::string> middle = SplitGrid(middleRow)[0];
  for (size_t col = 0; col < middle.size(); ++col) {
    if (middle[col] != "-") rows[kMiddle][col] = middle[col];
  }
  for (const auto& [cell, text] : others) rows[kSide - 1 - cell.row][cell.col] = text;
  return {.layout = Rows(rows)};
}

// "x" for each cell without a cover, with "/" after each row.
std::string Crater() {
  std::string shape;
  for (int row = kSide - 1; row >= 0; --row) {
    for (int col = 0; col < kSide; ++col) shape += Board().GetTop(row, col) ? '.' : 'x';
    if (row > 0) shape += '/';
  }
  return shape;
}

// Matches the special in the middle cell.
void SetOff(BoardGame& game, const std::string& special, const std::vector<std::pair<Cell, std::string>>& others = {}) {
  game.Start(Field("A B A " + special, others));
  game.board.Swap({kMiddle, 0}, {kMiddle, 1});
}

// Drags the first onto the second, in the middle cell.
void Merge(BoardGame& game, const std::string& pair, const std::vector<std::pair<Cell, std::string>>& others = {}) {
  game.Start(Field("- - " + pair, others));
  game.board.Swap({kMiddle, kMiddle - 1}, {kMiddle, kMiddle});
}

double SecondsUntilUncovered(BoardGame& game, Cell cell, double since) {
  game.WaitUntil(
      "the hit", [&] { return !Board().GetTop(cell.row, cell.col); }, 10);
  return Time::Now() - since;
}

TEST(Specials, HitTheirShapes) {
  const std::pair<const char*, const char*> kShapes[] = {
      {"A:H", "......./......./......./xxxxxxx/......./......./......."},
      {"A:V", "...x.../...x.../...x.../xxxx.../...x.../...x.../...x..."},
      {"A:T", "......./......./..xxx../xxxxx../..xxx../......./......."},
      {"A:F", "......./......./..xxx../xxxxx../..xxx../......./......."},
  };
  BoardGame game;
  for (const auto& [special, shape] : kShapes) {
    SetOff(game, special);
    game.board.WaitUntilSettled();
    EXPECT_EQ(Crater(), shape) << special;
    EXPECT_EQ(game.Pieces().find('A'), std::string::npos) << special;
  }
}

TEST(Specials, PairsHitTheirShapes) {
  const char* const kCross = "...x.../...x.../...x.../xxxxxxx/...x.../...x.../...x...";
  const char* const kWideCross = "..xxx../..xxx../xxxxxxx/xxxxxxx/xxxxxxx/..xxx../..xxx..";
  const char* const kFiveByFive = "......./.xxxxx./.xxxxx./.xxxxx./.xxxxx./.xxxxx./.......";
  const std::pair<const char*, const char*> kShapes[] = {
      {"A:H B:H", kCross},
      {"A:V B:H", kCross},
      {"A:V B:V", kCross},
      {"A:H B:T", kWideCross},
      {"A:T B:V", kWideCross},
      {"A:F B:H", "......./......./xxxxxxx/xxxxxxx/xxxxxxx/......./......."},
      {"A:V B:F", "..xxx../..xxx../..xxx../..xxx../..xxx../..xxx../..xxx.."},
      {"A:F B:T", kFiveByFive},
      {"A:T B:T", kFiveByFive},
      {"A:F B:F", kFiveByFive},
      {"G G", "xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx"},
  };
  BoardGame game;
  for (const auto& [pair, shape] : kShapes) {
    Merge(game, pair);
    game.board.WaitUntilSettled();
    EXPECT_EQ(Crater(), shape) << pair;
    EXPECT_EQ(game.Pieces().find_first_of("ABG"), std::string::npos) << pair << game.Pieces();
    EXPECT_EQ(game.Moves(), 19) << pair;
  }
}

TEST(Specials, BombsBlastOnceOrTwice) {
  struct Case {
    std::string bomb;
    const char* near;  // what is left of a box of five layers one cell away on the diagonal,
    const char* far;   // and of one two cells away
  };
  const Case kCases[] = {{"A:F", "B4", "B5"},
                         {"A:T", "B3", "B5"},
                         {"A:F B:F", "B4", "B4"},
                         {"A:F B:T", "B3", "B4"},
                         {"A:T B:T", "B3", "B3"}};
  BoardGame game;
  for (const auto& [bomb, near, far] : kCases) {
    (bomb.size() > 3 ? Merge : SetOff)(game, bomb, {{{4, 4}, "H^B5"}, {{5, 5}, "H^B5"}});
    game.board.WaitUntilSettled();
    EXPECT_EQ(BoardDriver::Describe(BoardDriver::Layer::Top, {4, 4}), near) << bomb;
    EXPECT_EQ(BoardDriver::Describe(BoardDriver::Layer::Top, {5, 5}), far) << bomb;
  }
}

TEST(Specials, ALineSetsOffAnotherAndStopsAtACookie) {
  BoardGame game;
  SetOff(game, "A:H - C:V", {{{5, 5}, "Y2"}});
  game.board.WaitUntilSettled();
  EXPECT_EQ(Crater(), "......./.....x./.....x./xxxxxxx/.....x./.....x./.....x.");
  EXPECT_NE(game.Pieces().find("Y1"), std::string::npos);
}

TEST(Specials, KeepTheirTimes) {
  constexpr double kResolved = 0.1568 + 0.05;
  struct Case {
    const char* pair;
    Cell cell;
    double seconds;
  };
  const Case kCases[] = {
      {"A:H B:V", {3, 6}, 0.62 + 3 * 0.05},
      {"A:H B:T", {6, 3}, 0.87 + 0.25 + 3 * 0.05},
      {"A:F B:F", {5, 5}, 0.62},
      {"A:T B:T", {5, 1}, 0.62 + 0.2},
      {"A:T B:T", {1, 1}, 0.62 + 0.65},
      {"G G", {3, 0}, 1.12 + 0.2},  // the waves start between the two balls
      {"G G", {3, 6}, 1.12 + 0.3},
  };
  BoardGame game;
  for (const Case& timed : kCases) {
    Merge(game, timed.pair);
    // Each delay ends on the first frame after it has run out.
    const double swappedAt = Time::Now() - Driver::kFrameTime;
    EXPECT_NEAR(SecondsUntilUncovered(game, timed.cell, swappedAt), kResolved + timed.seconds + 0.02, 0.035)
        << timed.pair;
  }
}

TEST(ColourBall, TakesEveryPieceOfItsPartnersColourThatItCanSee) {
  BoardGame game({.layout = "B A G C A A^B C A^A1"});
  game.Play({0, 1}, {0, 2});
  EXPECT_EQ(game.Pieces(), Rows("B _ _ C _ A C A"));
  EXPECT_EQ(game.Tops(), Rows("_ _ _ _ _ _ _ A1"));
}

TEST(ColourBall, TurnsThatColourIntoItsPartnersSpecialAndLeavesOtherSpecialsAsTheyAre) {
  BoardGame game;
  Merge(game, "G A:F", {{{5, 5}, "A"}, {{0, 6}, "A:H"}});
  game.board.WaitUntilSettled();
  EXPECT_EQ(Crater(), "....xxx/....xxx/.xxxxxx/.xxx.../.xxx.../......./xxxxxxx");
}

TEST(HoneyPot, LeavesACrossOfJam) {
  BoardGame game({.layout = R"(J J   J^B2 J
                               H C^B MFG1 H
                               A B   A    A)"});
  game.Play({0, 0}, {0, 1});
  EXPECT_EQ(game.Downs(), Rows("_ _ _ _ \n D _ D _ \n _ _ D _"));
}

}  // namespace
}  // namespace qm
