// What the layers over and under the pieces show, and where: blockers and what gets through them, the buried penguins
// and the row that collects waffles.
#include <gtest/gtest.h>

#include "board/scene/layers/collect.h"
#include "board/scene/layers/floor.h"
#include "board/scene/piece/candy_obj.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/board_game.h"

namespace qm {
namespace {

// Where an object stands, in cells from the centre of the cell, with y upwards.
Vec2 CellsFrom(Cell cell, Vec2 world) {
  const Vec2 centre = Board().GetFloor(cell.row, cell.col)->Object().WorldPosition();
  const float cellSize = Board().GetFloor(cell.row, cell.col + 1)->Object().WorldPosition().x - centre.x;
  return (world - centre) / cellSize;
}

TEST(Blockers, IgnoreANeighbourThatASpecialRemovedButNotTheSpecialItself) {
  // The line blast runs along the bottom row: it strikes the jelly at the left directly, and takes the piece under the
  // other jelly, which is only a neighbour.
  BoardGame game({.layout = R"(B    C^A4 D   E C D
                               E^A4 D    A:H A B A)"});
  game.Play({0, 4}, {0, 5});
  EXPECT_EQ(game.Tops(), Rows("_ A4 _ _ _ _\nA3 _ _ _ _ _"));
}

TEST(Blockers, TakeOneHitFromAMatchThatTouchesThemTwice) {
  // The L takes the pieces below and to the right of the jelly.
  BoardGame game({.layout = R"(B C    A D
                               C E^A4 A B
                               A A    D A)"});
  game.Play({0, 2}, {0, 3});
  EXPECT_EQ(game.Tops(), Rows("_ _ _ _\n_ A3 _ _\n_ _ _ _"));
}

TEST(Blockers, ACherryWakesAsItsJellyThins) {
  // Asleep under two layers, wriggling under the last, and hidden under more.
  for (const auto& [jelly, before, after] : {std::tuple{"A3", "", "cherry_2"}, {"A2", "cherry_2", "cherry_1"}}) {
    BoardGame game({.layout = fmt::format("J^{} A A B A", jelly)});
    const auto rig = [] {
      const Ref<SceneObject>& anim = Drawn(*Board().GetCandy(0, 0)).Anim;
      return anim ? anim->Name() : "";
    };
    EXPECT_EQ(rig(), before) << jelly;
    game.Play({0, 3}, {0, 4});
    EXPECT_EQ(rig(), after) << jelly;
  }
}

TEST(Buried, APictureLiesOverTheMiddleOfTheCellsItIsBuriedUnder) {
  // The anchor is the top left cell; the shapes that lie flat reach further right than down. The goal panel may ask for
  // one of those brought upright: it then lies as the upright shape would, moved up and right by its turn.
  const Vec2 turn = Vec2(0.36f, 0.36f) / kCellSize;
  const struct {
    const char* shape;
    Vec2 middle;
    std::optional<Vec2> upright;
  } shapes[] = {{"I1", {0, 0}},        {"I2_1", {0, -0.5f}}, {"I2_2", {0.5f, 0}, Vec2(0, -0.5f) + turn},
                {"I4", {0.5f, -0.5f}}, {"I6_1", {0.5f, -1}}, {"I6_2", {1, -0.5f}, Vec2(0.5f, -1) + turn},
                {"I9", {1, -1}}};
  for (const auto& [shape, middle, upright] : shapes) {
    BoardGame game(
        {.layout = fmt::format("Z4*{} Z4 Z4 Z4\nZ4 Z4 Z4 Z4\nZ4 Z4 Z4 Z4", shape), .type = LevelType::Buried});
    const Collect& buried = *Board().GetCollect(2, 0);
    const auto expectAt = [](const Collect& collect, Vec2 wanted) {
      const Vec2 at = CellsFrom({collect.row, collect.col}, collect.sprite->Object().WorldPosition());
      EXPECT_NEAR(at.x, wanted.x, 1e-4);
      EXPECT_NEAR(at.y, wanted.y, 1e-4);
    };
    SCOPED_TRACE(shape);
    expectAt(buried, middle);
    if (upright) expectAt(CollectManage::Instance()->CollectInstantiate(2, 0, buried.key, false), *upright);
  }
}

TEST(Buried, ComesOutWhenIceGoesAndNotWhenItOnlyThins) {
  // The penguin lies under no ice at all, so the first ice to go anywhere frees it.
  for (const auto& [ice, left] : {std::pair{"ICE2", 1}, std::pair{"ICE1", 0}}) {
    BoardGame game({.layout = fmt::format("Z4*I1 A+{} A B A", ice), .type = LevelType::Buried});
    game.Play({0, 3}, {0, 4});
    game.Wait(3);
    EXPECT_EQ(game.GoalLeft(), left) << ice;
  }
}

TEST(CollectRow, ItsJamLiesOnTheTopRowThatCollects) {
  for (const int rows : {1, 3}) {
    BoardGame game({.layout = "A B C D\nB C D A\nC D A B\nD A B C",
                    .type = LevelType::Waffle,
                    .target = "H",
                    .collectRows = rows});
    const Vec2 at = CellsFrom({0, 0}, Scenes::Find("DownCollectObj")->WorldPosition());
    EXPECT_NEAR(at.y, rows - 1, 1e-4) << rows;
    EXPECT_NEAR(at.x, 1.5f, 1e-4) << "across the middle of the board";
  }
}

}  // namespace
}  // namespace qm
