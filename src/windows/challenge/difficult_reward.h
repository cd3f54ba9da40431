// One item of a challenge pack: an icon with its amount.
#pragma once

#include "engine/scene/component.h"

namespace qm {

struct RewardObj;

class DifficultReward : public Component {
 public:
  void Init(const RewardObj& reward) const;
};

}  // namespace qm
