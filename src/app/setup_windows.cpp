/*
 * Registers the windows for levels, wins, chests, streaks and offers, and connects calls that go
 * upward from the ad and UI layers. Each watched video is routed by its location to a method of
 * RewardManager, WinWindow or TreasureChestWindow. The routes are set before the first scene but
 * look for their receiver only when a video pays out, so they may be set before it exists.
 */
#include "app/setup.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "windows/challenge/difficult_level_window.h"
#include "windows/challenge/difficult_reward.h"
#include "windows/chest/treasure_ches_card.h"
#include "windows/chest/treasure_chest_window.h"
#include "windows/free_rewards/ads_window.h"
#include "windows/level/play_window.h"
#include "windows/level/window_create_prop.h"
#include "windows/moves/buy_move_window.h"
#include "windows/piggy_bank/jinzhu_window.h"
#include "windows/rewards/reward_manager.h"
#include "windows/streak/exit_game_liansheng_window.h"
#include "windows/streak/liansheng_window.h"
#include "windows/streak/streak_stake.h"
#include "windows/win/win_window.h"

namespace qm {

namespace {

// A watched video calls pay on the published T, if there is one.
template <class T, class... Args>
void Route(EMAdLocaltion first, EMAdLocaltion last, void (T::*pay)(Args...), Args... args) {
  // The copies made by [=] keep pay and its arguments alive after Route has returned. If no T is
  // published when the route is called, it does nothing.
  AdsSdkMgr::SetRoute(first, last, [=] {
    if (const Ref<T> payer = T::Instance()) (*payer.*pay)(args...);
  });
}

void ConnectUpwardCalls() {
  using enum EMAdLocaltion;
  // The same location twice makes a range of one. Args is deduced both from the method and from
  // the values, so the types must agree exactly: 1 in place of true would not compile.
  Route(signday, signday, &RewardManager::SigninReward, /*isAD=*/true);
  Route(buymoves, buymoves, &RewardManager::BuyMoveAD);
  // A range names only its first and last location, so it rests on the order in which
  // EMAdLocaltion declares them.
  Route(adswindows1_1, adswindows3_3, &RewardManager::ADSReward);
  Route(winfreestars, winpropproplife, &WinWindow::ADCallBack);
  Route(chest1, chest2, &TreasureChestWindow::VideoCallBack);

  // The UI manager knows only UIWindowBase, so the cast happens here. It throws std::bad_cast if
  // the window isn't a TreasureChestWindow.
  UIManager::InitTreasureChestHook() = [](UIWindowBase& window, int type) {
    dynamic_cast<TreasureChestWindow&>(window).InitTreasureChest(type, /*isADEnd=*/false);
  };
}

}  // namespace

void SetUpWindows(GameSetup& setup) {
  setup.components.Add<PlayWindow, RePlayWindow, WindowCreateProp, WinWindow, BuyMoveWindow>();
  setup.components.Add<LianshengWindow, ExitGameLianshengWindow, StreakStake>();
  setup.components.Add<TreasureChestWindow, TreasureChesCard, ADSWindow, DifficultLevelWindow, DifficultReward>();
  setup.components.Add<JinzhuWindow, JinzhuEndWindow>();
  setup.beforeFirstScene.push_back(ConnectUpwardCalls);
  setup.afterFirstScene.push_back(RewardManager::Init);
}

}  // namespace qm
