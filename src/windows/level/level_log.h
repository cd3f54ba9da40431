// The analytics entries that the level windows have in common.
#pragma once

#include "platform/analytics/aliyun_log.h"

namespace qm {

void LogLevel(EMLevelState state);  // with the seconds played and the boosters used
void LogVideoOffer(EMAdLocaltion location);

}  // namespace qm
