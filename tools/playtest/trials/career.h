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

// What a keen player from a first launch is sure to come across, by the game's own rules, in a career to at least that
// level: every level is completed in the win window, and the map offers sign-in after the fifth win, or at the next
// start if that is cut short. Nothing makes a player open a chest or the shop: the map's guide points at a chest that
// can be opened but leaves the play button live, and the shop opens only on a purchase with too little gold.
struct Sight {
  const char* window;
  int lastLevel;
};
inline constexpr Sight kCertainSights[] = {{"WinWindow", 1}, {"SigninWindow", 6}};
// Those that a career from a first launch to this level must come across.
std::vector<std::string> CertainSights(int lastLevel);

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
