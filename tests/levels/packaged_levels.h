// The baked level files, read without a running game.
#pragma once

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/run/window_loop.h"

namespace qm {

inline std::string LevelPath(int level, bool challenge = false) {
  return fmt::format("Data/{}/lv{}", challenge ? "DifficultLevel" : "Level", level);
}

// Empty when there is no such file.
inline std::string PackagedText(const std::string& path) {
  std::ifstream file(fmt::format("{}/{}.json", PackagedResourceFolder(), path));
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace qm
