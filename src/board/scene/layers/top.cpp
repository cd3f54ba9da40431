/*
 * Places blockers over the pieces and applies hits to them. Direct hits reach Remove through
 * CheckRemove, while those from a neighbouring removal pass the tests in RemoveByGround first.
 * Remove moves key to the next stage or parks the object and frees a cherry beneath it, then
 * refreshes the piece still in the cell.
 */
#include "board/scene/layers/top.h"

#include "board/rules/level_manage.h"
#include "board/scene/effects/effect_manage.h"
#include "board/scene/flow/game_scene.h"
#include "board/scene/layers/placement.h"
#include "engine/draw/sprite_renderer.h"
#include "framework/audio/audio_play_manager.h"

namespace qm {

namespace {

// The first type of each family after the jellies.
constexpr int kBoxType = 5;
constexpr int kHeavyBoxType = 8;
constexpr int kNetType = 10;

AudioKey HitSound(int type) {
  // Tested from the highest bound down, since a higher type meets the lower bounds too: type 9
  // fails the net test and gets the heavy box's sound, while 5 to 7 get the plain box's.
  if (type >= kNetType) return AudioKey::Cobwe_eliminateb;
  if (type >= kHeavyBoxType) return AudioKey::obstacle_woodbox_top;
  return type >= kBoxType ? AudioKey::obstacle_woodbox : AudioKey::obj_jelly;
}

void FreeCherry(Candy& cherry) {
  GameScene::Instance()->RemoveTarget3(cherry);  // while it still stands in its cell
  // The lock comes off before the hit, because CandyObj::WaitRemove lets a locked piece rest while
  // checkNextLevel is set.
  cherry.isLock = false;
  cherry.RemoveNow(cherry.candyType);
}

}  // namespace

void Top::Init(GameTopKey newKey, int newRow, int newCol) {
  key = newKey;
  row = newRow;
  col = newCol;
  Board().SetTop(row, col, this);
  InitRes();
}

void Top::RemoveByGround(bool removeBySkill) {
  // A skill's hit needs both traits, a plain one only the first. The lock turns away a second
  // neighbouring hit during Remove; direct hits do not look at it.
  if (isLock || !isRemoveByGround() || (removeBySkill && !RemoveByGroundSkill())) return;
  isLock = true;
  Remove();
}

void Top::RemoveEnd() {
  Board().SetTop(row, col, nullptr);
  GameObjectManager::DestroyPoolObject(this);
}

void TopObj::InitRes() {
  // Ends the lock once a stage is lost, and clears what a pooled object kept from its last use.
  isLock = false;
  Object().Get<SpriteRenderer>()->SetSprite(RowOf(key).picture);
}

void TopObj::Remove() {
  // Effect and sound go by the present key, so they come before it changes.
  EffectManage::Instance()->PlayTopRemove(*this);
  AudioPlayManager::PlaySFX2D(HitSound(GetTopType()));
  if (NextLevel()) {
    key = *RowOf(key).next;
    InitRes();
  } else {
    // The blocker leaves the grid before the cherry is hit, or it would still count as the
    // cherry's cover.
    RemoveEnd();
    Candy* candy = Board().GetCandy(row, col);
    if (candy && candy->GetFunction() == ObjFunction::Cherry) FreeCherry(*candy);
  }
  // Looked up again, since a freed cherry may have left the cell empty.
  if (Candy* candy = Board().GetCandy(row, col)) candy->RefreshAnim();
}

void TopManage::InitTop() const {
  for (const Cell cell : Board().Cells()) {
    if (const auto key = LevelManage::Instance()->cells[cell].top) TopInstantiate(cell.row, cell.col, *key);
  }
}

void TopManage::TopInstantiate(int row, int col, GameTopKey key) const {
  FetchAtCell<Top>("GameScene/GameObj/TopObj", Board().TopObjParent, row, col)->Init(key, row, col);
}

void TopManage::CheckRemove(int row, int col) const {
  if (Top* top = Board().GetTop(row, col)) top->Remove();
}

void TopManage::CheckRemoveByGround(int row, int col, bool removeBySkill) const {
  if (Top* top = Board().GetTop(row, col)) top->RemoveByGround(removeBySkill);
}

bool TopManage::CheckObjMatch(int row, int col) const {
  const Top* top = Board().GetTop(row, col);
  return !top || top->isDownMatch();
}

std::vector<Top*> TopManage::GetTopRound(int row, int col) const {
  std::vector<Top*> tops;
  for (const Cell step : {kUp, kDown, kRight, kLeft}) {
    if (Top* top = Board().GetTop(row + step.row, col + step.col)) tops.push_back(top);
  }
  return tops;
}

}  // namespace qm
