#include "app/setup.h"

namespace qm {

void SetUpFramework(GameSetup& /*setup*/) {}

}  // namespace qm
