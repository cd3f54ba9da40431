// A BoardGame for the level's flow. The windows that the flow hands over to are empty ones here, so that a test sees
// the hand-over and nothing of what those windows go on to do.
#pragma once

#include <gtest/gtest.h>

#include "data/player/user_data.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/board_game.h"

namespace qm {

using Names = std::vector<std::string>;

class LevelGame : public BoardGame {
 public:
  explicit LevelGame(const RunOptions& options = {}) : BoardGame(options) {
    for (const char* window : {"WinWindow", "BuyMoveWindow", "BuyPropWindow", "ExitGameWindow", "RePlayWindow"}) {
      levelFolder.Write(fmt::format("UI/{0}/{0}.json", window), R"({"UIWindowBase": {}})");
    }
    HoldBoot();
  }
  explicit LevelGame(const LevelText& level, const RunOptions& options = {}) : LevelGame(options) { Start(level); }

  // The game time that passes until the condition holds.
  float TimeUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    WaitUntil("the moment that is being timed", condition);
    return static_cast<float>(Time::Now() - start);
  }

  // The game time from now until each condition first holds, for things that may happen in any order.
  std::vector<float> TimesUntil(const std::vector<std::function<bool()>>& conditions) {
    const double start = Time::Now();
    std::vector<float> times(conditions.size(), -1);
    WaitUntil("the moments that are being timed", [&] {
      for (size_t i = 0; i < conditions.size(); ++i) {
        if (times[i] < 0 && conditions[i]()) times[i] = static_cast<float>(Time::Now() - start);
      }
      return std::ranges::find(times, -1.f) == times.end();
    });
    return times;
  }

  // The kinds of the specials on the board, a letter each, in the order of SkillType.
  std::string Specials() const {
    std::string letters;
    for (const auto& [type, letter] : {std::pair{SkillType::SkillF, 'F'},
                                       {SkillType::SkillH, 'L'},
                                       {SkillType::SkillV, 'L'},
                                       {SkillType::SkillT, 'T'},
                                       {SkillType::SkillC, 'C'}}) {
      letters.append(std::ranges::count(Board().Pieces(), type, &Candy::nowSkillType), letter);
    }
    return letters;
  }
};

inline GameScene& Flow() { return *GameScene::Instance(); }
inline UserData& Player() { return *UserData::Instance(); }
inline bool IsShown(std::string_view path) { return static_cast<bool>(Scenes::Find(path)); }

// Each piece stands alone, so that nothing matches whatever it is turned into. Seven are too few to be shuffled.
inline constexpr const char* kLonePieces = "A # B # C # D\n# E # F # A #";

// Swapping the first two pieces frees the bear, which is the whole goal.
inline LevelText OneMoveWin(int moves, const std::string& more = "") {
  return {.layout = "A B A A S1 " + more, .moves = moves, .target = "S1", .targetCount = 1};
}

}  // namespace qm
