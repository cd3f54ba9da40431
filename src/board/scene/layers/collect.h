// The penguins buried under the ice. Each lies under a rectangle of cells, is entered in the grid at the top left one,
// and is collected once nothing of the down layer is left over it.
#pragma once

#include "board/rules/board_tables.h"
#include "board/rules/board_types.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"

namespace qm {

class SpriteRenderer;

class Collect : public Component {
 public:
  GameCollectKey key{};
  int row = 0;
  int col = 0;
  bool isRemove = false;
  Ref<SpriteRenderer> sprite;

  // With setCollect it enters the grid; without, it is a copy for show.
  void Init(GameCollectKey newKey, int newRow, int newCol, bool setCollect);
  // Collects it if it lies free.
  virtual void CheckRemove() = 0;

 protected:
  virtual void InitRes(bool setCollect) = 0;
};

class CollectObj : public Collect {
 public:
  void CheckRemove() override;

  // Off the board (setCollect false) the flat shapes of two and of six cells take their upright keys, and answer 1 and
  // 2. Everything else answers 0.
  int GetPosType(bool setCollect);

 private:
  void Awake() override;
  void InitRes(bool setCollect) override;
  void Remove();

  Ref<SpriteRenderer> collectShadow_;
  Cell extent_;  // the rows and columns that it lies under
};

class CollectManage : public Singleton<CollectManage> {
 public:
  void InitCollect() const;
  Collect& CollectInstantiate(int row, int col, GameCollectKey key, bool setCollect) const;
  void CheckRemove() const;
};

}  // namespace qm
