#include "app/setup.h"

namespace qm {

void SetUpBoard(GameSetup& /*setup*/) {}

}  // namespace qm
