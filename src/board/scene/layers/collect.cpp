/*
 * Places the buried shapes listed in the level's cells and takes each off the board once its
 * rectangle is uncovered. CollectManage fetches a pooled object for each entry; Init enters it in
 * the grid, and InitRes then works out its pictures, extent and position. Later Down::RemoveEnd
 * calls CollectManage::CheckRemove, which has each entered shape test its own rectangle.
 */
#include "board/scene/layers/collect.h"

#include "board/rules/level_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/placement.h"
#include "engine/draw/sprite_renderer.h"

namespace qm {

namespace {

constexpr Vec2 kTurnedOffset{0.36f, 0.36f};

// The rows and columns that a shape lies under.
Cell ExtentOf(const CollectRow& shape) {
  struct Shape {
    int num;
    Cell upright;
  };
  // Extents are rows, then columns, and a flat shape swaps them: num 6 covers {3, 2} upright and
  // {2, 3} flat. A num that is not listed gets a zero extent.
  static constexpr Shape kShapes[] = {{1, {1, 1}}, {2, {2, 1}}, {4, {2, 2}}, {6, {3, 2}}, {9, {3, 3}}};
  for (const auto [num, upright] : kShapes) {
    if (num == shape.num) return shape.upright ? upright : Cell{upright.col, upright.row};
  }
  return {};
}

}  // namespace

void Collect::Init(GameCollectKey newKey, int newRow, int newCol, bool setCollect) {
  key = newKey;
  row = newRow;
  col = newCol;
  isRemove = false;
  if (setCollect) Board().SetCollect(row, col, this);
  InitRes(setCollect);
}

void CollectObj::Awake() {
  sprite = Child<SpriteRenderer>("Render");
  collectShadow_ = Child<SpriteRenderer>("Shadow");
}

void CollectObj::InitRes(bool setCollect) {
  // Must come before RowOf(key): it may swap the key for the upright one, and the pictures and
  // extent have to follow the key that is left.
  const bool turned = GetPosType(setCollect) != 0;
  const CollectRow& shape = RowOf(key);
  sprite->SetSprite(shape.picture);
  collectShadow_->SetSprite(shape.shadow);
  extent_ = ExtentOf(shape);

  // Rows count upwards, so the rectangle runs down from row and right from col. With extent {3, 2}
  // at row 5, col 2 the last cell is {3, 3}, and the shape is centred halfway between those two.
  const Cell last{row - std::max(extent_.row - 1, 0), col + std::max(extent_.col - 1, 0)};
  const Vec2 centre = Lerp(GameManage::GetPosition({row, col}), GameManage::GetPosition(last), 0.5f);
  Object().SetLocalPosition(turned ? centre + kTurnedOffset : centre);
}

int CollectObj::GetPosType(bool setCollect) {
  if (setCollect) return 0;
  switch (key) {
    case GameCollectKey::I2_2:
      key = GameCollectKey::I2_1;
      return 1;
    case GameCollectKey::I6_2:
      key = GameCollectKey::I6_1;
      return 2;
    default:
      return 0;
  }
}

void CollectObj::CheckRemove() {
  if (isRemove) return;
  for (int down = 0; down < extent_.row; ++down) {
    for (int across = 0; across < extent_.col; ++across) {
      if (Board().GetDown(row - down, col + across)) return;
    }
  }
  Remove();
}

void CollectObj::Remove() {
  isRemove = true;
  // Init entered the top left cell alone, so clearing that one takes out the whole shape.
  Board().SetCollect(row, col, nullptr);
  GameScene::Instance()->RemoveTarget2(row, *this);  // before parking takes it from its place
  GameObjectManager::DestroyPoolObject(this);
}

void CollectManage::InitCollect() const {
  for (const Cell cell : Board().Cells()) {
    if (const auto key = LevelManage::Instance()->cells[cell].collect) {
      CollectInstantiate(cell.row, cell.col, *key, true);
    }
  }
}

Collect& CollectManage::CollectInstantiate(int row, int col, GameCollectKey key, bool setCollect) const {
  Collect& collect = *FetchAtCell<Collect>("GameScene/GameObj/CollectObj", Board().CollectObjParent, row, col);
  collect.Init(key, row, col, setCollect);
  return collect;
}

void CollectManage::CheckRemove() const {
  const GameManage& board = Board();
  for (const Cell cell : board.Cells()) {
    if (Collect* collect = board.GetCollect(cell.row, cell.col)) collect->CheckRemove();
  }
}

}  // namespace qm
