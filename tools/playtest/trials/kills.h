// Kills a game that the monkey is playing, again and again on the same data folder. Every record must stay readable,
// no completed level may be lost, and the next start must bring no error; anything else is a PlaytestFailure.
#pragma once

#include "playtest/driver.h"

namespace qm {

struct KillReport {
  int duringSaves = 0;  // kills that left a half-written file behind
  int completed = 0;    // levels, at the end
};

KillReport KillRepeatedly(RunOptions options, int kills);

}  // namespace qm
