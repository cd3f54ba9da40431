/*
 * Builds the bottom layer cell by cell, then the frame around it, and answers whether a cell is a
 * hole. FloorInstantiate sets a mask and a floor on each cell; Floor::Init stores the traits and
 * enters the floor in the grid, which isNullGrid and isCreateCandy read from then on. CornerInit
 * hands isNullGrid to OutlineOf, so it depends on a filled grid.
 */
#include "board/scene/layers/floor.h"

#include "board/rules/level_manage.h"
#include "board/scene/layers/corner.h"
#include "board/scene/layers/placement.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/core/res_manage.h"

namespace qm {

namespace {

constexpr float kPortalFlashTime = 0.8f;

struct PortalLook {
  std::string_view gate;
  std::string_view flash;
};

const PortalLook* PortalLookAt(int row, int col) {
  // Static, so that the pointer handed back stays valid after the call. A cell that is neither end
  // of a portal gives null, and the callers then add nothing.
  static constexpr PortalLook kEntry{"FXPre/Chuansongmen/fx_chuansongmen_in",
                                     "FXPre/Chuansongmen/fx_chuansongmen_in_light"};
  static constexpr PortalLook kExit{"FXPre/Chuansongmen/fx_chuansongmen_out",
                                    "FXPre/Chuansongmen/fx_chuansongmen_out_light"};
  const Portal::End end = Board().GetChuanSong(row, col).end;
  return end == Portal::End::Entry ? &kEntry : end == Portal::End::Exit ? &kExit : nullptr;
}

}  // namespace

void Floor::Init(GameFloorKey newKey, int newRow, int newCol) {
  key = newKey;
  row = newRow;
  col = newCol;
  // Has to be filled before InitFloorObj, which reads it through IsNull.
  traits_ = RowOf(key);
  isFallTarget4_ = LevelManage::Instance()->cells[{row, col}].fallTarget;
  Board().SetFloor(row, col, this);
  InitFloorObj();
}

void FloorObj::InitFloorObj() {
  const Ref<SpriteRenderer> tile = Object().Get<SpriteRenderer>();
  // The sum of row and column alternates the tiles like a chessboard: {0, 0} and {1, 1} take
  // sprite 0, {0, 1} takes sprite 1.
  tile->SetSprite(ResManage::Instance()->FloorSprite.at((row + col) % 2));
  // Set both ways, because a tile from the pool may have been a hole the last time.
  tile->SetEnabled(!IsNull());
  if (const PortalLook* portal = PortalLookAt(row, col)) GameObjectManager::CreateGameObject(portal->gate, Object());
}

void FloorObj::ShowChuanSongMen() {
  if (const PortalLook* portal = PortalLookAt(row, col)) {
    GameObjectManager::CreateGameObject(portal->flash, Object())->DestroyAfter(kPortalFlashTime);
  }
}

void FloorManage::InitFloor() const {
  for (const Cell cell : Board().Cells()) {
    FloorInstantiate(cell.row, cell.col, LevelManage::Instance()->cells[cell].floor);
  }
  // Only after the loop: a cell without a floor counts as open, so an earlier call would put frame
  // pieces inside the board.
  CornerInit();
}

bool FloorManage::isNullGrid(int row, int col) {
  const Floor* floor = Board().GetFloor(row, col);
  return !floor || floor->IsNull();
}

bool FloorManage::isCreateCandy(int row, int col) {
  const Floor* floor = Board().GetFloor(row, col);
  // Here a missing floor answers false, so a cell off the board gets no piece.
  return floor && floor->IsInitCreate();
}

Ref<PoolObject> FloorManage::GuidInstantiate(int row, int col) const {
  return FetchAtCell<PoolObject>("GameScene/GameObj/GuidMaskObj", Board().GuideObjParent, row, col);
}

void FloorManage::FloorInstantiate(int row, int col, GameFloorKey key) const {
  GameManage& board = Board();
  const Ref<PoolObject> mask = FetchAtCell<PoolObject>("GameScene/GameObj/MaskObj", board.MaskObjParent, row, col);
  mask->Object().SetActive(!RowOf(key).isNull);
  board.SetMask(row, col, mask);
  FetchAtCell<Floor>("GameScene/GameObj/FloorObj", board.FloorObjParent, row, col)->Init(key, row, col);
}

void FloorManage::CornerInit() const {
  const GameManage& board = Board();
  for (int col = 0; col < board.Width(); ++col) {
    for (int row = 0; row < board.Height(); ++row) {
      // CheckSubNull takes the column first, the reverse of isNullGrid. Open cells are skipped
      // because the rules describe the frame from the playable side.
      if (CheckSubNull(col, row)) continue;
      for (const CornerKind kind : OutlineOf({row, col}, isNullGrid)) CornerInstantiate(row, col, kind);
    }
  }
}

void FloorManage::CornerInstantiate(int row, int col, const CornerKind& kind) const {
  const auto corner = GameObjectManager::CreateGameObject("GameScene/GameObj/CornerObj", Board().CornerObjParent);
  corner->Get<Corner>()->InitCorner(row, col, kind);
}

}  // namespace qm
