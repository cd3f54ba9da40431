// Rewarded videos and interstitials, as the game asks for them. The game stands still and silent while a video plays,
// and a watched video pays once, at the location that asked for it.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/statics.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_types.h"

namespace qm {

class AdsSdkMgr final : public Component, public Published<AdsSdkMgr> {
 public:
  enum class EMBillboardState { success, loading, loadfail };

  // Names what pays the reward of the locations first to last. Set in src/app, for the rewards that belong to windows;
  // a location without a route pays nothing.
  static void SetRoute(EMAdLocaltion first, EMAdLocaltion last, const std::function<void()>& pay);
  static void SetRoute(EMAdLocaltion location, const std::function<void()>& pay) { SetRoute(location, location, pay); }

  // Shows the not-ready tip when there is no video. A request while a video is playing is ignored.
  void ShowRewardVideo(EMAdLocaltion location);
  // After delayTime seconds of game time; never to a player who is rid of advertisements.
  void ShowInterstitial(EMAdLocaltion location, float delayTime);
  void ShowFailTip(EMBillboardState state);
  bool IsVideoPending() const { return pendingVideo_.has_value(); }

  void StopGame();
  void StartGame();

  // The SDK's side.
  void InitSDK() {}
  void OnRewardVideoRewardCallback(EMADPlatform platform);
  void OnRewardVideoCloseCallback(EMADPlatform platform);
  void OnRewardVideoShowCallback(EMADPlatform platform);
  void OnRewardVideoLoadFailCallback(EMADPlatform platform);
  void OnRewardVideoClickCallback(EMADPlatform /*platform*/) {}
  void OnInterstitialShowCallback(EMADPlatform platform);
  void OnInterstitialCloseCallback(EMADPlatform platform);
  void OnInterstitialVideoRewardCallback(EMADPlatform platform);
  void OnInterstitialLoadFailCallback(EMADPlatform /*platform*/) {}
  void OnInterstitialClickCallback(EMADPlatform /*platform*/) {}

  EMAdLocaltion ADLocaltion = EMAdLocaltion::none;  // of the last request of either kind

 private:
  void Awake() override { Publish(this); }

  Routine ShowInterstitialAfter(float seconds);

  std::optional<EMAdLocaltion> pendingVideo_;
};

}  // namespace qm
