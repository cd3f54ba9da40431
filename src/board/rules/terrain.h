// The board as gravity sees it: which way a piece falls, and whether a cell can still be filled from above. It only
// looks; DropManage moves the pieces.
#pragma once

#include "board/rules/game_manage.h"

namespace qm {

class Terrain {
 public:
  // From where a fall starts to where it ends.
  using Path = std::vector<Cell>;

  Terrain();

  // It holds a piece that is free to fall.
  bool isCanFall(Cell cell) const;
  // An empty cell of the board.
  bool isCanBeFall(Cell cell) const { return !board_.GetCandy(cell) && IsPlayable(cell); }
  // Whether there is any room under the cell. Without, its path is just itself.
  bool HasRoomBelow(Cell cell) const;
  // Straight down, through gaps, or to a side that nothing else can reach; a choice of two sides is left to chance.
  Path decideFallingIndex(Cell start) const;

  // Where new pieces enter the column, if they do.
  std::optional<Cell> SpawnCell(int col) const;
  // The exit cell that feeds this cell, if it is a portal's entry.
  std::optional<Cell> PortalSource(Cell entry) const;
  int PortalCount() const;

 private:
  const FloorRow& FloorOf(Cell cell) const;
  bool IsPlayable(Cell cell) const { return !FloorOf(cell).isNull; }
  bool IsOpen(Cell cell) const { return FloorOf(cell).canBeFall; }
  bool IsGap(Cell cell) const { return IsOpen(cell) && !IsPlayable(cell); }
  bool IsLidded(Cell cell) const { return !IsOpen(cell) && IsPlayable(cell); }  // as a portal's entry is
  bool HoldsLoose(Cell cell) const;
  bool HoldsFixed(Cell cell) const;

  std::optional<Cell> NextCell(Cell from) const;
  bool ifHavaObjectCanVerticalfallInto(Cell cell) const;
  bool CheckTopDown(Cell cell) const { return !IsOpen(cell) || !HoldsFixed(cell + kUp); }
  bool FindUp(Cell cell) const;
  bool CheckChuansongDrop(Cell cell) const;
  bool CheckChuanSong(Cell entry) const;
  bool FindPath(Cell cell) const;

  const GameManage& board_;
  const LevelData& level_;
};

}  // namespace qm
