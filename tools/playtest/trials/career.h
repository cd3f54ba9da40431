// A player's life in the game: from some point, through the real screens and input, over several days, with the game
// closed and killed on the way. The accounts are kept apart from the game's and must agree with it: the stars won are
// the stars in the chest, every restart keeps what the player had, and nothing ever drops below nothing. Anything else
// is a PlaytestFailure.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace qm {

struct CareerPlan {
  RunOptions options;
  int completed = 0;       // at the start; 0 is a first launch
  int lastLevel = 130;     // plays until it is completed
  int championStages = 0;  // and so many stages after the last level
  int levelsADay = 30;
  int levelsBetweenKills = 9;
  double mostHours = 30;             // of game time; more is a failure
  std::vector<std::string> mustSee;  // windows that the player has to come across on the way
};

struct CareerReport {
  int days = 0;
  int restarts = 0;
  int starsWon = 0;
  int starChests = 0;
  double hours = 0;
};

// Writes a line for each day.
CareerReport PlayCareer(const CareerPlan& plan, std::ostream& diary);

}  // namespace qm
