// The day's free rewards: three steps, drawn once a day from the part of ConfigADSWindow that suits what the player is
// short of.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windows/rewards/reward_obj.h"

namespace qm {

struct FreeRewardList {
  static constexpr int kSteps = 3;
  static constexpr int kTables = 3;

  // The stored list; a new one, which is stored, when the day has none that can be read.
  static FreeRewardList Today();

  // The stored form is "id|amount#id|amount#id|amount#id|amount#table".
  static std::optional<FreeRewardList> Parse(std::string_view text);
  std::string ToText() const;

  std::array<std::vector<RewardObj>, kSteps> steps;  // the last holds two rewards
  int table = 1;
};

}  // namespace qm
