// The layer over the pieces: jelly, boxes and nets. A blocker holds its piece in place and takes the hits meant for it,
// one stage at a time.
#pragma once

#include <vector>

#include "board/rules/board_tables.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"

namespace qm {

// A blocker as the rules know it.
class Top : public Component {
 public:
  GameTopKey key{};
  int row = 0;
  int col = 0;
  bool isLock = false;  // a neighbour's hit is being applied

  void Init(GameTopKey newKey, int newRow, int newCol);

  bool isDownMatch() const { return RowOf(key).downMatch; }
  bool SelectByC() const { return RowOf(key).selectByC; }
  bool isRemoveByGround() const { return RowOf(key).ground; }
  bool RemoveByGroundSkill() const { return RowOf(key).removeByGroundSkill; }
  bool NextLevel() const { return RowOf(key).next.has_value(); }
  int GetTopType() const { return RowOf(key).type; }

  virtual void Remove() = 0;  // takes a hit
  // The same from a removal next to it, if it is of a kind that feels those.
  void RemoveByGround(bool removeBySkill);

 protected:
  virtual void InitRes() = 0;
  void RemoveEnd();
};

class TopObj : public Top {
 public:
  void Remove() override;

 private:
  void InitRes() override;
};

class TopManage : public Singleton<TopManage> {
 public:
  void InitTop() const;
  void TopInstantiate(int row, int col, GameTopKey key) const;

  // Hits the cell's blocker, if it has one.
  void CheckRemove(int row, int col) const;
  void CheckRemoveByGround(int row, int col, bool removeBySkill) const;

  // No blocker keeps the cell's piece from matching.
  bool CheckObjMatch(int row, int col) const;
  // The blockers above, below, right and left of the cell.
  std::vector<Top*> GetTopRound(int row, int col) const;
};

}  // namespace qm
