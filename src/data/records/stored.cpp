#include "data/records/stored.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "data/records/count_down.h"

namespace qm {

int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::string DailyKey(std::string_view prefix, bool withYear) {
  const DateTime day = CountDownTimerManager::Today();
  return withYear ? fmt::format("{}{}_{}_{}", prefix, day.year, day.month, day.day)
                  : fmt::format("{}{}_{}", prefix, day.month, day.day);
}

std::string NumberedKey(std::string_view prefix, int number) { return fmt::format("{}{}", prefix, number); }

}  // namespace qm
