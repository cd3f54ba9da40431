#include "app/setup.h"

namespace qm {

void SetUpMap(GameSetup& /*setup*/) {}

}  // namespace qm
