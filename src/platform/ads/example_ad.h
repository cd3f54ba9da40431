// The game's ad listener: it sends the show requests over the bridge, asks for the banner once, and turns a video's
// result into AdsSdkMgr's callbacks.
#pragma once

#include "engine/core/statics.h"
#include "platform/bridge/listeners.h"

namespace qm {

class ExampleAd final : public ADListener, public Published<ExampleAd> {
 public:
  static void Init();

  // Both return whether the request was sent. A video that was sent leaves the game stopped until its result.
  bool ShowRewardedVideo();
  bool ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowSplash();

  void RewardVideo(const std::string& code) override;

 private:
  void Awake() override { Publish(this); }
  void Start() override;

  Routine ShowBannerSoon();
};

}  // namespace qm
