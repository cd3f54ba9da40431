// Every value that the player data counts by the day, each taken through the calls that the game makes, for the tests
// of what a date brings. A value of one daily key each, and the pet's tasks, which are a record of the day.
#pragma once

#include "data/player/user_data.h"
#include "data/player/user_purchase_data.h"

namespace qm {

struct DailyValue {
  const char* name;
  void (*take)();  // once more today
  int (*count)();  // how many times it has been taken today, or whether it has
};

inline UserData& Player() { return *UserData::Instance(); }
inline UserPurchaseData& PlayerPurchases() { return *UserPurchaseData::Instance(); }

// The window videos are counted only for a player with no ads, as that player is.
inline void HaveNoAds() { Player().SetNoADS(); }

// The free-reward list is stored before its flag, so that the value taken first is the first to land.
inline const DailyValue kDailyValues[] = {
    {"free-reward videos", [] { Player().AddPlayVideoCountByADSWindow(); },
     [] { return Player().GetPlayVideoCountByADSWindow(); }},
    {"free-reward list", [] { Player().SetADSWindowRandmoReward("8|100#7|2#8|30#8|40#1"); },
     [] { return static_cast<int>(!Player().GetADSWindosRewards().empty()); }},
    {"free-reward list drawn", [] { Player().SetADSWindowRandmoReward("8|100#7|2#8|30#8|40#1"); },
     [] { return static_cast<int>(Player().GetADSWindowRandmoReward()); }},
    {"Christmas count", [] { Player().AddChristmasNum(); }, [] { return Player().GetChristmasNum(); }},
    {"wins", [] { Player().AddGameWinNum(); }, [] { return Player().GetGameWinNum(); }},
    {"losses", [] { Player().AddGameLoseNum(); }, [] { return Player().GetGameLoseNum(); }},
    {"moves offer shown twice",
     [] {
       Player().AddSpecialOfferBuyMoveNum();
       Player().AddSpecialOfferBuyMoveNum();
     },
     [] { return static_cast<int>(!Player().GetSpecialOfferBuyMoveOpen()); }},
    {"limited offer shown twice",
     [] {
       Player().AddLimitedOfferNum();
       Player().AddLimitedOfferNum();
     },
     [] { return static_cast<int>(!Player().GetLimitedOfferOpen()); }},
    {"replay window videos", [] { Player().AddRePlayADNum(); }, [] { return Player().GetRePlayADNum(); }},
    {"lives window videos", [] { Player().AddBuyLivesADNum(); }, [] { return Player().GetBuyLivesADNum(); }},
    {"play window videos", [] { Player().AddPlayADNum(); }, [] { return Player().GetPlayADNum(); }},
    {"moves window videos", [] { Player().AddBuyMoveADNum(); }, [] { return Player().GetBuyMoveADNum(); }},
    {"win window's star videos", [] { Player().AddWinADStar(); }, [] { return Player().GetWinADStarNum(); }},
    {"wins for the gift bag", [] { PlayerPurchases().AddTodayWinNum(); },
     [] { return PlayerPurchases().GetTodayWinNum(); }},
    {"tips", [] { PlayerPurchases().AddTodayTipNum(); }, [] { return PlayerPurchases().GetTodayTipNum(); }},
    {"gift bag bought", [] { PlayerPurchases().SetTodayBuyGiftBag(true); },
     [] { return static_cast<int>(PlayerPurchases().GetTodayBuyGiftBag()); }},
    {"gift bag picked", [] { PlayerPurchases().SetTodayGiftBagID(2); },
     [] { return static_cast<int>(PlayerPurchases().GetTodayGiftBagID() != 0); }},
    {"pet's task", [] { Player().AddTaskNumByType(PetTask::Stars, 1); },
     [] { return Player().GetTaskNumByKey(PetTask::Stars); }},
};

}  // namespace qm
