// A piece's life in and out of its pool, and the frame around the cells.
#include <gtest/gtest.h>

#include "board/rules/candy_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/layers/corner.h"
#include "board/scene/piece/candy_obj.h"
#include "data/records/record_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "support/board_game.h"

namespace qm {
namespace {

// Removes the piece and takes pieces from the pool until that very object stands in its cell again, as another key.
void Reuse(Candy& piece, GameObjKey key) {
  // Read before the removal, since the piece must come back to the cell it has now.
  const Cell cell = piece.GetCell();
  piece.isRemoveScale = false;
  piece.RemoveNow(piece.candyType);
  // Compares addresses, because key and cell are the same for each object taken. The loop ends
  // only if RemoveNow has returned the piece to the pool.
  while (&CandyManage::Instance()->CandyInstantiate(cell.row, cell.col, key, true, true) != &piece) {
  }
}

TEST(ReusedPiece, FeelsNothingThatWasAimedAtItsLastLife) {
  BoardGame game({.layout = "A B C D\nC D C C"});
  Candy& source = *Board().GetCandy(1, 0);
  Candy& piece = *Board().GetCandy(1, 3);
  EffectManage& effects = *EffectManage::Instance();
  effects.PlaySkillCEff(source, piece, 0, 0.4f);  // in flight
  game.Step(3);
  effects.PlaySkillMQEff(source, piece, 0.2f, 0.1f);  // not yet launched
  piece.ChangeToSkilAnim();
  piece.ShowTip();
  piece.SetState(CandyState::WaitRemove);
  piece.WaitRemove(true, 0, 0.3f, false);

  Reuse(piece, GameObjKey::G);
  // Each frame is checked because a late effect could show for a moment and be gone by the end.
  for (int frame = 0; frame < 50; ++frame) {
    game.Step();
    // Fails if the delayed removal from the old life takes the new piece out of its cell.
    ASSERT_EQ(Board().GetCandy(1, 3), &piece);
    ASSERT_TRUE(piece.GetIsNone());
    ASSERT_FALSE(piece.onShaking);
    ASSERT_EQ(piece.fxParent->ChildCount(), 0);
    ASSERT_EQ(piece.Object().Scale(), Vec2(1));
    ASSERT_FALSE(piece.Child("Tip")->ActiveSelf());
  }
}

TEST(Piece, TwoHitsOnTheirWayRemoveItOnce) {
  BoardGame game({.layout = "A B C D+ICE2\nC D C C"});
  Candy& piece = *Board().GetCandy(1, 3);
  // The ice serves as the counter: two removals would use up ICE2, so the ICE1 left at the end
  // shows that only one took place. The wait of 0.5 outlasts both delays.
  for (const float delay : {0.1f, 0.15f}) {
    piece.SetState(CandyState::WaitRemove);
    piece.WaitRemove(true, 0, delay, false);
  }
  game.Wait(0.5f);
  EXPECT_EQ(game.Downs(), Rows("_ _ _ ICE1\n_ _ _ _"));
}

TEST(Piece, ColoursCountTowardThePetsTasks) {
  BoardGame game({.layout = "D A D D\nA D A A"});
  // One swap completes both rows, D D D D above and A A A A below, so two colours count four each.
  game.Play({0, 1}, {1, 1});
  const CandyGameManage& board = *CandyGameManage::InstanceManage();
  EXPECT_EQ(board.removeRedCandyNumPetTask, 4);
  EXPECT_EQ(board.removeGreenCandyNumPetTask, 4);
  EXPECT_EQ(board.removeBlueCandyNumPetTask, 0);
  EXPECT_EQ(board.removeRedCandyNum, 0) << "no seasonal task is in progress";
}

TEST(Piece, OnlyTheColourOfTheSeasonalTaskInProgressCountsTowardIt) {
  BoardGame game;
  // Saved before Start, so that the board begins with this task in progress.
  RecordManager::SaveRecord("Christmas", "nowTaskIndex", 2);
  game.Start({.layout = "B A B B\nA B A A"});
  game.Play({0, 1}, {1, 1});
  EXPECT_EQ(CandyGameManage::InstanceManage()->removeYellowCandyNum, 4);
  EXPECT_EQ(CandyGameManage::InstanceManage()->removeRedCandyNum, 0);
}

TEST(Outline, FollowsTheShapeOfTheBoard) {
  struct Case {
    const char* shape;
    // True for cells off the board, including indices outside the 9 by 9 range such as -1 and 9,
    // since border cells have neighbours there.
    bool (*isOpen)(int row, int col);
    // Indexed by the numeric value of the corner type, so this order has to match that enum.
    std::array<int, 3> counts;  // inner corners, half edges, outer corners
  };
  // The counts can be checked in half sides, of which a corner of either type takes two. The
  // square has 36 sides, so 72 halves; four corners take 8 and leave 64. The L has 8 sides, so 16
  // halves; its six corners take 12 and leave 4.
  const Case cases[] = {
      {"one cell", [](int row, int col) { return row != 0 || col != 0; }, {0, 0, 4}},
      {"a square", [](int row, int col) { return row < 0 || row > 8 || col < 0 || col > 8; }, {0, 64, 4}},
      {"with a hole",
       [](int row, int col) { return row < 0 || row > 8 || col < 0 || col > 8 || (row == 4 && col == 4); },
       {4, 64, 4}},
      {"an L", [](int row, int col) { return row < 0 || col < 0 || row + col > 1; }, {1, 4, 5}},
      {"two cells corner to corner", [](int row, int col) { return row != col || row < 0 || row > 1; }, {2, 0, 6}},
  };
  for (const Case& test : cases) {
    std::array<int, 3> counts{};
    for (const Cell cell : CellRange(9, 9)) {
      if (test.isOpen(cell.row, cell.col)) continue;
      for (const CornerKind kind : OutlineOf(cell, test.isOpen)) ++counts[static_cast<int>(kind.type)];
    }
    EXPECT_EQ(counts, test.counts) << test.shape;
  }
}

}  // namespace
}  // namespace qm
