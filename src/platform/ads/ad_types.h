// The vocabulary of advertising.
#pragma once

#include "data/tables/named_enum.h"

namespace qm {

// Where in the game a video or an interstitial is asked for. The free-reward window's are adswindows<step>_<table>.
QM_NAMED_ENUM(EMAdLocaltion, signday, freelife, playgamebooster, rePlaygamebooster, buymoves, winfreestars,
              winpropprop1, winpropprop2, winpropprop3, winpropprop4, winpropprop5, winpropprop6, winproppropcoins1,
              winproppropcoins2, winproppropcoins3, winproppropcoins4, winpropproplife, adswindows1_1, adswindows1_2,
              adswindows1_3, adswindows2_1, adswindows2_2, adswindows2_3, adswindows3_1, adswindows3_2, adswindows3_3,
              gameads, chest1, chest2, shop1, shop2, shop3, shop4, shop5, shop6, InterstitialWin, InterstitialFail,
              InterstitialQuit, none)

// The location that many places further on: winpropprop1 + 2 is winpropprop3.
constexpr EMAdLocaltion operator+(EMAdLocaltion location, int places) {
  return static_cast<EMAdLocaltion>(static_cast<int>(location) + places);
}

constexpr bool IsShopLocation(EMAdLocaltion location) {
  return location >= EMAdLocaltion::shop1 && location <= EMAdLocaltion::shop6;
}

enum class EMADPlatform { Pelgrin, MoPub, IronSource, none };
enum class EMADType { insertads, video, fullvideo };
enum class EMADState { adsloading, loadfail, show, over, reward, close, click, exposure };

}  // namespace qm
