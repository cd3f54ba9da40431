#pragma once

#include <span>

namespace qm {

// An index, each in proportion to its weight. Throws std::invalid_argument when no weight is above 0.
int DrawByWeight(std::span<const int> weights);

}  // namespace qm
