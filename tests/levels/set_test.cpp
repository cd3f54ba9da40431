// What the levels promise as a set, read from the baked files. Each one's own fairness is checked as it is baked.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/rules/level_manage.h"
#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "levels/packaged_levels.h"
#include "playtest/game_driver.h"

namespace qm {
namespace {

// Up to this level the goals may repeat freely. After it, three in a row of one kind are refused.
constexpr int kLastDrawnByHand = 40;
// Anything new must have appeared by this level, and the champions' levels all come from after it.
constexpr int kLastArrival = 400;

LevelData Load(int level, bool challenge = false) {
  return ParseLevel(PackagedText(LevelPath(level, challenge)), LevelPath(level, challenge));
}

// With its layer, and with or without its stage: "top A3", "top A".
template <class Key>
std::string Name(const std::string& layer, const std::optional<Key>& key, bool withStage) {
  if (!key) return "";
  const std::string name = layer + " " + EnumName(*key);
  if (withStage) return name;
  // A "top B" without a number is a thing of its own and is called "net", while "top B2" loses its
  // stage and becomes "top B". A name without digits stays whole, as the search then returns npos.
  return name == "top B" ? "net" : name.substr(0, name.find_first_of("123456789"));
}

std::vector<std::string> Contents(const LevelCell& cell, bool withStage) {
  // Keys up to G are left out, so boards that differ only in those count as alike. An empty
  // optional compares less than any value, so a vacant cell is no element either.
  const bool isElement = cell.obj > GameObjKey::G;
  return {Name("floor", std::optional(cell.floor), true), Name("obj", isElement ? cell.obj : std::nullopt, withStage),
          Name("top", cell.top, withStage), Name("down", cell.down, withStage),
          Name("collect", cell.collect, withStage)};
}

TEST(LevelSet, EveryLevelIsUniqueAndWithinItsLimits) {
  std::map<std::string, std::string> layouts;
  for (const bool challenge : {false, true}) {
    for (int number = 1; number <= (challenge ? UserDataDifficult::GetMaxLevel() : UserData::GetMaxLevel()); ++number) {
      const std::string path = LevelPath(number, challenge);
      SCOPED_TRACE(path);
      const LevelData level = Load(number, challenge);
      EXPECT_GE(level.iMove, 15);
      EXPECT_LE(level.iMove, 45);
      EXPECT_LT(level.levelMasteryScore1, level.levelMasteryScore2);
      EXPECT_LT(level.levelMasteryScore2, level.levelMasteryScore3);
      if (LevelManage::GetSutong(number)) {
        EXPECT_GE(level.gemSpawnChance.size(), 5u) << "a skilled player would be dealt another colour";
        // Taking 5 moves away must leave the general minimum of 15, so these levels need at least
        // 20.
        EXPECT_GE(level.iMove - 5, 15) << "a skilled player would be left too few moves";
      }

      // The width goes first, because the cells are read as one sequence: six equal cells would
      // otherwise look the same as 2 by 3 and as 3 by 2. The comma is added for an empty name too,
      // which keeps every layer in its place.
      std::string layout = std::to_string(level.cells.Width());
      for (const LevelCell& cell : level.cells) {
        for (const std::string& name : Contents(cell, /*withStage=*/false)) layout += name + ",";
      }
      // An emplace on a known layout changes nothing and returns the earlier entry, so a failure
      // shows the paths of both levels.
      EXPECT_EQ(layouts.emplace(layout, path).first->second, path) << "two levels have one layout";
    }
  }
}

TEST(LevelSet, GoalsTakeTurnsAndEverythingIsTaughtThenUsed) {
  std::vector<LevelType> goals;
  std::map<std::string, int> firstSeen;
  std::map<std::string, int> lateLevels;
  for (int number = 1; number <= UserData::GetMaxLevel(); ++number) {
    const LevelData level = Load(number);
    goals.push_back(level.iLevelType);
    if (number > kLastDrawnByHand) {
      // Looking back three entries stays within the list, since more than 40 goals have been added
      // by now.
      EXPECT_LT(std::count(goals.end() - 3, goals.end(), level.iLevelType), 3) << number;
    }
    // A set, so a level counts once for a name however many cells hold it.
    std::set<std::string> seen{fmt::format("goal {}", static_cast<int>(level.iLevelType))};
    for (const LevelCell& cell : level.cells) {
      for (const std::string& name : Contents(cell, /*withStage=*/false)) seen.insert(name);
    }
    for (const std::string& name : seen) {
      // Keeps the first level seen, because emplace does not replace an existing entry. The line
      // after it adds 1 for levels past 400 and 0 for the others.
      firstSeen.emplace(name, number);
      lateLevels[name] += number > kLastArrival;
    }
  }

  for (int kind = 1; kind <= static_cast<int>(LevelType::Bread); ++kind) {
    // At least 8 percent of the levels have this goal, reckoned in whole numbers: of 500 levels,
    // 40 would do.
    EXPECT_GE(std::ranges::count(goals, LevelType(kind)) * 100, std::ssize(goals) * 8) << kind;
    EXPECT_LE(firstSeen.at(fmt::format("goal {}", kind)), 100);
  }
  for (const char* name : {"floor W", "floor N", "floor K", "floor E", "obj S",    "obj Z",  "obj Y",
                           "obj J",   "obj H",   "obj CM",  "obj YU",  "obj MFG",  "obj MB", "obj MQ",
                           "obj SJ",  "top A",   "top B",   "net",     "down ICE", "down D", "collect I"}) {
    EXPECT_GE(lateLevels[name], 50) << name;
  }
  for (const auto& [name, number] : firstSeen) {
    EXPECT_LE(number, kLastArrival) << name;
    // A name is taught if the level where it first appears has a guide. Names that arrive together
    // share that guide.
    EXPECT_NE(PackagedText(fmt::format("Data/Guide/Guid_{}", number)), "") << name << " arrives untaught";
  }
}

TEST(LevelSet, ChampionsReplayThreeHundredDifferentLateLevels) {
  const GameDriver game;
  std::set<int> levels;
  for (int stage = 1; stage <= 300; ++stage) {
    levels.insert(DataChampionLevel::Instance()->Numbered(stage).Int(ChampionLevelType::Level));
  }
  // The set drops repeats, so a full 300 means that no two stages share a level. Being sorted, its
  // first and last entries are enough to check the limits for all of them.
  EXPECT_EQ(levels.size(), 300u);
  EXPECT_GT(*levels.begin(), kLastArrival);
  EXPECT_LE(*levels.rbegin(), UserData::GetMaxLevel());
}

}  // namespace
}  // namespace qm
