// The bottom layer: a tile and a mask for every cell, holes included, with the portals and the outline. It tells the
// rules which cells belong to the board. Pieces and tiles show only inside the masks, and a hole's mask is off.
#pragma once

#include "board/rules/level_data.h"
#include "engine/scene/component.h"
#include "framework/core/game_object_manager.h"
#include "framework/core/singleton.h"

namespace qm {

struct CornerKind;

// A cell's floor as the rules know it.
class Floor : public Component {
 public:
  GameFloorKey key{};
  int row = 0;
  int col = 0;

  void Init(GameFloorKey newKey, int newRow, int newCol);

  bool IsNull() const { return traits_.isNull; }
  bool isCanBeFall() const { return traits_.canBeFall; }
  bool IsInitCreate() const { return key != GameFloorKey::K; }  // it gets a piece at the start
  bool isCanyFallTarget4() const { return isFallTarget4_; }     // the refill may drop a waffle here

  // Flashes its portal (chuansongmen), if it has one, as a piece passes through.
  virtual void ShowChuanSongMen() = 0;

 private:
  virtual void InitFloorObj() = 0;

  FloorRow traits_;
  bool isFallTarget4_ = false;
};

// The drawn tile.
class FloorObj : public Floor {
 public:
  void ShowChuanSongMen() override;

 private:
  void InitFloorObj() override;
};

// A tile leaves its portal behind when it is parked.
class FloorPool : public PoolObject {
 private:
  void OnRecycle() override { Object().DestroyChildren(); }
};

class FloorManage : public Singleton<FloorManage> {
 public:
  void InitFloor() const;

  static bool isNullGrid(int row, int col);  // a hole, or off the board
  static bool CheckSubNull(int x, int y) { return isNullGrid(y, x); }
  static bool isCreateCandy(int row, int col);

  // Puts one of the tutorial's highlights on the cell.
  Ref<PoolObject> GuidInstantiate(int row, int col) const;

 private:
  void FloorInstantiate(int row, int col, GameFloorKey key) const;
  void CornerInit() const;
  void CornerInstantiate(int row, int col, const CornerKind& kind) const;
};

}  // namespace qm
