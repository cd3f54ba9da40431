// The player's progress through the challenge levels.
#pragma once

#include "framework/core/singleton.h"

namespace qm {

class UserDataDifficult final : public Singleton<UserDataDifficult> {
 public:
  // The game being started or played is a challenge level. Not saved.
  bool isDifficultLevel = false;

  int GetUserLevel() const;        // completed
  int GetUserSelectLevel() const;  // the one to play
  static constexpr int GetMaxLevel() { return 20; }
  void SetUserLevel(int level);
  void AddUserLevel();

  // Gift packs taken. SetRewardCount counts one more.
  int GetRewardCount() const;
  void SetRewardCount();
};

}  // namespace qm
