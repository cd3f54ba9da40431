// A driver of the real game, started from boot on the desktop host.
#pragma once

#include "playtest/driver.h"

namespace qm {

class GameDriver : public Driver {
 public:
  explicit GameDriver(const RunOptions& options = {});
};

}  // namespace qm
