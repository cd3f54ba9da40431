/*
 * Picks a random index by counting a ticket down through the weights.
 */
#include "windows/rewards/weighted_draw.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"

namespace qm {

int DrawByWeight(std::span<const int> weights) {
  int total = 0;
  for (const int weight : weights) total += std::max(weight, 0);
  if (total <= 0) throw std::invalid_argument("a weighted draw needs an entry with a weight above 0");

  // The ticket has to stay below the total, since the loop has no end of its own. With weights 2,
  // 0, 3, tickets 0 and 1 give index 0, and 2 to 4 give index 2.
  int ticket = Random::Range(0, total);
  for (int index = 0;; ++index) {
    ticket -= std::max(weights[index], 0);
    if (ticket < 0) return index;
  }
}

}  // namespace qm
