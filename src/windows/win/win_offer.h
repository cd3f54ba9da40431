// What the win window offers for a video: the missing stars, or a reward from the table ConfigWinAD.
#pragma once

#include <optional>

#include "windows/rewards/reward_obj.h"

namespace qm {

enum class EMAdLocaltion;

inline constexpr int kMaxStars = 3;

struct WinOffer {
  // For the win that has just been recorded. An offer of stars counts towards the day's three.
  static WinOffer Choose();
  // The more often the level has been lost, the better the groups that are drawn from.
  static RewardObj DrawReward(int losses);

  std::optional<EMAdLocaltion> Location() const;  // nothing for a reward with the id 0
  const char* IconTemplate() const;

  std::optional<RewardObj> reward;  // nothing: the stars
};

}  // namespace qm
