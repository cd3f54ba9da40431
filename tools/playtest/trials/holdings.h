// What a player owns, with what the map still owes them, read from the game's records: the career's accounts across a
// restart. A game that is quit or killed pays what the map owes when it next opens, so what the player holds stays the
// same however the game ends.
#pragma once

#include <array>
#include <string>

#include "data/player/user_data.h"

namespace qm {

struct Holdings {
  int completed = 0;
  int stage = 0;
  int gold = 0;
  int lives = 0;       // and those in the inbox or claimed from it
  int stars = 0;       // in the star chest
  int timedChest = 0;  // the level of the time-limited chest that stands once its end, if owed, is paid
  int keys = 0;        // for that chest
  std::array<int, UserData::kBoosterCount> boosters{};

  static Holdings Now();
  std::string Describe() const;
  bool operator==(const Holdings&) const = default;
};

}  // namespace qm
