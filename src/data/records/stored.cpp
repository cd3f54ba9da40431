#include "data/records/stored.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace qm {

int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::string DailyKey(std::string_view prefix) {
  const DateTime today = WallClock::Local();
  return fmt::format("{}{}_{}", prefix, today.month, today.day);
}

std::string NumberedKey(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

}  // namespace qm
