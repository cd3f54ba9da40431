// The layer under the pieces: ice, which loses a stage whenever the piece above it goes, and jam, which spreads.
#pragma once

#include "board/rules/board_tables.h"
#include "engine/scene/component.h"
#include "framework/core/singleton.h"

namespace qm {

// A cell's ice or jam as the rules know it.
class Down : public Component {
 public:
  GameDownKey key{};
  int row = 0;
  int col = 0;

  void Init(GameDownKey newKey, int newRow, int newCol);

  bool isRemoveByObj() const { return RowOf(key).removeByObj; }
  bool isAffectByObj() const { return RowOf(key).affectByObj; }
  bool NextLevel() const { return RowOf(key).next.has_value(); }

  virtual void Remove() = 0;  // takes a hit

 protected:
  virtual void InitRes() = 0;
  void RemoveEnd();
};

class DownObj : public Down {
 public:
  void Remove() override;

 private:
  void InitRes() override;
};

class DownManage : public Singleton<DownManage> {
 public:
  void InitDown() const;
  void DownInstantiate(int row, int col, GameDownKey key) const;

  // The piece in that cell is going: hits what lies under it.
  void CheckRemove(int row, int col) const;
  // Spreads jam into the cell, unless something lies there already.
  void AffectD(int row, int col) const;
};

}  // namespace qm
