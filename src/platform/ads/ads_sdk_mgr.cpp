/*
 * Lets one rewarded video at a time travel from request to payment, with pendingVideo_ as the
 * shared state. ShowRewardVideo stores the location there and hands the request to ExampleAd; the
 * reward callback takes the location out and PayReward decides what it earns, while the close
 * callback drops it unpaid. Rewards owned by windows are reached through the Routes table, which
 * SetRoute fills beforehand. Interstitials never touch pendingVideo_: they wait in a coroutine and
 * are then sent without a payment.
 */
#include "platform/ads/ads_sdk_mgr.h"

#include <map>

#include "data/player/user_data.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/sound/audio_source.h"
#include "framework/flow/game_entry.h"
#include "framework/ui/game_top_tip.h"
#include "platform/ads/example_ad.h"
#include "platform/bridge/phone_host.h"
#include "platform/sdk_manager.h"
#include "platform/store/android_manager.h"
#include "platform/top_window.h"

namespace qm {

namespace {

struct Routes : std::map<EMAdLocaltion, std::function<void()>> {};

// Looking up a location without a route inserts an empty function, which tests false, so nothing
// is called.
void FollowRoute(EMAdLocaltion location) {
  if (const std::function<void()> pay = Static<Routes>()[location]) pay();
}

void StartLevelWithBonus() {
  // Set ahead of the scene change, so the flag is already true when the game scene starts.
  UserData::Instance()->playGameAD = true;
  GameEntry::ChangeScene(ApplicationManager::GameScene);
}

// The branches depend on the order of the enum's values, since two of them compare ranges.
// IsShopLocation is asked before the InterstitialWin test, so a shop location is paid even if its
// value lies above InterstitialWin.
void PayReward(EMAdLocaltion location) {
  using enum EMAdLocaltion;
  UserData& user = *UserData::Instance();

  if (location == freelife) {
    user.AddUserLife(1, "看广告获得");
    CloseIfOnTop("BuyLivesWindow");
    user.AddBuyLivesADNum();
  } else if (location == playgamebooster) {
    StartLevelWithBonus();
    user.AddPlayADNum();
  } else if (location == rePlaygamebooster) {
    StartLevelWithBonus();
    user.AddRePlayADNum();
  } else if (location == buymoves) {
    FollowRoute(location);
    user.AddBuyMoveADNum();
  } else if (location >= winfreestars && location <= winpropproplife) {
    // The route is followed only while WinWindow is on top. Otherwise the reward lapses, because
    // the pending location has already been cleared.
    if (IsOnTop("WinWindow")) FollowRoute(location);
  } else if (IsShopLocation(location)) {
    // The enumerator's name is passed on as the purchased product, so renaming a shop location
    // changes what the store is told.
    if (const Ref<AndroidManager> store = AndroidManager::Instance()) store->onPurchaseSuccess(EnumName(location));
  } else if (location >= InterstitialWin) {
    Debug::Error("未知广告播放位置{}", EnumName(location));
  } else {
    FollowRoute(location);
  }
}

// A missing network outranks the state: loading without a connection gives the network text.
// Without a host that check is skipped, and success yields empty text, which ShowFailTip does not
// show.
std::string_view FailTip(AdsSdkMgr::EMBillboardState state) {
  using enum AdsSdkMgr::EMBillboardState;
  const PhoneHost* host = PhoneHost::Current();
  if (host && !host->IsNetworkReachable()) return "没有网络连接。";
  if (state == loading) return "广告正在加载...";
  if (state == loadfail) return "加载广告失败，请重试。";
  return "";
}

}  // namespace

// Both ends are included, so first equal to last sets one route. A later call replaces the earlier
// route of a location.
void AdsSdkMgr::SetRoute(EMAdLocaltion first, EMAdLocaltion last, const std::function<void()>& pay) {
  for (EMAdLocaltion location = first; location <= last; location = location + 1) Static<Routes>()[location] = pay;
}

void AdsSdkMgr::ShowRewardVideo(EMAdLocaltion location) {
  if (pendingVideo_) return;
  ADLocaltion = location;
  // Must be stored before either branch below, because the first one calls the reward callback at
  // once and that callback reads it.
  pendingVideo_ = location;
  if (SDKManager::IsCloseAllSDK || Env().platform == PlatformKind::WindowsEditor) {
    OnRewardVideoRewardCallback(EMADPlatform::none);
  } else if (!ExampleAd::Instance()->ShowRewardedVideo()) {
    // Nothing was sent, so no result will come to clear this; left set, it would make every later
    // request return at the top.
    pendingVideo_.reset();
    ShowFailTip(EMBillboardState::loading);
  }
}

void AdsSdkMgr::ShowInterstitial(EMAdLocaltion location, float delayTime) {
  // Checked at the time of the request, not again after the delay.
  if (UserData::Instance()->GetNoADS()) return;
  ADLocaltion = location;
  StartRoutine(ShowInterstitialAfter(delayTime));
}

Routine AdsSdkMgr::ShowInterstitialAfter(float seconds) {
  co_await Seconds(seconds);
  ExampleAd::Instance()->ShowInterstitial();
}

void AdsSdkMgr::ShowFailTip(EMBillboardState state) {
  const std::string_view text = FailTip(state);
  const Ref<GameTopTip> toast = Scenes::FindComponent<GameTopTip>();
  if (toast && !text.empty()) toast->Tip(text);
}

// Stops are not counted: however many came before, one StartGame ends them, and it sets the time
// scale to 1 rather than to an earlier value.
void AdsSdkMgr::StopGame() {
  Audio::SetPaused(true);
  Time::SetScale(0);
  Debug::Log(" ======= StopGame ======== ");
}

void AdsSdkMgr::StartGame() {
  Audio::SetPaused(false);
  Time::SetScale(1);
  Debug::Log(" ======= StartGame ======== ");
}

void AdsSdkMgr::OnRewardVideoRewardCallback(EMADPlatform /*platform*/) {
  Debug::Log("AdsSdkMgr::OnRewardVideoRewardCallback()");
  // The location is taken out before paying, so a second reward callback for the same video finds
  // nothing and pays nothing.
  if (const std::optional<EMAdLocaltion> location = std::exchange(pendingVideo_, std::nullopt)) PayReward(*location);
}

void AdsSdkMgr::OnRewardVideoCloseCallback(EMADPlatform /*platform*/) {
  // A video closed before its reward forfeits it here; after a reward this is already empty.
  pendingVideo_.reset();
  StartGame();
  Debug::Log("AdsSdkMgr::OnRewardVideoCloseCallback()");
}

void AdsSdkMgr::OnRewardVideoShowCallback(EMADPlatform /*platform*/) {
  StopGame();
  Debug::Log("AdsSdkMgr::OnRewardVideoShowCallback()");
}

void AdsSdkMgr::OnRewardVideoLoadFailCallback(EMADPlatform /*platform*/) {
  Debug::Log("AdsSdkMgr::OnRewardVideoLoadFailCallback()");
}

void AdsSdkMgr::OnInterstitialShowCallback(EMADPlatform /*platform*/) {
  StopGame();
  Debug::Log("AdsSdkMgr::OnInterstitialShowCallback()");
}

void AdsSdkMgr::OnInterstitialCloseCallback(EMADPlatform /*platform*/) {
  StartGame();
  Debug::Log("AdsSdkMgr::OnInterstitialCloseCallback()");
}

void AdsSdkMgr::OnInterstitialVideoRewardCallback(EMADPlatform /*platform*/) {
  Debug::Log("AdsSdkMgr::OnInterstitialVideoRewardCallback()");
}

}  // namespace qm
