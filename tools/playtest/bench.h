// Measures the real game with every frame drawn: its start, its scene changes, its busiest screens, a crowd of sprites
// and particles, how fast a level plays undrawn, and its memory over a long run of levels.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/driver.h"

namespace qm {

// The parts that can be run alone; none means all of them, in this order.
inline const std::vector<std::string> kBenchParts{"screens", "crowd", "undrawn", "levels"};

// Its frames ready pictures in time, as a window's do, whatever the options say.
void RunBench(RunOptions options, const std::vector<std::string>& parts, std::ostream& out);

}  // namespace qm
