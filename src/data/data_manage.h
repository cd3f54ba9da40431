// The few numbers that the board's rules and its scene share.
#pragma once

#include "framework/core/singleton.h"

namespace qm {

class DataManage final : public Singleton<DataManage> {
 public:
  // The columns and rows of the board in play; the level loader sets them.
  int GribWidth = 9;
  int GribHeight = 9;
  // The level last picked on the map.
  int iSelectLevel = 1;

  // Seconds that a falling piece takes for one world unit.
  static constexpr float fSpeed = 0.18f;
};

}  // namespace qm
