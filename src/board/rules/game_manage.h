// The board model that all board code shares: the grids of the level, the geometry of its cells and the animation gate.
// Its hooks are how the rules reach the rest of the game; CandyGameManage answers them.
//
// Off the board a getter gives null and a setter does nothing. The pointers are good for the current call.
#pragma once

#include <optional>

#include "board/rules/candy.h"
#include "board/rules/level_data.h"
#include "engine/core/statics.h"

namespace qm {

class Collect;
class Down;
class Floor;
class PoolObject;
class Top;

class GameManage : public Component, public Published<GameManage> {
 public:
  // The objects of these names in the scene.
  Ref<SceneObject> MaskObjParent, CornerObjParent, FloorObjParent, TopObjParent, DownObjParent, CollectObjParent,
      CandyObjParent, FXObjParent, UIFXObjParent, GuideObjParent, GuideMask;

  float DropSpeed = 3.3f;  // a fall through n cells takes DropSpeed * sqrt(n) - 0.1 seconds
  double delayTime = 0;    // the gate: until this moment the board only fires what is marked
  int removeIndex = 0;     // 1 after a swap, and one more for each wave of removals
  bool playCombo = true;   // this move's combo banner is still due
  bool isEditor = false;   // level files come from the designer's folder

  // The refill drops a new waffle once the goal panel has asked for one and the player has swapped again.
  bool bCheckCreateTarget = false;
  bool bCreateTarget = false;
  int iCreateTarget4Num = 0;
  GameObjKey sCreateTargetKey{};

  // The centre of a cell, in the space of the parents above.
  static Vec2 GetPositionByRowCol(int row, int col);
  static Vec2 GetPosition(Cell cell) { return GetPositionByRowCol(cell.row, cell.col); }
  Vec2 GetWorldPosition(Cell cell) const;

  // Until a level is built the board has no cells.
  int Height() const { return slots_.Height(); }
  int Width() const { return slots_.Width(); }
  CellRange Cells() const { return slots_.Cells(); }
  bool OutOfBounds(int row, int col) const { return !slots_.Contains({row, col}); }

  Candy* GetCandy(Cell cell) const { return Get(&Slot::candy, cell); }
  Candy* GetCandy(int row, int col) const { return Get(&Slot::candy, {row, col}); }
  Floor* GetFloor(int row, int col) const { return Get(&Slot::floor, {row, col}); }
  Down* GetDown(int row, int col) const { return Get(&Slot::down, {row, col}); }
  Top* GetTop(int row, int col) const { return Get(&Slot::top, {row, col}); }
  Collect* GetCollect(int row, int col) const { return Get(&Slot::collect, {row, col}); }
  PoolObject* GetMask(int row, int col) const { return Get(&Slot::mask, {row, col}); }
  PoolObject* GetGuid(int row, int col) const { return Get(&Slot::guid, {row, col}); }
  void SetCandy(int row, int col, const Ref<Candy>& candy) { Set(&Slot::candy, {row, col}, candy); }
  void SetFloor(int row, int col, const Ref<Floor>& floor) { Set(&Slot::floor, {row, col}, floor); }
  void SetDown(int row, int col, const Ref<Down>& down) { Set(&Slot::down, {row, col}, down); }
  void SetTop(int row, int col, const Ref<Top>& top) { Set(&Slot::top, {row, col}, top); }
  void SetCollect(int row, int col, const Ref<Collect>& collect) { Set(&Slot::collect, {row, col}, collect); }
  void SetMask(int row, int col, const Ref<PoolObject>& mask) { Set(&Slot::mask, {row, col}, mask); }
  void SetGuid(int row, int col, const Ref<PoolObject>& guid) { Set(&Slot::guid, {row, col}, guid); }

  Portal GetChuanSong(int row, int col) const;
  std::optional<Cell> GetChuanSongOut(int number) const;

