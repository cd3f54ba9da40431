#include "app/setup.h"

namespace qm {

void SetUpPlatform(GameSetup& /*setup*/) {}

}  // namespace qm
