// Blockers, layers and elements, worn down by real swaps.
#include <gtest/gtest.h>

#include "board/scene/hud/game_scene_fx.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/draw/sprite_renderer.h"
#include "support/board_game.h"

namespace qm {
namespace {

// The cells under test, with three columns to their right in which the same swap makes a match in the bottom row again
// and again. marks go on the first cell of that match.
class Bench : public BoardGame {
 public:
  // The subject fills the left of the bottom rows. The first knock swaps the B of row 0 with the A
  // above it and A A A goes; the columns drop by one, row 0 reads C C B with a C above the B, and
  // the same swap now makes C C C. Ten rows hold nine such matches, which limits the knocks a test
  // can ask for.
  explicit Bench(const std::string& cells, LevelText level = {}, const std::string& marks = "") {
    constexpr int kRows = 10;
    const TextGrid subject = SplitGrid(cells);
    width_ = static_cast<int>(subject[0].size());
    for (int row = kRows - 1; row >= 0; --row) {
      const int line = static_cast<int>(subject.size()) - 1 - row;
      for (int col = 0; col < width_; ++col) level.layout += (line >= 0 ? subject[line][col] : "#") + " ";
      level.layout += row == 0 ? "A" + marks + " A B\n" : row % 2 ? "C C A\n" : "A A C\n";
    }
    Start(level);
  }

  // Only makes the swap, so that a test can watch the move while it runs.
  void StartKnock() { board.Swap({0, width_ + 2}, {1, width_ + 2}); }
  void Knock(int times = 1) {
    for (int knock = 0; knock < times; ++knock) Play({0, width_ + 2}, {1, width_ + 2});
  }

