/*
 * Converts the number of completed levels into a row of the collection, and builds a picture's
 * title and sprite path from its number.
 */
#include "features/collection/pictures.h"

#include <fmt/core.h>

#include "data/player/user_data.h"
#include "framework/language/language_manager.h"

namespace qm::Pictures {

// Five bands of 20 levels, five of 40, and then bands of 100.
int FirstLevel(int row) {
  if (row < 5) return 1 + 20 * row;
  if (row < 10) return 101 + 40 * (row - 5);
  return 301 + 100 * (row - 10);
}

int RowReached() {
  const int completed = UserData::Instance()->GetUserLevel();
  // With 20 levels completed, LastLevel(0) is 20, so row 0 is passed and the result is 1.
  int row = 0;
  while (LastLevel(row) <= completed) ++row;
  return row;
}

std::string Title(int picture) { return LanguageManager::GetTextByKey(fmt::format("Puzzle_info_{}", picture)); }

std::string Path(int picture, bool unlocked) {
  return fmt::format("GameScene/BG/{}_{}", unlocked ? "picture" : "bg", picture);
}

}  // namespace qm::Pictures
