/*
 * Stands between AdsSdkMgr and the VorReceive bridge. Start registers this component as the
 * bridge's ad listener, without which no video result would reach RewardVideo, and asks for the
 * banner a moment later. Show requests go out through the bridge; a video's result returns as a
 * code that either pays or closes the pending request in AdsSdkMgr.
 */
#include "platform/ads/example_ad.h"

#include "framework/core/singleton.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/bridge/vor_receive.h"

namespace qm {

namespace {
constexpr float kBannerDelay = 1;
}

void ExampleAd::Init() { CreatePersistent<ExampleAd>("ExampleAd"); }

void ExampleAd::Start() {
  VorReceive::GetInstance()->initADListener(this);
  StartRoutine(ShowBannerSoon());
}

Routine ExampleAd::ShowBannerSoon() {
  co_await Seconds(kBannerDelay);
  ShowBanner();
}

bool ExampleAd::ShowRewardedVideo() {
  const Ref<VorReceive> bridge = VorReceive::GetInstance();
  if (bridge->getVideoFlag()) {
    // Stopped before the send: a stop that came after the result's StartGame would leave the game
    // standing.
    AdsSdkMgr::Instance()->StopGame();
    if (bridge->ShowReward()) {
      Debug::Log("ExampleAd:: 展示激励广告");
      return true;
    }
    // The video has gone since it was asked about, so no result will ever come to start the game again.
    AdsSdkMgr::Instance()->StartGame();
  }
  Debug::Log("ExampleAd:: 没有激励广告");
  return false;
}

// Unlike a video, this does not stop the game itself; AdsSdkMgr does so in its interstitial show
// callback.
bool ExampleAd::ShowInterstitial() {
  const Ref<VorReceive> bridge = VorReceive::GetInstance();
  const bool sent = bridge->getIntersFlag() && bridge->ShowInters();
  Debug::Log("ExampleAd:: {}", sent ? "展示插屏广告" : "没有插屏广告");
  return sent;
}

void ExampleAd::ShowBanner() { VorReceive::GetInstance()->ShowBanner("0"); }
void ExampleAd::HideBanner() { VorReceive::GetInstance()->HideBanner(); }
void ExampleAd::ShowSplash() { VorReceive::GetInstance()->ShowSplash(); }

// Any code other than kVideoWatched counts as closed, so an unknown one pays nothing but still
// starts the game again.
void ExampleAd::RewardVideo(const std::string& code) {
  const Ref<AdsSdkMgr> manager = AdsSdkMgr::Instance();
  if (code == kVideoWatched) {
    Debug::Log("ExampleAd:: 视频播放完毕");
    // The reward callback does not start the game, while the close callback does, so only this
    // branch needs its own call.
    manager->StartGame();
    manager->OnRewardVideoRewardCallback(EMADPlatform::none);
  } else {
    Debug::Log("ExampleAd:: 视频播放失败");
    manager->OnRewardVideoCloseCallback(EMADPlatform::none);
  }
}

}  // namespace qm
