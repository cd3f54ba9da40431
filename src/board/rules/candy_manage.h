// The piece factory: makes pieces, fills the board so that no match stands ready, and chooses what the refill drops.
#pragma once

#include <span>

#include "board/rules/candy.h"
#include "framework/core/singleton.h"

namespace qm {

class CandyManage : public Singleton<CandyManage> {
 public:
  int iCandyNum = 0;  // playable cells

  // A piece from the pool; placed at the cell with setPosition, entered in the grid with isSetCandy.
  Candy& CandyInstantiate(int row, int col, GameObjKey key, bool setPosition, bool isSetCandy);
  void InitCandy();
  // Lets every piece look at the layers around it, once they all exist.
  void Refresh();

  // By the level's spawn weights, less the keys to avoid. With none left, the level's first key.
  GameObjKey GetRandomCandy(std::span<const GameObjKey> avoid = {}) const;
  // For a refill that ends in that cell: a preset drop, a fish box that the goal needs, or a key that makes no match.
  GameObjKey GetRandomCandy(Cell cell);
  // Gives a plain piece one of the level's colours, if it can one that makes no match where it stands.
  void Recolour(Candy& candy) const;
  // The commonest key among the pieces that a magic ball could take.
  GameObjKey GetRandomCandy2() const;

  // The seconds that a swap takes.
  float GetOneTime() const;
  // The piece under a screen point.
  Candy* CandyTouchChecker(Vec2 screenPoint) const;
  // The neighbour that a drag points at, once it is long enough.
  Candy* GetChangeObj(const Candy& candy, Vec2 startFingerPos, Vec2 nowFingerPos) const;
  Candy* GetObjByOrientation(const Candy& candy, OrientationType type) const;
  Candy* GetObjByRowCol(int row, int col, OrientationType type) const;
  bool DistanceChecker(const Candy& candy1, const Candy& candy2) const;  // they are neighbours
  // Exchanges their cells; on screen they stay where they are.
  void SwapCandyPosition(Candy& candy1, Candy& candy2) const;
  // It is part of a line of three or of a square.
  bool CheckCanRemvoe(const Candy& candy) const;
  // Its idle neighbours above, below, left and right; null where there is none.
  std::array<Candy*, 4> GetCandyRound(const Candy& candy) const;
  // The piece in that cell is going: hits its idle neighbours.
  void CheckRemoveGround(int row, int col, SkillType skillType) const;

 private:
  void Reroll(Candy& candy) const;
  std::optional<GameObjKey> NextFishBox();

  bool noFishBox_ = false;  // the last box dropped was an empty one
};

}  // namespace qm
