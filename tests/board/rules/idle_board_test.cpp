// Hints and shuffles.
#include <gtest/gtest.h>

#include "board/rules/move_search.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/ui/game_top_tip.h"
#include "support/board_game.h"

namespace qm {
namespace {

// Each row holds a colour once. In a column its two pieces lie two apart, with no third beside the
// cell between them, so no swap can line up three.
const char* const kDeadBoard = "A B C D \n C D A B \n A B C D \n C D A B";

bool IsShuffling() { return CandyGameManage::InstanceManage()->IsShuffling(); }

TEST(Hint, PrefersAColourBallToAPairAndThatToAMatch) {
  // The first three layouts drop the best remaining choice in turn: ball, pair, then plain match.
  // In the last, A moves from column 2 to column 1 and completes a square; the netted A cannot
  // move but still counts towards it.
  const std::tuple<const char*, Cell, Cell> kCases[] = {
      {"A B A A J C:H D:V J E G", {0, 9}, {0, 8}},
      {"A B A A J C:H D:V", {0, 5}, {0, 6}},
      {"A B A A", {0, 0}, {0, 1}},
      {"A A^B J \n A B A", {0, 2}, {0, 1}},
  };
  BoardGame game;
  for (const auto& [layout, mover, target] : kCases) {
    game.Start({.layout = layout});
    const std::optional<Hint> hint = FindHint();
    // This has to be an ASSERT, because the next lines dereference the optional.
    ASSERT_TRUE(hint) << layout;
    EXPECT_EQ(hint->mover->GetCell(), mover) << layout;
    EXPECT_EQ(hint->target->GetCell(), target) << layout;
  }
}

TEST(Hint, ComesFiveSecondsAfterTheLastRemoval) {
  BoardGame game({.layout = "A B A A J C D C C"});
  const auto nudge = [] { return Board().GetCandy(0, 5)->candySprite->Object().LocalPosition().x; };
  game.Play({0, 0}, {0, 1});
  // The first match leaves C D C C, so the hint pushes the C in column 5 to the right. It must
  // stay still for 240 frames, four seconds, and then move within 1.2 more.
  for (int frame = 0; frame < 4 * 60; ++frame, game.Step()) ASSERT_EQ(nudge(), 0);
  game.WaitUntil(
      "the hint", [&] { return nudge() > 0.1f; }, 1.2f);
}

TEST(Shuffle, GivesADeadBoardAMoveAndNoMatch) {
  BoardGame game;
  game.Enter({.layout = std::string(kDeadBoard) + "\n Z1 A^B S1 J"});
  game.WaitUntil("the shuffle", IsShuffling, 10);
  ASSERT_TRUE(game.board.WaitUntilIdle());

  EXPECT_FALSE(ListValidSwaps().empty());
  EXPECT_EQ(Board().Pieces().size(), 20u);
  // Row 0 comes last in the text. Its fixed and covered pieces must keep their places through the
  // shuffle; the net on A belongs to the tops and does not show here.
  EXPECT_TRUE(game.Pieces().ends_with(Rows("Z1 A S1 J"))) << game.Pieces();
  EXPECT_EQ(game.Moves(), 20);
  EXPECT_EQ(game.Score(), 0);
}

TEST(Shuffle, ChangesColoursWhenNoDealOfThoseAtHandHasAMove) {
  BoardGame game;
  // No colour occurs three times here, so dealing the same pieces again can never give a match. Y1
  // is among the spawn keys, yet all eight pieces must still be able to match afterwards, and the
  // line D:H must survive.
  game.Enter({.layout = "A B C D:H \n E F A B", .spawn = {"Y1", "A", "B", "C"}});
  ASSERT_TRUE(game.board.WaitUntilIdle());

  EXPECT_FALSE(ListValidSwaps().empty());
  EXPECT_EQ(std::ranges::count_if(Board().Pieces(), &Candy::CanMatch3), 8) << game.Pieces();
  EXPECT_NE(game.Pieces().find("D:H"), std::string::npos) << game.Pieces();
  EXPECT_EQ(game.Score(), 0);
}

TEST(Shuffle, IsTriedOnceOnAHopelessEightAndNeverOnSevenAndThePlayerIsTold) {
  // The second layout has eight coloured pieces, but the cherries part them into runs of two,
  // where three in a row cannot fit.
  for (const auto& [layout, shuffles] : {std::pair{"A B C D E F A", false}, {"A B J C D J E F J A B", true}}) {
    BoardGame game;
    game.Enter({.layout = layout});
    EXPECT_EQ(game.board.WaitOutShuffles(), !shuffles) << layout;
    bool told = false;
    for (int frame = 0; frame < 15 * 60; ++frame, game.Step()) {
      ASSERT_FALSE(IsShuffling()) << layout;
      // The tip flies for only part of the fifteen seconds, so one sighting in any frame is
      // remembered.
      told |= Scenes::FindComponent<GameTopTip>()->IsFlying();
    }
    EXPECT_TRUE(told) << layout;
    if (!shuffles) continue;

    Board().GetCandy(0, 2)->RemoveNow(0);
    game.WaitUntil("another try, now that the board has changed", IsShuffling, 3);
  }
}

}  // namespace
}  // namespace qm