  // Pieces, in the order of Cells(): all of them, those of a rectangle, those at most radius cells from a cell.
  CandyList Pieces() const;
  CandyList GetBlock(Cell bottomLeft, Cell topRight) const;
  CandyList GetRound(int row, int col, int radius) const;
  template <class Test>
  bool AnyPiece(Test test) const {
    for (const Slot& slot : slots_) {
      if (slot.candy && test(*slot.candy.Get())) return true;
    }
    return false;
  }
  // A random uncovered colour piece that is no special.
  Candy* GetNoneCandy() const;

  // Keeps the gate closed for at least that long.
  void SetDelayTime(float seconds);
  bool IsGateOpen() const;
  // The gate is open and every piece is idle; with shake, a piece that only shakes counts as idle.
  bool CheckNone(bool shake) const;
  bool CheckShake() const;  // no piece waits to blast
  bool CheckMove() const;   // no piece moves

  static Ref<SceneObject> InstantiateGameObj(const SceneObject& original);

  // Saves the task counters and gives everything on the board back to its pool.
  void ExitGame();

  virtual bool GridCanMove(int row, int col) const = 0;
  virtual void GuideCandyChange() = 0;
  virtual void AddScore() = 0;
  virtual int GetTarget7() const = 0;  // fish still wanted
  virtual ObjFunction GetObjFunctionByKey(GameObjKey key) const = 0;
  virtual std::optional<GameObjKey> GetYuliuKey(int col) = 0;  // uses up the column's next preset drop
  virtual bool GetSutong() const = 0;                          // the player is on a winning streak
  virtual bool GetGameWinByChange() const = 0;
  virtual void CandyChangeComplete(bool skillChange) = 0;
  virtual void CandyChangeFailure() = 0;
  virtual void ResetTipTime() = 0;
  virtual void RefreshMove() = 0;
  virtual void RefreshTarget1() = 0;

  // Play out the swaps that need no match, one for each ExchangeType. candy1 is the piece that the player dragged.
  virtual void RemoveC(Candy& candy1, Candy& candy2) = 0;
  virtual void RemoveCC(Candy& candy1, Candy& candy2) = 0;
  virtual void RemoveHV(Candy& candy1, Candy& candy2) = 0;
  virtual void Remove3HV(Candy& candy1, Candy& candy2) = 0;
  virtual void Remove3H(Candy& candy1, Candy& candy2) = 0;
  virtual void Remove3V(Candy& candy1, Candy& candy2) = 0;
  virtual void RemoveFT(Candy& candy1, Candy& candy2) = 0;
  virtual void RemoveTT(Candy& candy1, Candy& candy2) = 0;
  virtual void RemoveFF(Candy& candy1, Candy& candy2) = 0;

 protected:
  void Awake() override;
  // Loads and builds the level. A faulty file throws ResourceError before anything is built.
  void InitGame(int level, int loseNum, bool isDifficultLevel);

 private:
  struct Slot {
    Ref<Candy> candy;
    Ref<Floor> floor;
    Ref<Down> down;
    Ref<Top> top;
    Ref<Collect> collect;
    Ref<PoolObject> mask;
    Ref<PoolObject> guid;  // the tutorial's highlight
  };

  template <class T>
  T* Get(Ref<T> Slot::*layer, Cell cell) const {
    return slots_.Contains(cell) ? (slots_[cell].*layer).Get() : nullptr;
  }
  template <class T>
  void Set(Ref<T> Slot::*layer, Cell cell, const Ref<T>& object) {
    if (slots_.Contains(cell)) slots_[cell].*layer = object;
  }

  void Configure(const Props& props) override;
  void InitData(int level, int loseNum, bool isDifficultLevel);
  void InitObj();
  virtual void InitGuidData() = 0;
  virtual void SaveTask() = 0;

  Grid<Slot> slots_;
};

// The live board. Throws when there is none.
inline GameManage& Board() { return *GameManage::Instance(); }

}  // namespace qm
