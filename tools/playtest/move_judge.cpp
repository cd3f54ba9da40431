/*
 * Scores a swap from a grid of per-cell values that the constructor fills once from the board.
 * Blockers set the base values, penguins and waffles raise them, and closeness to wanted cells is
 * added last. Worth then collects the cells a swap would hit and sums their values, with extras
 * for skills made, waffles moved and jam spread. It also reads the live board, so a judge fits
 * only the position it was built on.
 */
#include "playtest/move_judge.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/scene/layers/collect.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/top.h"

namespace qm {
namespace {

constexpr float kPiece = 1;
constexpr float kObstacle = 3;
constexpr float kGoal = 10;
constexpr float kNearGoal = 2;  // shared out over the distance
constexpr float kPair = 10;
// Serves both as a reach along a whole row or column and as the distance when no cell is wanted,
// so it has to exceed the board's size.
constexpr int kWholeLine = 99;
constexpr std::array kSides{kUp, kDown, kLeft, kRight};
// Indexed directly by the skill's value, so the order has to follow SkillType and each skill that
// a match can make needs an entry.
constexpr std::array kMaking{0.f, 7.f, 9.f, 9.f, 14.f, 22.f};  // by SkillType

bool IsGoalPiece(const Candy& candy) {
  using enum ObjFunction;
  const ObjFunction function = candy.GetFunction();
  if (LevelManage::Instance()->iLevelType == LevelType::Element) {
    return candy.key >= GameObjKey::S1 && candy.key <= GameObjKey::S4;
  }
  return function == Cherry || function == Strawberry || function == FullFishBox || function == BreadMaker ||
         function == HoneyPot;
}

void Join(std::vector<Cell>& cells, const std::vector<Cell>& more) {
  for (const Cell cell : more) {
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
  }
}

}  // namespace

MoveJudge::MoveJudge() : spots_(Board().Height(), Board().Width()) {
  // This pass has to finish for the whole board first: it assigns hit and beside, while the next
  // one adds to them in cells other than its own.
  for (const Cell cell : spots_.Cells()) SeeBlockers(cell);
  for (const Cell cell : spots_.Cells()) {
    SeePenguin(cell);
    SeeWaffle(cell);
  }
  DrawTowardsGoal();
}

void MoveJudge::SeeBlockers(Cell cell) {
  const Candy* candy = Board().GetCandy(cell);
  if (!candy) return;
  const Top* top = Board().GetTop(cell.row, cell.col);
  const Down* down = Board().GetDown(cell.row, cell.col);
  const bool isColour = candy->candyType <= kColourBallType;
  const bool isBare = LevelManage::Instance()->iLevelType == LevelType::Jam && !down;

  Spot& spot = spots_[cell];
  spot.jam = down && down->isAffectByObj();
  spot.wantsJam = isBare && isColour && !top;
  spot.wanted = isBare || IsGoalPiece(*candy);
  // A cover on top decides before the piece under it, so a covered colour piece counts as an
  // obstacle, 3 rather than 1. What fits neither branch keeps a hit of 0.
  if (top || (!isColour && candy->RemoveBySkill())) {
    spot.hit = IsGoalPiece(*candy) ? kGoal : kObstacle;
    if (top ? top->isRemoveByGround() : candy->ByGroundRemove()) spot.beside = spot.hit;
  } else if (isColour) {
    spot.hit = kPiece;
  }
}

void MoveJudge::SeePenguin(Cell anchor) {
  const Collect* penguin = Board().GetCollect(anchor.row, anchor.col);
  if (!penguin) return;
  const CollectRow& shape = RowOf(penguin->key);
  // A num of 8 gives a short side of 2: 4 rows by 2 columns when upright, otherwise 2 by 4.
  const int shortSide = shape.num >= 9 ? 3 : shape.num >= 4 ? 2 : 1;
  const int rows = shape.upright ? shape.num / shortSide : shortSide;
  for (const Cell step : CellRange(rows, shape.num / rows)) {
    const Cell cell{anchor.row - step.row, anchor.col + step.col};
    if (!Board().GetDown(cell.row, cell.col)) continue;
    Spot& spot = spots_[cell];
    spot.wanted = true;
    // Comes on top of the blocker's value: a plain piece goes from 1 to 11. The doubling below
    // leaves a beside of 0 at 0, so a match alongside gains nothing where it had no effect.
    spot.hit += kGoal;
    spot.beside *= 2;
  }
}

void MoveJudge::SeeWaffle(Cell cell) {
  const Candy* candy = Board().GetCandy(cell);
  if (!candy || candy->key != GameObjKey::H) return;
  // Goes on past cells without a piece to the edge of the grid, since all that lies below is in
  // the waffle's way. An obstacle with 3 for both hit and beside ends with 8 for both.
  for (Cell below = cell + kDown; spots_.Contains(below); below = below + kDown) {
    if (!Board().GetCandy(below)) continue;
    Spot& spot = spots_[below];
    spot.wanted = true;
    spot.hit += kGoal / 2;
    if (spot.beside > 0) spot.beside = spot.hit;
  }
}

// With nothing better to do, a player stirs the board near what is still wanted.
void MoveJudge::DrawTowardsGoal() {
  for (const Cell cell : spots_.Cells()) {
    int distance = kWholeLine;
    for (const Cell other : spots_.Cells()) {
      if (!spots_[other].wanted) continue;
      distance = std::min(distance, std::abs(other.row - cell.row) + std::abs(other.col - cell.col));
    }
    // A wanted cell gains 2, one three steps away 0.5. With nothing wanted the distance stays 99
    // and each cell with a hit gains the same 0.02, which favours none.
    if (spots_[cell].hit > 0) spots_[cell].hit += kNearGoal / static_cast<float>(1 + distance);
  }
}

float MoveJudge::Worth(const ValidSwap& swap) const {
  return swap.type == ExchangeType::None ? MatchWorth(swap) : kPair + PairWorth(swap);
}

float MoveJudge::MatchWorth(const ValidSwap& swap) const {
  float worth = WaffleWorth(swap.from, swap.to) + WaffleWorth(swap.to, swap.from);
  std::vector<Cell> hit = swap.cells;
  for (const Match& match : swap.matches) {
    worth += kMaking[static_cast<int>(match.skill)];
    for (const Candy* piece : match.pieces) {
      // The pieces still stand where they were before the swap, so a blast from either swapped
      // piece is centred on the other's cell, where it will be when it goes off.
      const Cell cell = piece->GetCell();
      Join(hit, Blast(piece->nowSkillType, cell == swap.from ? swap.to : cell == swap.to ? swap.from : cell));
    }
  }

  std::vector<Cell> touched = hit;
  for (const Cell cell : swap.cells) {
    for (const Cell side : kSides) {
      if (spots_.Contains(cell + side)) Join(touched, {cell + side});
    }
  }
  // Join appends only new cells, so those past hit.size() are the neighbours that are not hit
  // themselves. Each counts once, and no cell earns both hit and beside.
  for (size_t index = hit.size(); index < touched.size(); ++index) worth += spots_[touched[index]].beside;
  return worth + HitWorth(hit, std::ranges::any_of(swap.cells, [this](Cell cell) { return spots_[cell].jam; }));
}

float MoveJudge::PairWorth(const ValidSwap& swap) const {
  const Candy& dragged = *Board().GetCandy(swap.from);
  const Candy& partner = *Board().GetCandy(swap.to);
  std::vector<Cell> hit;
  if (swap.type == ExchangeType::EX_C_C) {
    hit = Around(swap.to, kWholeLine, kWholeLine);
  } else if (swap.type == ExchangeType::EX_C) {
    const Candy& chosen = dragged.CanMatch3() ? dragged : partner;
    // Each piece of the chosen key goes off with the chosen piece's skill. Join keeps overlapping
    // blasts from counting a cell twice.
    for (const Candy* piece : Board().Pieces()) {
      if (piece->key == chosen.key) Join(hit, Blast(chosen.nowSkillType, piece->GetCell()));
    }
  } else {
    for (const SkillType special : {SkillType::SkillH, SkillType::SkillV}) Join(hit, Blast(special, swap.to));
    // Adds the square of up to 5 by 5 cells around the target to its row and column.
    if (swap.type != ExchangeType::EX_H_V) Join(hit, Around(swap.to, 2, 2));
  }
  return HitWorth(hit, spots_[swap.from].jam || spots_[swap.to].jam);
}

float MoveJudge::WaffleWorth(Cell from, Cell to) const {
  // Signed, so a move that takes the waffle one row back costs 10, and a sideways one is worth 0.
  return Board().GetCandy(from)->key == GameObjKey::H ? kGoal * static_cast<float>(from.row - to.row) : 0;
}

float MoveJudge::HitWorth(const std::vector<Cell>& cells, bool spreadsJam) const {
  float worth = 0;
  // On a jam level, a bare plain piece has 1 for itself and 2 for being wanted; a move that
  // spreads jam makes that 13.
  for (const Cell cell : cells) worth += spots_[cell].hit + (spreadsJam && spots_[cell].wantsJam ? kGoal : 0);
  return worth;
}

std::vector<Cell> MoveJudge::Around(Cell centre, int rows, int columns) const {
  std::vector<Cell> cells;
  for (const Cell cell : spots_.Cells()) {
    if (std::abs(cell.row - centre.row) <= rows && std::abs(cell.col - centre.col) <= columns) cells.push_back(cell);
  }
  return cells;
}

std::vector<Cell> MoveJudge::Blast(SkillType special, Cell centre) const {
  if (special == SkillType::None) return {centre};
  if (special == SkillType::SkillH) return Around(centre, 0, kWholeLine);
  if (special == SkillType::SkillV) return Around(centre, kWholeLine, 0);
  // Any other special counts as a blast of 3 by 3, cut off at the board's edge.
  return Around(centre, 1, 1);
}

}  // namespace qm
