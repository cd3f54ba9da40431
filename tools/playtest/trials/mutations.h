// Feeds the game damaged copies of its own files and messages. Each goes through the code that reads it, and some are
// also played by the monkey. Each must give a default, or an error that names the file: never a crash or a hang.
#pragma once

#include <iosfwd>

#include "data/tables/named_enum.h"
#include "playtest/driver.h"

namespace qm {

QM_NAMED_ENUM(InputKind, record, level, tutorial, table, bridge)

struct MutationRun {
  InputKind kind = InputKind::record;
  long count = 1;
  int playEvery = 500;  // of the seeds; such an input is drawn again until its reader takes it
  RunOptions options;   // each further input takes the next seed
};

struct MutationReport {
  long taken = 0;
  long refused = 0;
  long played = 0;
  long faults = 0;
};

// Writes a line for each fault, with its seed and its edits.
MutationReport FeedMutations(const MutationRun& run, std::ostream& faults);

}  // namespace qm
