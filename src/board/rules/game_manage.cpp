/*
 * Builds the board from a loaded level, answers questions about its cells and pieces, and clears
 * it again. InitGame loads the level data first, because InitObj takes the size of the grid from
 * it and then lets each layer's manager fill its part. The queries read that one grid, and most
 * piece searches go through GetBlock. The idle checks scan the pieces, and CheckNone also asks the
 * time gate that SetDelayTime pushes back. ExitGame empties the grid, after which the board has no
 * cells until the next InitGame.
 */
#include "board/rules/game_manage.h"

#include <algorithm>

#include "board/rules/candy_change.h"
#include "board/rules/candy_manage.h"
#include "board/rules/level_manage.h"
#include "board/scene/flow/resolution.h"
#include "board/scene/layers/collect.h"
#include "board/scene/layers/down.h"
#include "board/scene/layers/down_collect.h"
#include "board/scene/layers/floor.h"
#include "board/scene/layers/top.h"
#include "data/data_manage.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/core/game_object_manager.h"

namespace qm {

void GameManage::Configure(const Props& props) { props.Read("DropSpeed", DropSpeed); }

void GameManage::Awake() {
  Publish(this);
  // Found by name, so these strings must match the objects in the scene.
  MaskObjParent = Child("MaskObjParent");
  CornerObjParent = Child("CornerObjParent");
  FloorObjParent = Child("FloorObjParent");
  TopObjParent = Child("TopObjParent");
  DownObjParent = Child("DownObjParent");
  CollectObjParent = Child("CollectObjParent");
  CandyObjParent = Child("CandyObjParent");
  FXObjParent = Child("FXObjParent");
  GuideObjParent = Child("GuideObjParent");

  // These two lie over the board, in the scene's interface.
  Ref<SceneObject> scene = Object();
  while (scene->Parent()) scene = scene->Parent();
  UIFXObjParent = scene->Child("UIFXObjParent");
  GuideMask = scene->Child("GuideMask");
  CandyChange::Instance()->Reset();
}

void GameManage::InitGame(int level, int loseNum, bool isDifficultLevel) {
  InitData(level, loseNum, isDifficultLevel);
  InitGuidData();
  Object().Add<Resolution>();
  InitObj();
}

void GameManage::InitData(int level, int loseNum, bool isDifficultLevel) {
  LevelManage::Instance()->LoadLevelData(level, loseNum, isDifficultLevel);
}

void GameManage::InitObj() {
  const LevelData& level = *LevelManage::Instance();
  // Must come before the managers run: setters ignore cells outside the grid, so anything entered
  // earlier would be lost.
  slots_ = {level.cells.Height(), level.cells.Width()};
  FloorManage::Instance()->InitFloor();
  CandyManage::Instance()->InitCandy();
  DownManage::Instance()->InitDown();
  TopManage::Instance()->InitTop();
  CollectManage::Instance()->InitCollect();
  // Comes after all the layers, since pieces look at their surroundings here.
  CandyManage::Instance()->Refresh();

  // The index is a row number plus one, and 0 means no marker: 1 puts it at the height of row 0.
  if (level.iDownCollectIndex > 0) {
    const Ref<SceneObject> marker = Instantiate("GameScene/GameObj/DownCollectObj", FloorObjParent);
    marker->SetLocalPosition({0, GetPositionByRowCol(level.iDownCollectIndex - 1, 0).y});
    marker->Get<DownCollect>()->Init(level.iDownCollectIndex);
  }
}

Ref<SceneObject> GameManage::InstantiateGameObj(const SceneObject& original) { return Clone(original, {}); }

void GameManage::ExitGame() {
  // Saved while the board is still complete.
  SaveTask();
  // Empty layers are skipped, as a slot rarely has all of them.
  const auto park = [](const auto& pooled) {
    if (pooled) GameObjectManager::DestroyPoolObject(pooled);
  };
  // The grid is emptied before the loop starts, so getters already give null while the objects are
  // handed back.
  for (const Slot& slot : std::exchange(slots_, {})) {
    park(slot.mask);
    park(slot.floor);
    park(slot.candy);
    if (slot.down) slot.down->Object().Destroy();
    park(slot.top);
    park(slot.collect);
  }
}

Vec2 GameManage::GetPositionByRowCol(int row, int col) {
  // Columns are centred on GribWidth, not on the level's own width. With a GribWidth of 9, column
  // 4 lies at x = 0, and row 0 is one cell size above the origin.
  return Vec2(col + 0.5f - DataManage::Instance()->GribWidth * 0.5f, row + 1) * kCellSize;
}

Vec2 GameManage::GetWorldPosition(Cell cell) const { return CandyObjParent->LocalToWorld() * GetPosition(cell); }

Portal GameManage::GetChuanSong(int row, int col) const {
  return OutOfBounds(row, col) ? Portal{} : LevelManage::Instance()->cells[{row, col}].portal;
}

// Scans the whole board for the exit with this number; the first one found wins, and there may be
// none.
std::optional<Cell> GameManage::GetChuanSongOut(int number) const {
  for (const Cell cell : Cells()) {
    if (GetChuanSong(cell.row, cell.col) == Portal{Portal::End::Exit, number}) return cell;
  }
  return std::nullopt;
}

CandyList GameManage::Pieces() const { return GetBlock({0, 0}, {Height() - 1, Width() - 1}); }

CandyList GameManage::GetBlock(Cell bottomLeft, Cell topRight) const {
  // Both corners belong to the block: {2, 3} to {4, 5} is 3 by 3. On a board without cells,
  // Pieces() comes out as 0 by 0.
  const Cell size = topRight - bottomLeft + Cell{1, 1};
  CandyList pieces;
  pieces.reserve(size.row * size.col);
  for (const Cell offset : CellRange(size.row, size.col)) {
    // Empty cells and cells off the board both give null, so a block may reach over the edge.
    if (Candy* candy = GetCandy(bottomLeft + offset)) pieces.push_back(candy);
  }
  return pieces;
}

CandyList GameManage::GetRound(int row, int col, int radius) const {
  // Includes the centre. Radius 1 covers 3 by 3 cells, of which 4 are on the board in a corner.
  return GetBlock({row - radius, col - radius}, {row + radius, col + radius});
}

Candy* GameManage::GetNoneCandy() const {
  CandyList plain = Pieces();
  std::erase_if(plain,
                [](const Candy* candy) { return !candy->CanMatch3() || candy->IsSpecial() || candy->IsCovered(); });
  // Null when no piece qualifies, so callers must check.
  return plain.empty() ? nullptr : plain[Random::Range(0, static_cast<int>(plain.size()))];
}

// Only ever lengthens the wait: with the gate closed until 10.0, a request at 9.0 for 0.5 seconds
// changes nothing.
void GameManage::SetDelayTime(float seconds) { delayTime = std::max(delayTime, Time::Now() + seconds); }

bool GameManage::IsGateOpen() const { return Time::Reached(delayTime); }

bool GameManage::CheckNone(bool shake) const {
  // A closed gate settles it without a look at the pieces. With the gate open, a board without
  // pieces counts as idle.
  return IsGateOpen() &&
         !AnyPiece([shake](const Candy& candy) { return shake ? !candy.CheckShakeRemove() : !candy.GetIsNone(); });
}

bool GameManage::CheckShake() const {
  return !AnyPiece([](const Candy& candy) { return candy.state == CandyState::ShakeRemove; });
}

bool GameManage::CheckMove() const {
  // Looks at movement alone, whatever the gate or the pieces' removal states say.
  return !AnyPiece([](const Candy& candy) { return candy.moveState == CandyMoveState::Move; });
}

}  // namespace qm
