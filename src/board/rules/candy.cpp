/*
 * Keeps a piece's own state and answers the questions that matching, falling and blasting ask of
 * it. A piece and the board point at each other: row and col must agree with the board's grid, and
 * the methods that move a piece update both. Init clears a piece and places it, SetState guards
 * the course of its removal, and the run and neighbour methods read the grid around it. Covers are
 * looked up by cell, so those answers also depend on row and col being current.
 */
#include "board/rules/candy.h"

#include <algorithm>

#include "board/rules/game_manage.h"
#include "board/scene/layers/top.h"
#include "engine/draw/sprite_renderer.h"

namespace qm {
namespace {

constexpr int kRaisedOrder = 20;

}  // namespace

// Reset comes first, so that nothing of an earlier use shows in the new piece. With isSetCandy
// false the piece gets its row and col, but this method doesn't enter it in the grid.
void Candy::Init(GameObjKey newKey, int newRow, int newCol, bool isSetCandy, int index) {
  Reset();
  key = newKey;
  row = newRow;
  col = newCol;
  iIndex = index;
  if (isSetCandy) Board().SetCandy(row, col, this);
  InitRes(isSetCandy, index);
}

void Candy::Reset() {
  // Only the CandyStatus part is set back to its defaults. Members that Candy declares itself keep
  // their values unless they are reset below.
  static_cast<CandyStatus&>(*this) = {};
  Object().SetScale(1);
  for (SpriteRenderer* sprite : {&*candySprite, &*candySkillSprite, &*candyShadowSprite}) {
    sprite->SetEnabled(true);
    sprite->SetSprite(nullptr);
    SceneObject& object = sprite->Object();
    object.SetActive(true);
    object.SetScale(1);
    object.SetRotation(0);
    object.SetLocalPosition({});
  }
  candySkillSprite->SetAlpha(1);
  SetRaised(false);
  fxParent->DestroyChildren();
}

// These are copies of the table row, so they go stale if key changes and this isn't called again.
void Candy::ReadElement() {
  const ObjRow& element = RowOf(key);
  candyType = element.id;
  iFuction = element.function;
  isCanDrop = element.canDrop;
  isCanChange = element.canChange;
}

// Empties the old cell before taking the new one. Two pieces can't trade places with two such
// calls: after A has moved from column 0 to column 1, B's call would clear column 1 and so remove
// A from the grid.
void Candy::SetRowAndCol(Cell cell) {
  Board().SetCandy(row, col, nullptr);
  ChangeRowAndCol(cell);
}

// Leaves the old cell as it was, so the caller must fill or clear it.
void Candy::ChangeRowAndCol(Cell cell) {
  row = cell.row;
  col = cell.col;
  Board().SetCandy(row, col, this);
}

void Candy::SetState(CandyState newState, bool execute) {
  if (state == CandyState::RemoveEnd) return;
  // The lock is set even if the next line turns the state down, as it does for a piece already in
  // SkilRemove.
  if (newState == CandyState::ShakeRemove) isLockShake = true;
  // Up to Remove a state may change freely, even back to None. From ShakeRemove on it only moves
  // forward: a shaking bomb told to go to None stays as it is, unless execute is set. Not even
  // execute revives a piece in RemoveEnd.
  if (newState > state || state < CandyState::ShakeRemove || execute) state = newState;
}

void Candy::RemoveNow(int byCandyType, bool spreadsJam) {
  // Marks the piece before its removal is started. A shaking bomb keeps ShakeRemove here, because
  // WaitRemove is an earlier state.
  SetState(CandyState::WaitRemove);
  WaitRemove(false, byCandyType, 0.01f, spreadsJam);
}

void Candy::SetRaised(bool raised) {
  // The skill sprite goes one above the piece's own, so a raised piece draws at 20 and 21. Raising
  // also lifts the mask from both.
  const int order = raised ? kRaisedOrder : kOrder;
  candySprite->SetOrder(order);
  candySkillSprite->SetOrder(order + 1);
  candySprite->SetMasked(!raised);
  candySkillSprite->SetMasked(!raised);
}

bool Candy::CheckShakeRemove() const {
  using enum CandyState;
  return moveState == CandyMoveState::None && (state == None || state == ShakeRemove || state == SkilRemove);
}

bool Candy::IsCovered() const { return Board().GetTop(row, col) != nullptr; }

bool Candy::IsCanMove() const {
  // A piece in Remove normally stays put. The exception is one picked by a colour ball and still
  // at rest, which may fall while it waits for the beam.
  const bool awaitsBeam = moveState == CandyMoveState::None && state == CandyState::Remove && removeByC;
  return (CheckShakeRemove() || awaitsBeam) && IsCanDrop();
}

bool Candy::IsCanProp() const { return GetIsNone() && key != GameObjKey::H; }

// Both must agree: the piece has to be of a kind that matches, and whatever covers its cell has to
// let it.
bool Candy::isCanMatchRemove() const { return CanMatch3() && TopManage::Instance()->CheckObjMatch(row, col); }

// A waffle is proof against specials, but its cover is not.
bool Candy::RemoveBySkill() const { return RowOf(key).removeBySkill || (key == GameObjKey::H && IsCovered()); }

Candy* Candy::GetNeighbour(Cell step, bool equalType, bool isNone) const {
  Candy* other = Board().GetCandy(GetCell() + step);
  const bool fits = other && (!equalType || other->candyType == candyType) && (!isNone || other->GetIsNone());
  return fits ? other : nullptr;
}

// Counts the matching pieces beyond this one, which isn't included. In a row of four alike, the
// second from the left has 1 to the left and 2 to the right. If this piece can't match itself, the
// answer is 0 whatever stands beside it.
int Candy::RunLength(Cell step) const {
  int length = 0;
  for (const Candy* next = GetTwin(step); next && next->isCanMatchRemove(); next = next->GetTwin(step)) ++length;
  return length > 0 && isCanMatchRemove() ? length : 0;
}

CandyList Candy::GetRun(Cell step, bool isAll) const {
  const GameManage& board = Board();
  const size_t length = RunLength(step);
  CandyList run;
  // With isAll the walk ignores matching and goes on to the edge: from column 2 of a board 9 wide,
  // kRight gives the six cells 3 to 8. Such a list can hold null for cells without a piece.
  for (Cell cell = GetCell() + step; isAll ? !board.OutOfBounds(cell.row, cell.col) : run.size() < length;
       cell = cell + step) {
    run.push_back(board.GetCandy(cell));
  }
  return run;
}

// Two runs that lead away from it, as one line.
CandyList Candy::ListPlus(CandyList before, const CandyList& after) {
  // Runs are listed from the nearest piece outward, so the first is turned round. With this piece
  // in column 3, a left run of 2, 1 and a right run of 4, 5 become 1, 2, 3, 4, 5.
  std::ranges::reverse(before);
  before.push_back(this);
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

CandyList Candy::GetAround(Cell extra, bool equalType, int radius) const {
  // extra is a step from this piece to a second one, and the block is stretched to surround both.
  // A step of kRight with radius 1 spans rows -1 to 1 and columns -1 to 2, which is 3 by 4 cells.
  const Cell bottomLeft{std::min(extra.row, 0) - radius, std::min(extra.col, 0) - radius};
  const Cell topRight{std::max(extra.row, 0) + radius, std::max(extra.col, 0) + radius};
  CandyList pieces = Board().GetBlock(GetCell() + bottomLeft, GetCell() + topRight);
  if (equalType) std::erase_if(pieces, [this](const Candy* other) { return other->candyType != candyType; });
  return pieces;
}

bool Candy::IsInLineOfThree() const {
  // Two others in opposite directions are enough, as this piece is the third. Rows and columns are
  // tested apart, so one match to the left and one above don't make a line.
  return RunLength(kLeft) + RunLength(kRight) >= 2 || RunLength(kUp) + RunLength(kDown) >= 2;
}

}  // namespace qm
