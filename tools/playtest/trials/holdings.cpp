#include "playtest/trials/holdings.h"

#include <fmt/format.h>

#include "data/records/record_manager.h"
#include "data/records/stored.h"

namespace qm {

Holdings Holdings::Now() {
  const UserData& user = *UserData::Instance();
  const auto owed = [](const std::string& key) { return RecordManager::GetIntRecord("Owed", key, 0); };
  const int owedLives =
      owed("Lives") + owed("StarChestLives") + owed("LevelChestLives") + owed("TimedChestLives") + owed("GiftLives");
  // Each time-limited chest keeps keys of its own. Opening one owes its end, which moves on to the next chest: from
  // then on the keys of the one opened are spent, with any still owed to it, since the ledger pays keys first.
  const int endsOwed = owed("TimedChestEnds");
  const int timedChest = user.GetNextXinshibaoxiang() + endsOwed * UserData::GetXinshibaoxiangNum();
  const int keys =
      endsOwed > 0 ? RecordManager::GetIntRecord("Activity", NumberedKey("XianshibaoxiangYaoshiNum_", timedChest), 0)
                   : user.GetXianshibaoxiangYaoshiNum() + owed("Keys");
  Holdings now{
      user.GetUserLevel(),
      user.GetUserStageLevel(),
      user.GetUserGold() + owed("Gold"),
      user.GetUserLife() + static_cast<int>(user.GetUserBoxLife().size()) + owedLives + user.GetClaimedBoxLife(),
      user.GetUserStarBox() + owed("Stars"),
      timedChest,
      keys};
  for (int id = 1; id <= UserData::kBoosterCount; ++id) {
    now.boosters[id - 1] = user.GetUserPropByID(id) + owed(fmt::format("Booster{}", id));
  }
  return now;
}

std::string Holdings::Describe() const {
  return fmt::format("level {} stage {}, gold {}, lives {}, stars {}, timed chest {} with keys {}, boosters {}",
                     completed, stage, gold, lives, stars, timedChest, keys, fmt::join(boosters, " "));
}

}  // namespace qm
