/*
 * Puts down-layer objects on their cells and wears them away hit by hit. DownManage finds the
 * object through the board's grid and passes the hit to Remove, which moves key to the next stage
 * or, when there is none, ends in RemoveEnd. That takes the object out of the grid and has the
 * buried shapes checked.
 */
#include "board/scene/layers/down.h"

#include "board/rules/game_manage.h"
#include "board/rules/level_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/layers/collect.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/core/game_object_manager.h"

namespace qm {

namespace {

constexpr int kLastIceId = 4;

}  // namespace

void Down::Init(GameDownKey newKey, int newRow, int newCol) {
  key = newKey;
  row = newRow;
  col = newCol;
  Board().SetDown(row, col, this);
  InitRes();
}

void Down::RemoveEnd() {
  // The entry must be gone before CheckRemove, which asks GetDown whether a shape is still
  // covered; otherwise the last tile would keep its shape buried.
  Board().SetDown(row, col, nullptr);
  Object().Destroy();
  CollectManage::Instance()->CheckRemove();
}

void DownObj::InitRes() {
  const DownRow& look = RowOf(key);
  // An animated stage is a child object, so the former stage's child has to go first or both would
  // show.
  Object().DestroyChildren();
  Object().Get<SpriteRenderer>()->SetSprite(look.anim.empty() ? look.picture : nullptr);
  if (!look.anim.empty()) GameObjectManager::CreateGameObject(look.anim, Object());
}

void DownObj::Remove() {
  if (!isRemoveByObj()) return;
  const DownRow& stage = RowOf(key);
  // Effect and sound belong to the stage being hit, so they come before key moves on.
  EffectManage::Instance()->PlayDownRemove(row, col, stage.id);
  if (stage.id <= kLastIceId) AudioPlayManager::PlaySFX2D(AudioKey::ice_1);
  if (!NextLevel()) return RemoveEnd();
  key = *stage.next;
  InitRes();
}

void DownManage::InitDown() const {
  for (const Cell cell : Board().Cells()) {
    if (const auto key = LevelManage::Instance()->cells[cell].down) DownInstantiate(cell.row, cell.col, *key);
  }
}

void DownManage::DownInstantiate(int row, int col, GameDownKey key) const {
  const Ref<SceneObject> down = GameObjectManager::CreateGameObject("GameScene/GameObj/DownObj", Board().DownObjParent);
  down->SetLocalPosition(GameManage::GetPositionByRowCol(row, col));
  down->Get<Down>()->Init(key, row, col);
}

void DownManage::CheckRemove(int row, int col) const {
  if (Down* down = Board().GetDown(row, col)) down->Remove();
}

void DownManage::AffectD(int row, int col) const {
  if (Board().GetDown(row, col)) return;
  DownInstantiate(row, col, GameDownKey::D);
  Board().RefreshTarget1();
}

}  // namespace qm
