// The two ways in which a level is lost. Each records the loss and opens the retry window.
#pragma once

namespace qm {

inline constexpr float kInterstitialDelay = 0.1f;

void FailLevel();  // out of moves
void QuitLevel();  // given up in one of the quit windows

// Whether losing now would end a win streak, which is worth a warning first. A challenge level keeps its losses apart.
bool StreakAtStake();

}  // namespace qm
