// The face of a Play button ("UI/Kit/ButtonPlay"). It wears a crown (huangguan) for the win streak, and is golden once
// every level is done.
#pragma once

#include <string>

namespace qm {

class Text;

namespace PlayFace {

inline constexpr int kCrownCount = 3;
inline constexpr const char* kPlain = "huangguan_anniu";

// The crown that the stored streak has earned: 0 (none) to kCrownCount.
int Crown();
// Whether every level is done, so that the games from now on are champion stages.
bool IsChampion();

// Animations of the face, for the player as they stand.
std::string Resting();
std::string TakingReward();

void ColourCaption(Text& caption, bool golden);

}  // namespace PlayFace

}  // namespace qm