 private:
  int width_ = 0;
};

std::string PieceAt(Cell cell) { return BoardDriver::Describe(BoardDriver::Layer::Pieces, cell); }
std::string TopAt(Cell cell) { return BoardDriver::Describe(BoardDriver::Layer::Top, cell); }
std::string DownAt(Cell cell) { return BoardDriver::Describe(BoardDriver::Layer::Down, cell); }
// False for an empty cell as well as for a piece that can match, so a check for removal passes
// whichever of the two it finds.
bool IsElementAt(Cell cell) { return Board().GetCandy(cell) && !Board().GetCandy(cell)->CanMatch3(); }

// Each chain lists its stages in the order the hits produce them, whether the numbers fall or, as
// from SJ1 to SJ5, rise. One knock follows each listed stage, so the last one removes the element.
TEST(Elements, LoseOneStageToEachMatchBesideThem) {
  for (const char* chain : {"S4 S3 S2 S1", "Z4 Z3 Z2 Z1", "Y2 Y1", "YU3 YU2 YU1", "YU6 YU5 YU4", "MFG2 MFG1",
                            "SJ1 SJ2 SJ3 SJ4 SJ5", "SJ6 SJ7 SJ8 SJ9 SJ10"}) {
    const std::vector<std::string> stages = SplitGrid(chain)[0];
    Bench game(stages[0]);
    for (const std::string& stage : stages) {
      ASSERT_EQ(PieceAt({0, 0}), stage);
      game.Wait(0.8f);  // a fish box takes no hit while its fish plays
      game.Knock();
    }
    EXPECT_FALSE(IsElementAt({0, 0})) << chain;
  }
}

TEST(Elements, AMatchThatTouchesOneTwiceTakesOneStage) {
  BoardGame game({.layout = R"(B A C  D
                               A E A  #
                               A Z3 D^B2 #
                               )"});
  // The A moves down between the two A's of row 1. That match lies right above Z3 and the B2
  // layer, and each drops a single stage.
  game.Play({2, 1}, {1, 1});
  EXPECT_EQ(PieceAt({0, 1}), "Z2");
  EXPECT_EQ(TopAt({0, 2}), "B1");
}

// The match is beside the cell, not in it, so only the top layer takes the hits: A4 needs four
// knocks and B5 five.
TEST(TopLayer, JellyAndBoxesWearDownWhileTheirPieceStays) {
  for (const char* chain : {"A4 A3 A2 A1", "B5 B4 B3 B2 B1"}) {
    const std::vector<std::string> stages = SplitGrid(chain)[0];
    Bench game("E^" + stages[0]);
    for (const std::string& stage : stages) {
      ASSERT_EQ(TopAt({0, 0}), stage);
      game.Knock();
    }
    EXPECT_EQ(TopAt({0, 0}), "");
    EXPECT_EQ(PieceAt({0, 0}), "E");
  }
}

TEST(TopLayer, ANetIgnoresNeighboursAndTakesTheHitOfItsOwnMatch) {
  BoardGame game({.layout = "E^B A^B+ICE1 A+ICE1 B A"});
  // The swap gives A A A in columns 1 to 3. The net on column 1 uses up that hit, so its A stays
  // and the ice below keeps its stage, while column 2 loses both its A and its ice. The net on
  // column 0 is merely next to the match.
  game.Play({0, 3}, {0, 4});
  EXPECT_EQ(game.Pieces(), Rows("E A _ _ B"));
  EXPECT_EQ(game.Tops(), Rows("B _ _ _ _"));
  EXPECT_EQ(game.Downs(), Rows("_ ICE1 _ _ _"));
}

TEST(TopLayer, ACherryGoesWithTheLastOfItsJelly) {
  // Only the second cherry is next to the match. Its A2 takes two knocks; the cherry under A4 is
  // out of reach and is the 1 left of the goal.
  Bench game("J^A4 J^A2", {.type = LevelType::Cherry});
  game.Knock();
  EXPECT_EQ(PieceAt({0, 1}), "J");
  game.Knock();
  EXPECT_FALSE(IsElementAt({0, 1}));
  game.Wait(3);
  EXPECT_EQ(game.GoalLeft(), 1);
}

TEST(TopLayer, ABlastFreesACherryOnceAndLeavesItsPoolClean) {
  BoardGame game({.layout = "J^A2 J^A1 A:H A B A", .type = LevelType::Cherry});
  // A:H is part of the match, so its blast runs along the row over both cherries. A2 drops to A1
  // and keeps its cherry, while A1 goes together with the other.
  game.Play({0, 4}, {0, 5});
  game.Wait(3);
  EXPECT_FALSE(IsElementAt({0, 1}));
  EXPECT_EQ(game.Tops(), Rows("A1 _ _ _ _ _"));
  EXPECT_EQ(game.GoalLeft(), 1);
}

TEST(DownLayer, IceLosesAStageToEachPieceThatGoesOnIt) {
  // A new piece drops onto the marked cell after a knock, so four knocks take ICE4 to nothing. The
  // same four wear Z4 away beside it.
  Bench game("Z4+ICE1", {}, "+ICE4");
  for (const char* stage : {"ICE4", "ICE3", "ICE2", "ICE1"}) {
    ASSERT_EQ(DownAt({0, 1}), stage);
    game.Knock();
  }
  EXPECT_EQ(DownAt({0, 1}), "");
  EXPECT_EQ(DownAt({0, 0}), "ICE1") << "a cake that goes does not break ice";
}

TEST(DownLayer, JamSpreadsUnderAMatchThatTouchesItButNotOntoIce) {
  BoardGame game({.layout = "A+D A+ICE2 B A C", .type = LevelType::Jam});
  const int bare = game.GoalLeft();
  // The match covers columns 0 to 2. Jam reaches column 2, but column 1 only loses a stage of ice,
  // so the goal falls by one and not by two.
  game.Play({0, 2}, {0, 3});
  EXPECT_EQ(game.Downs(), Rows("D ICE1 D _ _"));
  EXPECT_EQ(game.GoalLeft(), bare - 1);
}

TEST(Buried, AShapeIsHeldByIceOnAnyOfItsCellsAndByNoOther) {
  // The second value is a size in rows and columns, not a position: I2_1 is two rows by one
  // column.
  const std::pair<const char*, Cell> shapes[] = {{"I1", {1, 1}},   {"I2_1", {2, 1}}, {"I2_2", {1, 2}}, {"I4", {2, 2}},
                                                 {"I6_1", {3, 2}}, {"I6_2", {2, 3}}, {"I9", {3, 3}}};
  for (const auto& [shape, extent] : shapes) {
    for (const bool held : {true, false}) {
      // Held: ice on its bottom right cell. Free: ice just below that cell and just right of it.
      TextGrid rows(4, std::vector<std::string>(4, "Z4"));
      rows[0][0] += std::string("*") + shape;
      // These indices count text rows from the top. For I2_1 the held ice is at row 1, column 0;
      // the free ice is at row 2, column 0 and, by the next line, at row 1, column 1. Sizes stop
      // at 3, so the 4 by 4 grid has room for ice beyond the shape.
      rows[extent.row - held][extent.col - 1] += "+ICE1";
      if (!held) rows[extent.row - 1][extent.col] += "+ICE1";
      BoardGame game({.layout = Rows(rows) + "\nA+ICE1 A B A", .type = LevelType::Buried});
      game.board.Swap({0, 2}, {0, 3});
      game.Wait(4);
      EXPECT_EQ(game.GoalLeft(), held ? 1 : 0) << shape;
    }
  }
}

TEST(Pots, OneInFlowerTakesItsWholeGroupButNotTheOtherFamily) {
  Bench game(R"(SJ1 SJ3 #
                SJ6 SJ2 SJ5)");
  // The match touches SJ5 alone. From there the group runs through SJ2 and SJ3 to SJ1, while SJ6
  // stays although it borders both SJ1 and SJ2.
  game.Knock();
  for (const Cell cell : {Cell{0, 1}, Cell{0, 2}, Cell{1, 0}, Cell{1, 1}}) EXPECT_FALSE(IsElementAt(cell));
  EXPECT_EQ(PieceAt({0, 0}), "SJ6");
}

TEST(Strawberries, ABlockGivesOneBerryAWaveAndGoesWithTheEighth) {
  // The block is hit through CM:4, yet its berries are read from CM:1, at row 1, column 0. Seven
  // of the eight knocks leave one berry, the last removes all four quarters, and 10 - 8 leaves 2.
  Bench game("CM:1 CM:2\nCM:3 CM:4", {.type = LevelType::Strawberry, .target = "CM", .targetCount = 10});
  game.Knock(7);
  EXPECT_EQ(Drawn(*Board().GetCandy(1, 0)).strawberryList.size(), 1u);
  game.Knock();
  EXPECT_FALSE(Board().AnyPiece([](const Candy& candy) { return candy.key == GameObjKey::CM; }));
  game.Wait(3);
  EXPECT_EQ(game.GoalLeft(), 2);
}

TEST(Strawberries, ABlastThroughTwoQuartersTakesOneBerry) {
  BoardGame game({.layout = "CM:1 CM:2 # # # #\nCM:3 CM:4 A:H A B A"});
  // The row blast passes through CM:3 and CM:4 at once, and eight berries become seven, not six.
  game.Play({0, 4}, {0, 5});
  EXPECT_EQ(Drawn(*Board().GetCandy(1, 0)).strawberryList.size(), 7u);
}

TEST(Fish, OnlyAFullBoxCountsAndABoxShowsAgainAfterAKnock) {
  // Two knocks finish either box, but only the YU2 one lowers the goal, from 5 to 4.
  for (const auto& [box, left] : {std::pair{"YU2", 4}, std::pair{"YU5", 5}}) {
    Bench game(box, {.type = LevelType::Fish, .target = "YU1", .targetCount = 5});
    game.Knock();
    game.Wait(0.8f);
    EXPECT_TRUE(Board().GetCandy(0, 0)->candySprite->Enabled());
    game.Knock();
    game.Wait(3);
    EXPECT_EQ(game.GoalLeft(), left) << box;
  }
}

TEST(HoneyPot, BurstsAlongItsRowAndLeavesJam) {
  BoardGame game({.layout = "D E MFG1 A A B A"});
  // A A A forms in columns 3 to 5, beside the pot. The burst also takes the D, the E and the B in
  // column 6.
  game.Play({0, 5}, {0, 6});
  EXPECT_EQ(game.Pieces(), Rows("_ _ _ _ _ _ _"));
  EXPECT_EQ(game.Downs(), Rows("D D D D D D D"));
}

TEST(BreadMaker, StaysAndGivesALoafForEachHit) {
  Bench game("MB", {.type = LevelType::Bread, .target = "MB", .targetCount = 5});
  // Three hits bring the goal from 5 to 2 although the target piece itself never leaves.
  game.Knock(3);
  game.Wait(3);
  EXPECT_EQ(PieceAt({0, 0}), "MB");
  EXPECT_EQ(game.GoalLeft(), 2);
}

TEST(MagicBall, FiresAtTheThirdHitAndStartsOver) {
  Bench game("MQ");
  const CandyObj& ball = Drawn(*Board().GetCandy(0, 0));
  game.Knock(2);
  EXPECT_EQ(ball.mqLevel, 3);
  const size_t before = Board().Pieces().size();
  // The flag has to be seen going up before the wait for it to go down; otherwise that second wait
  // could end before the ball has fired.
  game.StartKnock();
  game.WaitUntil("the ball fires", [] { return GameSceneFX::Instance()->isUsingMQ; });
  game.WaitUntil("its blast is over", [] { return !GameSceneFX::Instance()->isUsingMQ; });
  game.Step(10);
  // The match accounts for three pieces, so a drop of more than six means the blast took at least
  // four others.
  EXPECT_LT(Board().Pieces().size(), before - 6);
  EXPECT_EQ(ball.mqLevel, 1);
  EXPECT_TRUE(ball.GetIsNone());
}

}  // namespace
}  // namespace qm
