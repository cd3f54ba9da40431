/*
 * Deals the pieces, chooses what each new one will be, and answers the geometric questions behind
 * a swap. InitCandy fills the board in passes, first what the level prescribes and then chance,
 * and Reroll removes the matches that chance has made. Later pieces get their key from
 * GetRandomCandy(Cell), which tries the level's preset, then a fish box, then a weighted draw that
 * avoids MatchingKeys. The grid itself belongs to the board manager; what is kept here is the
 * number of cells and whether the last fish box was empty.
 */
#include "board/rules/candy_manage.h"

#include <algorithm>
#include <cmath>

#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/rules/remove_manage.h"
#include "board/scene/layers/floor.h"
#include "data/data_manage.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "framework/core/game_object_manager.h"

namespace qm {
namespace {

constexpr float kDragThreshold = 40;  // pixels

using MaybeKey = std::optional<GameObjKey>;

// The key that the pieces at all those steps from the cell have in common.
MaybeKey SharedKey(Cell cell, std::initializer_list<Cell> steps) {
  // Empty until the first piece has been read. A and A give A; A and B, or a step with no piece,
  // give nothing.
  MaybeKey shared;
  for (const Cell step : steps) {
    const Candy* candy = Board().GetCandy(cell + step);
    if (!candy || (shared && shared != candy->key)) return std::nullopt;
    shared = candy->key;
  }
  return shared;
}

// The key that would complete each line of three and each square that a cell is part of.
MaybeKey GetLeft(Cell cell) { return SharedKey(cell, {kLeft, kLeft * 2}); }
MaybeKey GetRight(Cell cell) { return SharedKey(cell, {kRight, kRight * 2}); }
MaybeKey GetUp(Cell cell) { return SharedKey(cell, {kUp, kUp * 2}); }
MaybeKey GetDown(Cell cell) { return SharedKey(cell, {kDown, kDown * 2}); }
MaybeKey GetLeftRight(Cell cell) { return SharedKey(cell, {kLeft, kRight}); }
MaybeKey GetUpDown(Cell cell) { return SharedKey(cell, {kUp, kDown}); }
MaybeKey GetLeftUP(Cell cell) { return SharedKey(cell, {kLeft, kUp, kLeft + kUp}); }
MaybeKey GetRightUP(Cell cell) { return SharedKey(cell, {kRight, kUp, kRight + kUp}); }
MaybeKey GetLeftDown(Cell cell) { return SharedKey(cell, {kLeft, kDown, kLeft + kDown}); }
MaybeKey GetRightDown(Cell cell) { return SharedKey(cell, {kRight, kDown, kRight + kDown}); }

// The piece in the cell itself is not looked at, so this also serves cells still to be filled. A
// key may appear more than once: with A twice on the left and twice on the right, A is listed
// three times. Callers only test whether a key is in the list.
std::vector<GameObjKey> MatchingKeys(Cell cell) {
  std::vector<GameObjKey> keys;
  for (const auto query :
       {GetLeft, GetRight, GetUp, GetDown, GetLeftRight, GetUpDown, GetLeftUP, GetRightUP, GetLeftDown, GetRightDown}) {
    if (const MaybeKey key = query(cell)) keys.push_back(*key);
  }
  return keys;
}

// Elements never match, but even they are not dealt in columns of three.
bool NeedsReroll(const Candy& candy) {
  // An empty optional equals no key, so a cell without two equal neighbours passes.
  if (!candy.CanMatch3()) return GetUpDown(candy.GetCell()) == candy.key;
  return std::ranges::count(MatchingKeys(candy.GetCell()), candy.key) > 0;
}

bool IsColour(GameObjKey key) { return RowOf(key).id < kColourCount; }

bool Heads() { return Random::Range(0, 100) < 50; }

}  // namespace

// The piece comes from the pool and takes its identity from Init. Without setPosition it stays
// where the pool left it, and the caller has to place it.
Candy& CandyManage::CandyInstantiate(int row, int col, GameObjKey key, bool setPosition, bool isSetCandy) {
  Candy& candy = *GameObjectManager::GetPoolObject<Candy>("GameScene/GameObj/CandyObj", Board().CandyObjParent);
  if (setPosition) candy.Object().SetLocalPosition(GameManage::GetPositionByRowCol(row, col));
  candy.Init(key, row, col, isSetCandy, LevelManage::Instance()->cells[{row, col}].index);
  return candy;
}

void CandyManage::InitCandy() {
  const Grid<LevelCell>& level = LevelManage::Instance()->cells;
  iCandyNum = 0;
  noFishBox_ = false;

  std::vector<Cell> leftToChance;
  for (const Cell cell : level.Cells()) {
    if (FloorManage::isNullGrid(cell.row, cell.col)) continue;
    // Counts each cell that is part of the board, even one that gets no piece below.
    ++iCandyNum;
    const LevelCell& wanted = level[cell];
    if (wanted.obj) {
      Candy& candy = CandyInstantiate(cell.row, cell.col, *wanted.obj, true, true);
      if (wanted.skill != SkillType::None) candy.ChangeToSkill(wanted.skill, false, true);
    } else if (FloorManage::isCreateCandy(cell.row, cell.col)) {
      leftToChance.push_back(cell);
    }
  }
  // All cells are filled before any is checked, so Reroll sees complete surroundings. Any match
  // made by a change would include the changed piece, which is checked itself, so cells already
  // done stay free of matches unless the keys run out.
  for (const Cell cell : leftToChance) CandyInstantiate(cell.row, cell.col, GetRandomCandy(), true, true);
  for (const Cell cell : leftToChance) Reroll(*Board().GetCandy(cell));
}

// When every key has been tried the match is left standing, and the first removal pass takes it.
void CandyManage::Reroll(Candy& candy) const {
  std::vector<GameObjKey> rejected;
  // Ends because each round rejects a new key. Once all are rejected, the draw falls back to the
  // level's first key, which is already in the list.
  while (NeedsReroll(candy) && std::ranges::count(rejected, candy.key) == 0) {
    rejected.push_back(candy.key);
    candy.ChangeTo(GetRandomCandy(rejected));
  }
}

void CandyManage::Refresh() {
  for (Candy* candy : Board().Pieces()) candy->RefreshAnim();
}

// Draws by weight among the keys not to be avoided. The level must list at least one key, since
// the fallback takes the first.
GameObjKey CandyManage::GetRandomCandy(std::span<const GameObjKey> avoid) const {
  const std::vector<LevelObject>& weights = LevelManage::Instance()->gemSpawnChance;
  std::vector<LevelObject> candidates = weights;
  std::erase_if(candidates, [&](const LevelObject& entry) { return std::ranges::count(avoid, entry.key) > 0; });

  int total = 0;
  for (const LevelObject& candidate : candidates) total += candidate.value;
  // With weights 3 and 1 the total is 4: a draw of 0 to 2 gives the first key, and 3, less the
  // first weight, leaves 0 and gives the second.
  int drawn = Random::Range(0, total);
  for (const LevelObject& candidate : candidates) {
    if (drawn < candidate.value) return candidate.key;
    drawn -= candidate.value;
  }
  // Reached when nothing is left to choose from or the remaining weights are all 0. In the first
  // case the result is a key that was to be avoided, and callers must allow for that.
  return (candidates.empty() ? weights : candidates).front().key;
}

GameObjKey CandyManage::GetRandomCandy(Cell cell) {
  // Taken before the fish box is considered, so a preset leaves the alternation of boxes
  // untouched.
  if (const std::optional<GameObjKey> preset = Board().GetYuliuKey(cell.col)) return *preset;
  if (const std::optional<GameObjKey> box = NextFishBox()) return *box;
  return GetRandomCandy(MatchingKeys(cell));
}

void CandyManage::Recolour(Candy& candy) const {
  std::vector<GameObjKey> avoid = MatchingKeys(candy.GetCell());
  for (const LevelObject& entry : LevelManage::Instance()->gemSpawnChance) {
    if (!IsColour(entry.key)) avoid.push_back(entry.key);
  }
  // If no colour is left, the draw falls back to the level's first key. That may be an element,
  // and then the piece stays as it is.
  if (const GameObjKey key = GetRandomCandy(avoid); IsColour(key)) candy.ChangeTo(key);
}

// A fish level drops boxes until the board holds what the goal wants. Half are empty, but never two in a row.
std::optional<GameObjKey> CandyManage::NextFishBox() {
  if (LevelManage::Instance()->iLevelType != LevelType::Fish) return std::nullopt;
  const CandyList pieces = Board().Pieces();
  const auto full = std::ranges::count(pieces, ObjFunction::FullFishBox, &Candy::iFuction);
  const auto empty = std::ranges::count(pieces, ObjFunction::EmptyFishBox, &Candy::iFuction);
  const int wanted = Board().GetTarget7();
  // With 3 wanted, 1 full and 2 empty boxes still let another drop, while 2 and 2 do not. Three
  // full ones end it whatever the number of empty ones.
  if (full == wanted || full + empty > wanted) return std::nullopt;

  using enum GameObjKey;
  // The flag says that the last box was empty. It is lowered here, and this box is a full one
  // without a toss for it.
  if (std::exchange(noFishBox_, false)) return Heads() ? YU2 : YU3;
  noFishBox_ = Heads();
  if (noFishBox_) return Heads() ? YU6 : YU5;
  return Heads() ? YU3 : YU2;
}

// Nothing is drawn here: the result is the most frequent key among idle pieces that can match and
// that specials can remove, or A if there are none.
GameObjKey CandyManage::GetRandomCandy2() const {
  std::vector<LevelObject> counts;  // in the order first met, which settles a tie
  for (const Candy* candy : Board().Pieces()) {
    if (!candy->GetIsNone() || !candy->isCanMatchRemove() || !candy->RemoveBySkill()) continue;
    auto count = std::ranges::find(counts, candy->key, &LevelObject::key);
    // insert returns the place of the new entry, so count stays valid even if the vector has moved
    // its storage.
    if (count == counts.end()) count = counts.insert(count, {candy->key, 0});
    ++count->value;
  }
  return counts.empty() ? GameObjKey::A : std::ranges::max_element(counts, {}, &LevelObject::value)->key;
}

// The time a piece takes to cross one cell, plus a small margin. CandyChange adds its own delays
// to it, so a larger fSpeed means a longer wait.
float CandyManage::GetOneTime() const { return kCellSize * DataManage::fSpeed + 0.02f; }

Candy* CandyManage::CandyTouchChecker(Vec2 screenPoint) const {
  const Vec2 local = Board().CandyObjParent->WorldToLocal(Camera::ScreenToWorld(screenPoint));
  // Measured in cells from the centre of cell 0,0, so rounding finds the nearest centre: 2.4
  // across is column 2, and 2.6 is column 3.
  const Vec2 cells = (local - GameManage::GetPosition({0, 0})) / kCellSize;
  return Board().GetCandy(static_cast<int>(std::lround(cells.y)), static_cast<int>(std::lround(cells.x)));
}

Candy* CandyManage::GetChangeObj(const Candy& candy, Vec2 startFingerPos, Vec2 nowFingerPos) const {
  using enum OrientationType;
  const Vec2 drag = nowFingerPos - startFingerPos;
  // The longer axis alone has to pass the threshold and also sets the direction. A drag of 30
  // across and 45 down goes down; one of exactly 40 does nothing yet, and equal lengths count as
  // vertical.
  if (std::max(std::abs(drag.x), std::abs(drag.y)) <= kDragThreshold) return nullptr;
  if (std::abs(drag.x) > std::abs(drag.y)) return GetObjByOrientation(candy, drag.x > 0 ? Right : Left);
  return GetObjByOrientation(candy, drag.y > 0 ? Up : Down);
}

Candy* CandyManage::GetObjByOrientation(const Candy& candy, OrientationType type) const {
  return GetObjByRowCol(candy.row, candy.col, type);
}

Candy* CandyManage::GetObjByRowCol(int row, int col, OrientationType type) const {
  return Board().GetCandy(Cell{row, col} + StepOf(type));
}

bool CandyManage::DistanceChecker(const Candy& candy1, const Candy& candy2) const {
  // A diagonal neighbour is 1 + 1 = 2 away and is refused.
  return std::abs(candy1.row - candy2.row) + std::abs(candy1.col - candy2.col) <= 1;
}

void CandyManage::SwapCandyPosition(Candy& candy1, Candy& candy2) const {
  const Cell first = candy1.GetCell();
  // SetRowAndCol would not do here: on the second piece it would empty the cell that the first has
  // just entered. This way each old cell is overwritten by the other piece.
  candy1.ChangeRowAndCol(candy2.GetCell());
  candy2.ChangeRowAndCol(first);
}

bool CandyManage::CheckCanRemvoe(const Candy& candy) const {
  return candy.CanMatch3() && (candy.IsInLineOfThree() || RemoveManage::Instance()->CheckF(candy));
}

std::array<Candy*, 4> CandyManage::GetCandyRound(const Candy& candy) const {
  // Up, down, left, right; an entry is null where there is no piece or it is not idle.
  return {candy.GetUpCandy(false, true), candy.GetDownCandy(false, true), candy.GetLeftCandy(false, true),
          candy.GetRightCandy(false, true)};
}

void CandyManage::CheckRemoveGround(int row, int col, SkillType skillType) const {
  const Candy* candy = Board().GetCandy(row, col);
  if (!candy || Board().GetObjFunctionByKey(candy->key) == ObjFunction::Strawberry) return;

  // Those that are idle now; hitting one may set off the next.
  for (Candy* neighbour : GetCandyRound(*candy)) {
    // isLock is read just before each hit, because an earlier hit in this loop may have locked the
    // next neighbour.
    if (neighbour && !neighbour->isLock) neighbour->RemoveByGround(skillType != SkillType::None, skillType);
  }
}

}  // namespace qm
