#include "board/rules/move_search.h"
#include "engine/ui/text.h"
#include "level_game.h"

namespace qm {
namespace {

constexpr float kFewFrames = 4 * Driver::kFrameTime;

// A level of one move that asks for count items of its kind; a waffle is taken in the bottom row.
LevelText OneMoveGoal(LevelType type, const char* layout, const char* target, int count) {
  return {.layout = layout,
          .moves = 1,
          .type = type,
          .target = target,
          .targetCount = count,
          .collectRows = type == LevelType::Waffle};
}

TEST(Goal, EachFlyingKindWinsWhenItsItemLandsEvenOnTheLastMove) {
  const struct {
    LevelType type;
    const char* layout;
    const char* target;
    Vec2 from;  // column and row
    float speed;
    float otherSeconds;  // before and after the way itself, and for the row
  } kCases[] = {
      {LevelType::Buried, "A B+ICE1*I1 A A", "A", {1, 0}, 10, 0.6f + 0.16f + 0.35f},
      {LevelType::Cherry, "A B A A J^A1", "A", {4, 0}, 9, 0.7f + 0.16f + 0.1f},
      {LevelType::Waffle, "# # H #\nA B A A", "H", {2, 0}, 12, 0.7f + 0.8f + 0.15f},
      {LevelType::Element, "A B A A S1", "S1", {4, 0}, 10, 0.5f + 0.16f + 0.2f},
      {LevelType::Strawberry, "# # # # CM:1 CM:2\nA B A A CM:3 CM:4", "CM", {4.7f, 0.3f}, 8, 0.5f + 0.2f},
      {LevelType::Fish, "A B A A YU1", "YU1", {4, 0}, 8, 0.5f + 0.16f + 0.2f},
      {LevelType::Bread, "A B A A MB", "MB", {4, 0.9f / kCellSize}, 8, 0.9f + 0.16f + 0.2f},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.layout);
    LevelGame game(OneMoveGoal(test.type, test.layout, test.target, 1));
    EXPECT_EQ(Flow().iTargetMaxCount, 1);
    game.board.Swap({0, 0}, {0, 1});
    game.WaitUntil("the pick-up", [] { return Flow().iTargetMoveNum == 1; });
    EXPECT_EQ(game.GoalLeft(), 1);

    const Vec2 start = Board().GetWorldPosition({0, 0}) + test.from * kCellSize;
    const float way = Distance(start, Flow().TargetMoveParent->WorldPosition());
    EXPECT_NEAR(game.TimeUntil([] { return Flow().isWin; }), way / test.speed + test.otherSeconds, kFewFrames);
    EXPECT_EQ(game.GoalLeft(), 0);
    EXPECT_FALSE(IsShown("targetNum"));
    EXPECT_EQ(game.Windows(), Names{"TipWinWindow"});
    game.WaitForWindow("WinWindow");
    EXPECT_FALSE(IsShown("TargetObj"));
  }
}

// One move picks up every item of the goal. The number shown falls by one as each lands, and only the last wins.
TEST(Goal, EachItemIsCountedAsItLands) {
  const struct {
    LevelType type;
    const char* layout;
    const char* target;
    int count;
  } kCases[] = {
      {LevelType::Buried, "A B+ICE1*I1 A+ICE1*I1 A+ICE1*I1", "A", 3},
      {LevelType::Cherry, "# J^A1 J^A1 J^A1 \n A B A A", "A", 3},
      {LevelType::Waffle, "# H H H \n A B A A", "H", 3},
      {LevelType::Element, "# S1 S1 S1 \n A B A A", "S1", 3},
      {LevelType::Strawberry, "CM:1 CM:2 CM:1 CM:2 \n CM:3 CM:4 CM:3 CM:4 \n A B A A", "CM", 2},
      {LevelType::Fish, "# YU1 YU1 YU1 \n A B A A", "YU1", 3},
      {LevelType::Bread, "# MB MB MB \n A B A A", "MB", 3},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.layout);
    LevelGame game(OneMoveGoal(test.type, test.layout, test.target, test.count));
    std::vector<int> shown{game.GoalLeft()};
    game.board.Swap({0, 0}, {0, 1});
    game.WaitUntil("the win", [&] {
      if (game.GoalLeft() != shown.back()) shown.push_back(game.GoalLeft());
      return Flow().isWin;
    });
    std::vector<int> countdown;
    for (int left = test.count; left >= 0; --left) countdown.push_back(left);
    EXPECT_EQ(shown, countdown);
  }
}

