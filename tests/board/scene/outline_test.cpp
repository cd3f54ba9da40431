// The frame around the board's shape, as it is drawn: which picture lies at which point.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "board/scene/layers/floor.h"
#include "engine/draw/sprite_renderer.h"
#include "support/board_game.h"

namespace qm {
namespace {

// The frame on a grid of quarter cells around the board, rows from the top, with the rail of each picture as a glyph:
// outer corners ┌ ┐ ┘ └, inner corners ╭ ╮ ╯ ╰, and the half edges on each side ▔ ▁ ▏ ▕.
std::string Frame() {
  static const std::map<std::string, std::string> kGlyphs = {
      {"OutSidelCorner_0", "┌"}, {"OutSidelCorner_1", "┐"}, {"OutSidelCorner_2", "┘"}, {"OutSidelCorner_3", "└"},
      {"InteriorCorner_0", "╯"}, {"InteriorCorner_1", "╰"}, {"InteriorCorner_2", "╭"}, {"InteriorCorner_3", "╮"},
      {"LineCorner_0", "▏"},     {"LineCorner_1", "▔"},     {"LineCorner_2", "▕"},     {"LineCorner_3", "▁"}};
  const int height = Board().Height() - 1;  // without the row of holes that keeps anything from falling in
  const int width = Board().Width();
  TextGrid grid(4 * height + 1, std::vector<std::string>(4 * width + 1, "."));

  std::string offGrid;
  // Measured on the board as drawn, from the centre of its bottom left cell.
  const Affine board = Board().FloorObjParent->LocalToWorld();
  const Vec2 origin = board * GameManage::GetPositionByRowCol(0, 0);
  const float quarter = (board * GameManage::GetPositionByRowCol(0, 1) - origin).x / 4;
  for (const Ref<SceneObject>& piece : Board().CornerObjParent->Children()) {
    const std::string path = piece->Get<SpriteRenderer>()->GetSprite()->path;
    const Vec2 at = (piece->WorldPosition() - origin) / quarter;
    const int x = static_cast<int>(std::lround(at.x)) + 2;
    const int y = 4 * height - 2 - static_cast<int>(std::lround(at.y));
    const bool onGrid = std::abs(at.x - std::round(at.x)) < 1e-3f && std::abs(at.y - std::round(at.y)) < 1e-3f;
    if (!onGrid || y < 0 || y >= std::ssize(grid) || x < 0 || x >= std::ssize(grid[0])) {
      offGrid += "\n" + path + " is off the grid";
      continue;
    }
    std::string& glyph = grid[y][x];
    glyph = glyph == "." ? kGlyphs.at(path.substr(path.rfind('/') + 1)) : "*";  // two on one point
  }
  std::string text;
  for (const auto& row : grid) text += "\n" + fmt::format("{}", fmt::join(row, ""));
  return text + offGrid;
}

TEST(Outline, DrawsEachCornerAndHalfEdgeWhereTheShapeTurnsOrRuns) {
  // A lone cell, and the four ways of leaving one cell out of a square, which between them call on every rule.
  const std::pair<const char*, const char*> cases[] = {
      {"A", R"(┌...┐
               .....
               .....
               .....
               └...┘)"},
      {"A #\nB C", R"(┌...┐....
                      .........
                      .........
                      ▏........
                      ....╰...┐
                      ▏........
                      .........
                      .........
                      └..▁.▁..┘)"},
      {"# A\nB C", R"(....┌...┐
                      .........
                      .........
                      ........▕
                      ┌...╯....
                      ........▕
                      .........
                      .........
                      └..▁.▁..┘)"},
      {"A B\nC #", R"(┌..▔.▔..┐
                      .........
                      .........
                      ▏........
                      ....╭...┘
                      ▏........
                      .........
                      .........
                      └...┘....)"},
      {"A B\n# C", R"(┌..▔.▔..┐
                      .........
                      .........
                      ........▕
                      └...╮....
                      ........▕
                      .........
                      .........
                      ....└...┘)"},
  };
  for (const auto& [layout, frame] : cases) {
    BoardGame game({.layout = layout});
    std::string wanted;
    for (const auto& row : SplitGrid(frame)) wanted += "\n" + row.at(0);
    EXPECT_EQ(Frame(), wanted) << layout;
  }
}

}  // namespace
}  // namespace qm
