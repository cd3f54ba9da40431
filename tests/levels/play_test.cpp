// The bot plays the packaged levels in the real game.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "board/rules/tutorial_gate.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "levels/packaged_levels.h"
#include "playtest/bot.h"
#include "playtest/level_runs.h"

namespace qm {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kStride = 31;  // a sample, since the sanitizers are many times slower
#else
constexpr int kStride = 1;
#endif
// Splits the levels into separate test cases, which a runner can spread over processes.
constexpr int kShards = 16;

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, PlaysToItsEnd) {
  for (const bool challenge : {false, true}) {
    const int last = challenge ? UserDataDifficult::GetMaxLevel() : UserData::GetMaxLevel();
    // The shards interleave. With a stride of 1, shard 2 plays levels 3, 19, 35 and so on, and the
    // sixteen together play each level once. With a stride of 31 it plays 63, 559 and so on.
    for (int level = 1 + GetParam() * kStride; level <= last; level += kShards * kStride) {
      const LevelReport report = PlayLevel({.level = level, .challenge = challenge});
      EXPECT_TRUE(report.IsSound()) << LevelPath(level, challenge) << ": " << report.reason;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, EveryLevel, testing::Range(0, kShards));

class EveryTutorial : public testing::TestWithParam<int> {};

TEST_P(EveryTutorial, CanBeFollowedToItsEnd) {
  // Counts the scripts found. Levels without one are skipped, so without the check at the end the
  // test would pass even if no script could be read.
  int tutorials = 0;
  for (int level = 1; level <= UserData::GetMaxLevel(); ++level) {
    const std::string script = PackagedText(fmt::format("Data/Guide/Guid_{}", level));
    if (script.empty()) continue;
    SCOPED_TRACE(fmt::format("level {}", level));
    ++tutorials;
    const nlohmann::json steps = nlohmann::json::parse(script)["GuideList"];
    // Only steps of type 1 cost the player a move, so their number is what the bot must have used
    // when the tutorial ends.
    const auto swaps = std::count_if(steps.begin(), steps.end(), [](auto& step) { return step["GuideType"] == 1; });

    GameDriver game({.seed = static_cast<std::uint64_t>(GetParam())});
    BoardDriver board(game);
    board.StartLevel(level);
    board.WaitUntilSettled();
    // Checked before the bot starts, since a level whose tutorial did not begin would give it
    // nothing to follow.
    ASSERT_TRUE(Tutorial().IsGuide());
    Bot bot(game);
    ASSERT_NO_THROW(bot.FollowTutorial());
    EXPECT_EQ(bot.MovesUsed(), swaps);
    EXPECT_TRUE(board.WaitUntilIdle()) << "nothing is left for the player to do";
  }
  EXPECT_GT(tutorials, 0);
}

// The end of the range is exclusive: seeds 1 to 5 in a full run, and seed 1 alone when levels are
// sampled.
INSTANTIATE_TEST_SUITE_P(Seed, EveryTutorial, testing::Range(1, kStride == 1 ? 6 : 2));

TEST(LevelSeries, PrintsTheSameTableForAnyNumberOfJobs) {
  std::ostringstream alone;
  std::ostringstream shared;
  EXPECT_EQ(PlayLevels({.lastLevel = 2, .runs = 2}, alone), 0);
  EXPECT_EQ(PlayLevels({.lastLevel = 2, .runs = 2, .jobs = 3}, shared), 0);
  EXPECT_EQ(alone.str(), shared.str());
  // The regex has to match the whole text, so it fixes the header, the four rows and their order
  // by level and then by run, whichever job finishes first.
  EXPECT_THAT(alone.str(), testing::MatchesRegex("level,.*\n1,1,won,.*\n1,2,won,.*\n2,1,won,.*\n2,2,won,.*\n"));
}

// Jobs side by side on one data folder would write over each other's records.
TEST(LevelSeries, RefusesJobsSideBySideOnOneDataFolder) {
  const TemporaryFolder data;
  std::ostringstream out;
  // The folder is named explicitly, so both jobs would share it. The same series without the jobs
  // is accepted below.
  const LevelSeries series{.first = {.options = {.dataFolder = data.Path()}}, .lastLevel = 2, .jobs = 2};
  EXPECT_THROW(PlayLevels(series, out), std::invalid_argument);
  EXPECT_EQ(PlayLevels({.first = series.first, .lastLevel = 2}, out), 0) << "one job at a time plays on it";
}

TEST(LevelSeries, TellsALostAStuckAndAFaultyLevelApart) {
  nlohmann::json lost = nlohmann::json::parse(PackagedText(LevelPath(7)));
  lost["Objective"]["imove"] = 1;
  // Copied from the lost level, so it too has a single move. Covering the whole top layer with A1
  // leaves no move to make, and that must be reported as stuck and not as lost.
  nlohmann::json stuck = lost;
  for (auto& row : stuck["board"]["top"]) std::fill(row.begin(), row.end(), "A1");

  const TemporaryFolder folder;
  for (const auto& [text, result] : {std::pair{lost.dump(), "lost"}, {stuck.dump(), "stuck"}, {"{}", "error"}}) {
    // The changed level is written under the path of the packaged one, in a resource folder of its
    // own, so that it is played in its place. Each round overwrites the file of the round before.
    const RunOptions options{.resourceFolders = {folder.Write(LevelPath(7) + ".json", text)}};
    EXPECT_EQ(PlayLevel({.level = 7, .options = options}).result, result);
  }
}

}  // namespace
}  // namespace qm
