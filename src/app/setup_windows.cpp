#include "app/setup.h"

namespace qm {

void SetUpWindows(GameSetup& /*setup*/) {}

}  // namespace qm
