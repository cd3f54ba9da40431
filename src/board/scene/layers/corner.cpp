/*
 * Works out which frame pieces a playable cell needs from the eight cells around it, and sets a
 * piece in place. OutlineOf writes the neighbourhood as text and matches it against a rule table;
 * InitCorner turns a resulting kind into a sprite and a position. One cell can match several
 * rules, so the caller makes a Corner for each kind returned.
 */
#include "board/scene/layers/corner.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/core/res_manage.h"

namespace qm {

namespace {

using enum CornerType;
using enum CornerDirectionType;
using enum CornerABType;

// A piece of the frame, and the cells around its own that call for it: rows from the top, 'o' open, '#' playable.
struct OutlineRule {
  std::string_view around;
  CornerKind kind;
};

// A half edge is called for only where the edge runs straight on into the next cell. Where it
// turns, an OutSide piece of this cell or an Interior piece of the diagonal cell fills that half.
constexpr OutlineRule kOutlineRules[] = {
    {"oo./o../...", {OutSide, Left}},    //
    {".oo/..o/...", {OutSide, Top}},     //
    {".../o../oo.", {OutSide, Bot}},     //
    {".../..o/.oo", {OutSide, Right}},   //
    {".oo/..#/...", {Line, Top, B}},     //
    {"oo./#../...", {Line, Top, A}},     //
    {".../..#/.oo", {Line, Bot, B}},     //
    {".../#../oo.", {Line, Bot, A}},     //
    {"o#./o../...", {Line, Left, B}},    //
    {".../o../o#.", {Line, Left, A}},    //
    {".#o/..o/...", {Line, Right, B}},   //
    {".../..o/.#o", {Line, Right, A}},   //
    {".../..o/..#", {Interior, Top}},    //
    {".../o../#..", {Interior, Left}},   //
    {"..#/..o/...", {Interior, Right}},  //
    {"#../o../...", {Interior, Bot}},    //
};

// From the cell's centre, in half cells.
Vec2 OffsetOf(CornerKind kind) {
  // These tables are indexed by CornerDirectionType and must keep its order. Left means the top
  // left outer corner, but the bottom left inner one.
  static constexpr Vec2 kOuterCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  static constexpr Vec2 kInnerCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr Vec2 kEdges[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  const int direction = static_cast<int>(kind.direction);
  if (kind.type == OutSide) return kOuterCorners[direction];
  if (kind.type == Interior) return kInnerCorners[direction];
  const Vec2 edge = kEdges[direction];
  const float along = kind.half == A ? -0.5f : 0.5f;
  // Top and bottom edges have x 0 and shift their half sideways; side edges shift it up or down.
  // Line, Top, B gives {0.5, 1}.
  return edge.x == 0 ? Vec2(along, edge.y) : Vec2(edge.x, along);
}

}  // namespace

std::vector<CornerKind> OutlineOf(Cell cell, bool (*isOpen)(int row, int col)) {
  // The highest row comes first, as in the rules. isOpen is also asked about cells beyond the
  // board's edge, so it must answer for them.
  std::string around;
  for (int row = cell.row + 1; row >= cell.row - 1; --row) {
    for (int col = cell.col - 1; col <= cell.col + 1; ++col) around += isOpen(row, col) ? 'o' : '#';
    around += '/';
  }
  const auto fits = [](char wanted, char found) { return wanted == '.' || wanted == found; };

  std::vector<CornerKind> kinds;
  for (const OutlineRule& rule : kOutlineRules) {
    // The closing slash of around lies past the rule's end and is not compared. A top left cell
    // with playable cells to its right and below reads ooo/o##/o##/ and gets OutSide Left, Line
    // Top B and Line Left A.
    if (std::equal(rule.around.begin(), rule.around.end(), around.begin(), fits)) kinds.push_back(rule.kind);
  }
  return kinds;
}

void Corner::InitCorner(int row, int col, CornerKind kind) {
  const ResManage& res = *ResManage::Instance();
  const auto& sprites = kind.type == Interior ? res.InteriorCorner
                        : kind.type == Line   ? res.LineCorner
                                              : res.OutSidelCorner;
  Object().Get<SpriteRenderer>()->SetSprite(sprites.at(static_cast<int>(kind.direction)));
  Object().SetLocalPosition(GameManage::GetPositionByRowCol(row, col) + OffsetOf(kind) * res.CornerSzie);
}

}  // namespace qm