TEST(Goal, JamCountsTheCellsThatAreStillBare) {
  LevelGame game({.layout = "A+D B+D A A # C+D D+D C C", .type = LevelType::Jam});
  EXPECT_EQ(Flow().iTargetMaxCount, 8);
  EXPECT_EQ(game.GoalLeft(), 4);
  game.Play({0, 0}, {0, 1});
  EXPECT_EQ(Scenes::Find("targetNum")->Get<Text>()->GetText(), "2");
  EXPECT_FALSE(Flow().isWin);
  game.Play({0, 5}, {0, 6});
  game.WaitForWindow("WinWindow");
}

// Items of other kinds still go, uncounted: the berry that the match knocks out leaves its block.
TEST(Goal, CountsOnlyItsOwnItems) {
  LevelGame game({.layout = "# YU1 MB S1 CM:1 CM:2\nA B+ICE1*I1 A A CM:3 CM:4", .target = "S1", .targetCount = 3});
  game.Play({0, 0}, {0, 1});
  game.Wait(3);
  EXPECT_EQ(game.GoalLeft(), 2);
  EXPECT_EQ(Scenes::Find("Berries")->ChildCount(), 7);
}

// Each waffle that is taken brings the next. On a board of one row, every piece comes to rest in the collect zone.
TEST(Goal, EachWaffleTakenBringsTheNext) {
  LevelGame game({.layout = "A! H! A! A! B! C! B! C! B!",
                  .refill = true,
                  .type = LevelType::Waffle,
                  .target = "H",
                  .targetCount = 3,
                  .collectRows = 1,
                  .spawn = {"A", "B", "C"}});
  game.Play({0, 0}, {0, 1});
  for (int left = 2; left > 0; --left) {
    game.WaitUntil("the landing", [&] { return game.GoalLeft() == left; });
    const std::vector<ValidSwap> swaps = ListValidSwaps();
    ASSERT_FALSE(swaps.empty());
    game.Play(swaps[0].from, swaps[0].to);
  }
  game.WaitForWindow("TipWinWindow");
}

// A waffle is taken only in the rows of the collect zone: one that comes to rest on them stays.
TEST(Goal, AWaffleIsTakenOnlyInTheCollectZone) {
  LevelGame game({.layout = "# # H # #\nA B A A #\nC D E C D",
                  .type = LevelType::Waffle,
                  .target = "H",
                  .targetCount = 1,
                  .collectRows = 1});
  game.Play({1, 0}, {1, 1});
  game.Wait(3);
  EXPECT_EQ(game.Pieces(), Rows("# # _ # # \n B _ H _ # \n C D E C D"));
  EXPECT_EQ(game.GoalLeft(), 1);
}

TEST(Goal, ExtraItemsFlyAndWinOnceButNoExtraBreadIsBaked) {
  for (const auto& [type, key, flying] : {std::tuple{LevelType::Element, "S1", 3}, {LevelType::Bread, "MB", 1}}) {
    LevelGame game(
        {.layout = fmt::format("# {0} {0} {0}\nA B A A", key), .type = type, .target = key, .targetCount = 1});
    game.board.Swap({0, 0}, {0, 1});
    game.Wait(0.7f);
    EXPECT_EQ(Flow().iTargetMoveNum, flying);
    game.WaitUntil("every landing", [] { return Flow().iTargetMoveNum == 0; });
    EXPECT_EQ(game.Windows(), Names{"TipWinWindow"});
  }
}

TEST(Goal, AsksForANewWaffleWhenTheLastHasGone) {
  LevelGame game(
      {.layout = "# # H #\nA B A A", .type = LevelType::Waffle, .target = "H", .targetCount = 2, .collectRows = 1});
  EXPECT_EQ(Board().iCreateTarget4Num, 0);
  game.board.Swap({0, 0}, {0, 1});
  game.WaitUntil("the landing", [&] { return game.GoalLeft() == 1; });
  EXPECT_EQ(Board().iCreateTarget4Num, 1);
}

}  // namespace
}  // namespace qm
