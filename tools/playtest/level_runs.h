// The bot's runs of whole levels, each in a game of its own, and the table that "playtest levels" prints of them.
#pragma once

#include <iosfwd>
#include <string>

#include "playtest/driver.h"

namespace qm {

struct LevelRun {
  int level = 1;
  bool challenge = false;
  bool untilGoal = false;  // stop as the goal is met, before the bonus sweep and the stars
  RunOptions options;
};

struct LevelReport {
  std::string result = "error";  // or won, lost, stuck
  std::string reason;            // of an error or a stuck board
  int movesUsed = 0;
  int score = 0;
  int stars = 0;
  long frames = 0;

  bool IsSound() const { return result == "won" || result == "lost"; }
};

LevelReport PlayLevel(const LevelRun& run);

struct LevelSeries {
  LevelRun first;  // each further run of a level takes the next seed
  int lastLevel = 1;
  int runs = 1;
  int jobs = 1;  // processes, since a process holds one game
};

// Prints CSV in the order of levels and seeds, and reasons to standard error. Returns how many runs were not sound.
// Refuses jobs side by side on a data folder given in the options, as they would write over each other.
int PlayLevels(const LevelSeries& series, std::ostream& out);

}  // namespace qm
