// The picture collection: one picture for each band of levels, unlocked when the band's first level is the next to
// play.
#pragma once

#include <string>

namespace qm::Pictures {

inline constexpr int kCount = 22;

// Rows count from 0, and row i holds picture i + 1.
int FirstLevel(int row);
inline int LastLevel(int row) { return FirstLevel(row + 1) - 1; }
// The row of the player's progress: kCount once every level is completed.
int RowReached();

std::string Title(int picture);
std::string Path(int picture, bool unlocked);

}  // namespace qm::Pictures
