// Measures the real game with every frame drawn: its start, its scene changes, its busiest screens and its memory.
#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace qm {

void RunBench(const RunOptions& options, std::ostream& out);

}  // namespace qm
