// The player's records after a kill at any save: what a change writes in several cells lands whole or not at all.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "data/player/user_data.h"
#include "engine/core/files.h"
#include "playtest/game_driver.h"
#include "support/kill_after_saves.h"

namespace qm {
namespace {

UserData& User() { return *UserData::Instance(); }

struct Change {
  const char* name;
  std::function<void()> before;  // unless empty, in a game of its own on the same data folder
  std::function<void()> change;  // from boot, in the game that is killed
  std::function<void()> expect;  // on the next start
};

// Runs the change in another process that is killed after that many saves, and says whether the kill came first.
bool KilledAfter(int saves, const std::string& dataFolder, const Change& change) {
  return KilledDuring([&] {
    savesBeforeKill = saves;
    GameDriver game({.dataFolder = dataFolder});
    game.HoldBoot();
    change.change();
  });
}

TEST(PlayerKill, NoSaveOfAChangeLeavesItHalfMade) {
  const Change changes[] = {
      {"the first run",
       {},
       [] {},
       [] {
         EXPECT_EQ(User().GetUserLife(), UserData::kMaxLives);
         EXPECT_EQ(User().GetUserLevel(), 0);
       }},
      // A day signed without its count moving on pays the same day again tomorrow; the other way, a second claim today.
      {"a sign-in", [] { User().SetUserLevel(10); }, [] { User().SetTodySignin(); },
       [] { EXPECT_EQ(User().GetTodaySinin(), User().GetSigninNum() == 2); }},
  };
  for (const Change& change : changes) {
    for (int saves = 1;; ++saves) {
      SCOPED_TRACE(testing::Message() << change.name << ", killed after " << saves << " saves");
      const TemporaryFolder data;
      if (change.before) {
        GameDriver game({.dataFolder = data.Path()});
        game.HoldBoot();
        change.before();
      }
      const bool killed = KilledAfter(saves, data.Path(), change);
      GameDriver game({.dataFolder = data.Path()});
      game.HoldBoot();
      change.expect();
      if (!killed) break;
    }
  }
}

}  // namespace
}  // namespace qm
