// The voyage goes round six islands, again and again, and stays sixty levels on each.
#pragma once

namespace qm {

inline constexpr int kIslandCount = 6;
inline constexpr int kLevelsPerIsland = 60;

// From 0. Level 0, before the voyage, counts as the first island's.
constexpr int IslandOfLevel(int level) { return (level - 1) / kLevelsPerIsland % kIslandCount; }

}  // namespace qm
