/*
 * Fills in the two chest tips as they open, and has the ads tip close itself after 0.8 seconds.
 */
#include "features/tips/tip_windows.h"

#include "data/player/user_data.h"
#include "data/tables.h"
#include "framework/language/language_manager.h"
#include "platform/ads/ads_sdk_mgr.h"

namespace qm {

namespace {

constexpr float kInterstitialDelay = 0.1f;
constexpr float kAdsTipTime = 0.8f;

}  // namespace

void StarChestTipWindow::OnOpen() {
  // The stars still to be earned: with 20 needed and 14 held, the text says 6.
  const int missing = UserData::GetUserStarBoxNeedNum() - UserData::Instance()->GetUserStarBox();
  SetText("Info", LanguageManager::GetNumberedText(LanguageENKey::StarChestTip_tip, missing));
}

void LevelChestTipWindow::OnOpen() {
  const int level = UserData::Instance()->GetNexMagicBoxLevel();
  SetText("Info", fmt::format("达到 <color=#BA07B6>{}关</color> 后可开启!", level));
  // Asked for once the text is set, with a delay of 0.1 seconds.
  AdsSdkMgr::Instance()->ShowInterstitial(EMAdLocaltion::none, kInterstitialDelay);
}

void ADSTipWindow::OnOpen() {
  closing_ = After(this, kAdsTipTime, [this] { OnClickClose(); });
}

}  // namespace qm
