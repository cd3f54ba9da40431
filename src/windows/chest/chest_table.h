// The three chests of the map, and the cards that they hold.
#pragma once

#include <string>
#include <vector>

#include "windows/rewards/reward_obj.h"

namespace qm {

// The numbers are those that UIManager::OpenTreasureChest takes.
enum class ChestType { Star = 1, Level, Timed };

inline constexpr int kChestCards = 3;

struct ChestCard {
  std::string name;
  RewardObj reward;
};

// One card for each of the three positions, by the weights in the chest's table.
std::vector<ChestCard> DrawChestCards(ChestType type);

}  // namespace qm
