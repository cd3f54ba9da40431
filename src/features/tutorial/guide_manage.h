// The tutorial's cell highlights. The board keeps them, one a cell; those that touch share one outline.
#pragma once

#include "framework/core/game_object_manager.h"
#include "framework/core/singleton.h"

namespace qm {

// One highlight. Its children Up, Down, Left and Right are the sides of its outline.
class GuideMaskPool : public PoolObject {};

class GuideManage : public Singleton<GuideManage> {
 public:
  void GuidInstantiate(int row, int col) const;
  // Gives them all back to their pool.
  void DelGuidObj() const;
};

}  // namespace qm
