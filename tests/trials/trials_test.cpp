// Short, seeded runs of the playtest trials, and the faults that each must notice. The long runs are in
// docs/testing.md.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <sstream>

#include "data/player/user_data.h"
#include "engine/core/files.h"
#include "framework/ui/ui_manager.h"
#include "map/fly_in/reward_ledger.h"
#include "playtest/board_driver.h"
#include "playtest/trials/career.h"
#include "playtest/trials/child_process.h"
#include "playtest/trials/frame_check.h"
#include "playtest/trials/holdings.h"
#include "playtest/trials/kills.h"
#include "playtest/trials/monkey.h"
#include "playtest/trials/mutations.h"
#include "playtest/trials/saves.h"
#include "windows/chest/chest_table.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

TEST(Monkey, PlaysFromEachKindOfSaveInBothModes) {
  struct Case {
    int completed;
    bool dev;
    double minutes;
  };
  for (const auto& [completed, dev, minutes] : {Case{0, false, 8}, Case{750, false, 4}, Case{1500, true, 4}}) {
    GameDriver game({.seed = 5, .dev = dev});
    SkipAhead(game, completed);
    Monkey monkey(game);
    monkey.Play(minutes * 60);
    std::ostringstream report;
    monkey.Report(report);
    EXPECT_GT(monkey.Visits("GameScene"), 0) << report.str();
    if (!dev) {
      EXPECT_GE(UserData::Instance()->GetUserLevel(), std::min(completed + 1, UserData::GetMaxLevel())) << report.str();
    }
  }
}

TEST(HangWatch, CountsABoardThatNobodyPlays) {
  GameDriver game;
  BoardDriver board(game);
  board.StartLevel(20);
  board.WaitUntilSettled();
  HangWatch watch;
  const auto idle = [&] {
    for (double waited = 0; waited <= HangWatch::kHangSeconds; waited += 1) {
      game.Wait(1);
      watch.Check(game, 1);
    }
  };
  EXPECT_THROW(idle(), PlaytestFailure);
  EXPECT_TRUE(watch.IsWorried());
}

TEST(Career, KeepsTheAccountsOfANewPlayerOverDaysAndRestarts) {
  CareerPlan plan{.lastLevel = 14, .levelsADay = 6, .levelsBetweenKills = 4, .mostHours = 2};
  plan.mustSee = {"WinWindow", "SigninWindow"};
  std::ostringstream diary;
  const CareerReport report = PlayCareer(plan, diary);
  EXPECT_GE(report.days, 3) << diary.str();
  EXPECT_GE(report.restarts, 4);
  EXPECT_GE(report.starsWon, 14);
}

TEST(Career, GoesOnIntoTheChampionStages) {
  std::ostringstream diary;
  const CareerReport report = PlayCareer({.completed = 1497, .lastLevel = 1500, .championStages = 2}, diary);
  EXPECT_GE(report.starsWon, 3) << diary.str();
}

// The time-limited chest keeps keys of its own, and opening it owes its end, which the next start pays. Whether the
// game is quit or killed with the end still owed, what the player holds is the same after the start as before it: the
// keys that opened the chest are spent from the moment it deals its cards.
TEST(Career, CountsTheKeysOfAnOpenedTimedChestSpentWhileItsEndIsOwed) {
  constexpr int kCompleted = 30;
  for (const bool quit : {false, true}) {
    GameDriver game;
    SkipAhead(game, kCompleted);
    UserData& user = *UserData::Instance();
    const int chest = user.GetNextXinshibaoxiang();
    user.AddXianshibaoxiangYaoshiNum(UserData::GetXianshibaoxiangNeedYaoshiNum());
    game.WaitForScene("LevelScene");
    UIManager::OpenTreasureChest(static_cast<int>(ChestType::Timed));
    game.WaitUntil("the chest's open button", [&] { return game.CanTap("clickBtn"); });
    game.Tap("clickBtn");
    ASSERT_EQ(RewardLedger::Owing(Owed::TimedChestEnds), 1);
    const Holdings opened = Holdings::Now();

    if (quit) game.GetGame().Quit();
    game.Restart();
    game.WaitForScene("LevelScene");
    EXPECT_EQ(UserData::Instance()->GetNextXinshibaoxiang(), chest + UserData::GetXinshibaoxiangNum());
    EXPECT_EQ(Holdings::Now().Describe(), opened.Describe()) << "quit: " << quit;
  }
}

// From a save with levels completed, so that there are levels to lose however few the monkey completes between kills
// on a busy machine.
TEST(Kills, LeaveEveryRecordReadableAndEveryLevel) {
  constexpr int kCompleted = 5;
  const TemporaryFolder data;
  {
    GameDriver game({.dataFolder = data.Path()});
    SkipAhead(game, kCompleted);
  }
  const KillReport report = KillRepeatedly({.seed = 3, .dataFolder = data.Path()}, 12);
  EXPECT_GE(report.completed, kCompleted);
}

