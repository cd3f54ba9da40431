/*
 * Raises the player through UserData's own methods with the boot held, then saves the record, and
 * only after that restarts the game.
 */
#include "playtest/trials/saves.h"

#include "data/player/user_data.h"
#include "data/records/record_manager.h"

namespace qm {

void SkipAhead(GameDriver& game, int completed) {
  constexpr int kGold = 6000;
  constexpr int kBoosters = 8;
  constexpr int kStars = 15;
  // Returns before the boot is held, so with 0 the running game is not restarted either.
  if (completed == 0) return;
  game.HoldBoot();
  UserData& user = *UserData::Instance();
  user.SetUserLevel(completed);
  user.SetUserGold(kGold);
  for (int id = 1; id <= UserData::kBoosterCount; ++id) user.AddUserPropByID(id, kBoosters);
  for (int star = 0; star < kStars; ++star) user.AddUserStarBox();
  while (user.GetNexMagicBoxLevel() < completed) user.AddNexMagicBoxLevel();
  while (user.GetNextXinshibaoxiang() + UserData::GetXinshibaoxiangNum() <= completed) user.SetXinshibaoxiangEnd();
  RecordManager::SaveRecord("UserData", "initgame", false);
  game.Restart();
}

}  // namespace qm
