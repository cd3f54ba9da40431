// Players who are well into the game, without the hours that it takes to get there.
#pragma once

#include "playtest/game_driver.h"

namespace qm {

// Makes the game's player one who has completed that many levels, has opened the chests on the way and has some gold
// and boosters, and starts the game again. With none completed, it leaves the player as they are.
void SkipAhead(GameDriver& game, int completed);

}  // namespace qm