TEST(Kills, NoticeADamagedRecord) {
  const TemporaryFolder data;
  data.Write("Record/UserData.json", "{\"UserLevel\": ");
  EXPECT_THROW(KillRepeatedly({.dataFolder = data.Path()}, 2), PlaytestFailure);
}

TEST(Mutations, OfEachKindGiveADefaultOrAClearError) {
  for (const InputKind kind :
       {InputKind::record, InputKind::level, InputKind::tutorial, InputKind::table, InputKind::bridge}) {
    std::ostringstream faults;
    const MutationReport report = FeedMutations({.kind = kind, .count = 400, .playEvery = 200}, faults);
    EXPECT_EQ(report.faults, 0) << faults.str();
    EXPECT_GT(report.taken, 0);
    EXPECT_GT(report.refused, 0);
    EXPECT_EQ(report.played, 2);
  }
}

// The game goes on where it cannot save, says so once and clearly, and saves again once it can.
TEST(DataFolder, ThatTakesNoFileGivesOneClearMessageAndTheGameGoesOn) {
  const TemporaryFolder folder;
  folder.Write("file", "in the way of the data folder");
  struct Case {
    const char* what;
    std::string dataFolder;
    const char* reason;
    std::optional<rlim_t> sizeLimit;
  };
  for (const auto& [what, dataFolder, reason, sizeLimit] :
       {Case{"a file in the way", folder.Path() + "/file/data", "Not a directory", std::nullopt},
        Case{"a disk that takes nothing", folder.Path() + "/full", "File too large", 0},
        // whose signal would end the game, rather than fail the write, at the first record larger than that
        Case{"a limit on the size of a file", folder.Path() + "/limited", "File too large", 100}}) {
    ChildProcess child([data = dataFolder, limit = sizeLimit](Tally& tally) {
      if (limit) {
        const rlimit bytes{*limit, *limit};
        setrlimit(RLIMIT_FSIZE, &bytes);
      }
      GameDriver game({.seed = 4, .dataFolder = data});
      Monkey monkey(game);
      monkey.restarts = false;  // which would forget what could not be saved
      tally.Begin(game.CatchError([&] { monkey.Play(6 * 60); }));
      tally.progress = UserData::Instance()->GetUserLevel();
    });
    EXPECT_EQ(child.Wait(), std::nullopt) << what;
    EXPECT_THAT(child.GetTally().task.data(), AllOf(HasSubstr("could not be saved"), HasSubstr(reason))) << what;
    EXPECT_EQ(std::ranges::count(child.ErrorOutput(), '\n'), 1) << child.ErrorOutput();
    EXPECT_GT(child.GetTally().progress, 0) << what;
  }
}

// A brief session on a small screen, every frame of it drawn as the game draws it and afresh.
TEST(FrameCheck, FindsEveryFrameOfASessionAsItIsDrawnAfresh) {
  std::ostringstream out;
  const FrameCheckReport report = CheckFrames({.options = {.seed = 2, .size = {360, 640}}, .brief = true}, out);
  EXPECT_EQ(report.differing, 0) << out.str();
  EXPECT_GT(report.frames, 1000);
}

// A pixel differs by more than 3 levels of a colour, and a frame by more than a handful of such pixels.
TEST(FrameCheck, CountsThePixelsThatDifferAndTheBoxAroundThem) {
  struct Case {
    std::vector<glm::ivec3> changes;  // x, y and levels added to the red of the pixel
    int pixels;
    int levels;
    glm::ivec2 min;
    glm::ivec2 max;
    bool matters;
  };
  std::vector<glm::ivec3> row;
  for (int x = 10; x < 19; ++x) row.push_back({x, 12, -40});
  std::vector<glm::ivec3> faint;
  for (int x = 0; x < 40; ++x) faint.push_back({x, 5, 3});
  for (const auto& [changes, pixels, levels, min, max, matters] : {
           Case{{}, 0, 0, {}, {}, false},
           Case{faint, 0, 3, {}, {}, false},
           Case{{{5, 7, 4}, {30, 20, 90}}, 2, 90, {5, 7}, {30, 20}, false},
           Case{row, 9, 40, {10, 12}, {18, 12}, true},
       }) {
    Bitmap drawn(40, 30);
    for (Bitmap::Pixel& pixel : drawn.pixels) pixel = {.b = 90, .g = 120, .r = 100, .a = 255};
    Bitmap afresh = drawn;
    for (const glm::ivec3 change : changes) afresh.At(change.x, change.y).r += change.z;
    const FrameDifference difference = Compare(drawn, afresh);
    SCOPED_TRACE(testing::Message() << changes.size() << " changed");
    EXPECT_EQ(difference.pixels, pixels);
    EXPECT_EQ(difference.levels, levels);
    EXPECT_EQ(difference.min, min);
    EXPECT_EQ(difference.max, max);
    EXPECT_EQ(difference.Matters(), matters);
  }
}

}  // namespace
}  // namespace qm
