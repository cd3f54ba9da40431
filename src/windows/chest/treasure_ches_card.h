// One card out of a chest. It starts face down.
#pragma once

#include "engine/scene/component.h"

namespace qm {

struct ChestCard;

class TreasureChesCard : public Component {
 public:
  void InitCard(const ChestCard& card) const;  // shows its face
};

}  // namespace qm
