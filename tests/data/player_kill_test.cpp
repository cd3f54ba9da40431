// The player's records after a kill at any save: what a change writes in several cells lands whole or not at all.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "data/player/user_data.h"
#include "data/records/record_manager.h"
#include "engine/core/files.h"
#include "playtest/game_driver.h"
#include "support/daily_values.h"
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

// A sign-in on a day new to the game, killed after any save and started again with the clock set back a day or a year,
// is made once, and no day that comes before it is signed after it.
TEST(PlayerKill, ASignInOnANewDayIsNotMadeAgainOnAClockSetBack) {
  constexpr double kDay = 24 * 3600;
  const auto signedDays = [] {
    std::vector<std::string> days;
    for (const std::string& key : RecordManager::GetData("UserData").Keys()) {
      if (key.starts_with("SigninDay") && RecordManager::GetBoolRecord("UserData", key, false)) days.push_back(key);
    }
    return days;
  };
  for (const double back : {kDay, 365 * kDay}) {
    for (int saves = 1;; ++saves) {
      SCOPED_TRACE(testing::Message() << "set back " << back / kDay << " days, killed after " << saves << " saves");
      const TemporaryFolder data;
      {
        GameDriver game({.dataFolder = data.Path(), .now = RunOptions{}.now - 2 * kDay});
        game.HoldBoot();
        User().SetUserLevel(10);
        User().SetTodySignin();
      }
      const bool killed = KilledDuring([&] {
        savesBeforeKill = saves;
        GameDriver game({.dataFolder = data.Path()});
        game.HoldBoot();
        User().SetTodySignin();
      });
      GameDriver game({.dataFolder = data.Path(), .now = RunOptions{}.now - back});
      game.HoldBoot();
      if (!User().GetTodaySinin()) User().SetTodySignin();  // as the map offers it
      // Signed whole on the 7th, or that day had not been stored, so that the 6th is new to the game.
      EXPECT_THAT(signedDays(), testing::AnyOf(testing::ElementsAre("SigninDay2026_5_5", "SigninDay2026_5_7"),
                                               testing::ElementsAre("SigninDay2026_5_5", "SigninDay2026_5_6"),
                                               testing::ElementsAre("SigninDay2026_5_5")));
      EXPECT_EQ(User().GetSigninNum(), static_cast<int>(signedDays().size()) + 1);
      if (!killed) break;
    }
  }
}

// What was counted on a date a year before is gone once the game's day has reached it again, whatever save a kill cuts
// on that day, and of what is counted then, each value that had landed is kept by the next start: those taken before
// the kill, in the order in which they were taken.
TEST(PlayerKill, AYearOnNoSaveLeavesLastYearsDayCountingOrLosesTodays) {
  const double lastYear = RunOptions{}.now;
  const auto yearOn = static_cast<double>(DateTime{2027, 5, 7, 0, 1}.ToSeconds());
  for (int saves = 1;; ++saves) {
    SCOPED_TRACE(testing::Message() << "killed after " << saves << " saves");
    const TemporaryFolder data;
    {
      GameDriver game({.dataFolder = data.Path(), .now = lastYear});
      game.HoldBoot();
      HaveNoAds();
      for (const DailyValue& value : kDailyValues) {
        value.take();
        value.take();  // so that a count of last year's shows as 2
      }
    }
    const bool killed = KilledDuring([&] {
      savesBeforeKill = saves;
      GameDriver game({.dataFolder = data.Path(), .now = yearOn});
      game.HoldBoot();
      for (const DailyValue& value : kDailyValues) value.take();
    });
    GameDriver game({.dataFolder = data.Path(), .now = yearOn + 60});
    game.HoldBoot();
    bool oneLost = false;
    for (const DailyValue& value : kDailyValues) {
      const int count = value.count();
      EXPECT_LE(count, 1) << value.name;
      EXPECT_FALSE(count > 0 && oneLost) << value.name << " landed after one taken before it was lost";
      EXPECT_FALSE(count == 0 && !killed) << value.name << " was lost";
      oneLost = oneLost || count == 0;
    }
    if (!killed) break;
  }
}

}  // namespace
}  // namespace qm
