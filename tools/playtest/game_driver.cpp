#include "playtest/game_driver.h"

#include "app/setup.h"

namespace qm {

GameDriver::GameDriver(const RunOptions& options) : Driver(options, MakeGameSetup()) {}

}  // namespace qm
