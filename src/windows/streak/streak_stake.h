// A picture of what the win streak brings to each level, for the windows that warn of losing it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

// Sits beside an Image, and sets it from its template's "pictures" (no streak, then one for each crown) whenever it is
// switched on.
class StreakStake : public Component {
 private:
  void Configure(const Props& props) override;
  void OnEnable() override;

  std::vector<Sprite> pictures_;
};

}  // namespace qm
