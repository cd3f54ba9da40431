/*
 * Picks the look of a Play button from the stored win streak and level, which are read afresh on
 * each call. Animation names are put together from a crown part and, for a champion, a golden
 * prefix. The caption's colours follow the flag that the caller passes, not IsChampion.
 */
#include "windows/level/play_face.h"

#include <algorithm>

#include "data/player/user_data.h"
#include "engine/ui/text.h"

namespace qm::PlayFace {

namespace {

constexpr Color kGreenOutline{5 / 255.f, 122 / 255.f, 18 / 255.f};
constexpr Color kGreenShadow{10 / 255.f, 123 / 255.f, 23 / 255.f};
constexpr Color kGoldenOutline{0.678f, 0.3f, 0.02f};
constexpr Color kGoldenShadow{0.725f, 0.38f, 0.031f};

std::string Coloured(const std::string& animation) { return IsChampion() ? "yellow_" + animation : animation; }

}  // namespace

int Crown() { return std::clamp(UserData::Instance()->GetNowWinningStreak(), 0, kCrownCount); }
bool IsChampion() { return UserData::Instance()->GetUserLevel() == UserData::GetMaxLevel(); }

// A streak of 2 gives "huangguan02_2", or "yellow_huangguan02_2" for a champion. A streak of 7 is
// clamped and shows crown 3.
std::string Resting() { return Coloured(Crown() == 0 ? kPlain : fmt::format("huangguan0{0}_{0}", Crown())); }

std::string TakingReward() {
  const std::string crown = Crown() == 0 ? "" : fmt::format("0{}", Crown());
  return Coloured("huangguan_anniu_tiao_daoju" + crown);
}

void ColourCaption(Text& caption, bool golden) {
  caption.SetOutlineColor(golden ? kGoldenOutline : kGreenOutline);
  caption.SetShadowColor(golden ? kGoldenShadow : kGreenShadow);
}

}  // namespace qm::PlayFace
