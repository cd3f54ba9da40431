#include "app/setup.h"

namespace qm {

void SetUpFeatures(GameSetup& /*setup*/) {}

}  // namespace qm
