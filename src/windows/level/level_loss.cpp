/*
 * Both exits run through LoseLevel, which requests the interstitial first, then has UserData count
 * the loss before RePlayWindow opens. They differ in the ad location, and quitting also logs the
 * level.
 */
#include "windows/level/level_loss.h"

#include "data/player/user_data.h"
#include "data/player/user_data_difficult.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/level/level_log.h"
#include "windows/level/play_window.h"

namespace qm {

namespace {

void LoseLevel(EMAdLocaltion interstitial) {
  AdsSdkMgr::Instance()->ShowInterstitial(interstitial, kInterstitialDelay);
  UserData::Instance()->GameLose();
  UIManager::OpenUIWindow<RePlayWindow>();
}

}  // namespace

void FailLevel() { LoseLevel(EMAdLocaltion::InterstitialFail); }

void QuitLevel() {
  LoseLevel(EMAdLocaltion::InterstitialQuit);
  LogLevel(EMLevelState::pause_quit_quit);
}

bool StreakAtStake() {
  // A single win already counts as a streak.
  return UserData::Instance()->GetNowWinningStreak() > 0 && !UserDataDifficult::Instance()->isDifficultLevel;
}

}  // namespace qm
