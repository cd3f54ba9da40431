/*
 * Passes one GameSetup through the six parts, whose callbacks queue in this call order.
 */
#include "app/setup.h"

namespace qm {

GameSetup MakeGameSetup() {
  GameSetup setup;
  SetUpFramework(setup);
  SetUpPlatform(setup);
  SetUpBoard(setup);
  SetUpMap(setup);
  SetUpWindows(setup);
  SetUpFeatures(setup);
  return setup;
}

}  // namespace qm
