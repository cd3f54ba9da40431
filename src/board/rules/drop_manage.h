// Gravity. In one pass every piece that can fall takes its end cell in the grid at once and starts on its way there,
// columns are refilled from above, and portals carry pieces from their exit cell to their entry cell.
#pragma once

#include "framework/core/singleton.h"

namespace qm {

class DropManage : public Singleton<DropManage> {
 public:
  void FallingObject() const;
};

}  // namespace qm
