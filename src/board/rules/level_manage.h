// The level being played: its file, adjusted to the player. iMove counts down as moves are made.
#pragma once

#include "board/rules/level_data.h"
#include "framework/core/singleton.h"

namespace qm {

class LevelManage : public Singleton<LevelManage>, public LevelData {
 public:
  // Losses ease a challenge level. Throws ResourceError, and changes nothing, when a file is missing or faulty.
  void LoadLevelData(int level, int loseNum, bool isDifficultLevel);

  // Uses up the column's next preset drop (yuliu: reserved).
  std::optional<GameObjKey> TakeYuliuKey(int col);

  // No level is marked as a hard one.
  bool GetDifficult(int /*level*/) const { return false; }
  // Whether a level is one that changes for a player on a winning streak (sutong: speed run), and whether this one did.
  static bool GetSutong(int level);
  bool GetIsSutong() const { return isSutong_; }

 private:
  PresetDrops yuliuObj_;
  std::vector<int> yuliuUsed_;  // by column
  bool isSutong_ = false;
};

}  // namespace qm
