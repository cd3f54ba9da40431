/*
 * Keeps two numbers in one stored record, the challenge levels completed and the gift packs taken.
 * The level is capped when written and clamped when read, so callers get 0 to 20 whatever the
 * record holds.
 */
#include "data/player/user_data_difficult.h"

#include <algorithm>

#include "data/records/stored.h"

namespace qm {

namespace {
Stored<int> Level() { return {"UserDataDifficult", "UserLevel"}; }
Stored<int> PacksTaken() { return {"UserDataDifficult", "RewardCount"}; }
}  // namespace

int UserDataDifficult::GetUserLevel() const { return std::clamp(Level().Get(), 0, GetMaxLevel()); }
// With 3 levels completed this is 4; with all 20 completed it stays 20.
int UserDataDifficult::GetUserSelectLevel() const { return std::min(GetUserLevel() + 1, GetMaxLevel()); }
void UserDataDifficult::SetUserLevel(int level) { Level().Set(std::min(level, GetMaxLevel())); }
void UserDataDifficult::AddUserLevel() { SetUserLevel(GetUserLevel() + 1); }
int UserDataDifficult::GetRewardCount() const { return PacksTaken().Get(); }
void UserDataDifficult::SetRewardCount() { PacksTaken().Add(); }

}  // namespace qm
