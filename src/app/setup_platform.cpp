/*
 * Registers the video card and sample components, queues the link from login to analytics for
 * before the first scene, and queues the start of the platform services for after it.
 */
#include "app/setup.h"
#include "framework/flow/game_entry.h"
#include "platform/ads/example_ad.h"
#include "platform/analytics/aliyun_log.h"
#include "platform/bridge/vor_receive.h"
#include "platform/desktop/video_card.h"
#include "platform/samples/samples.h"
#include "platform/sdk_manager.h"

namespace qm {

namespace {

void ConnectAnalytics() {
  GameEntry::Hooks().login = [](std::string_view state) {
    // The state arrives as text and must be the name of an EMLoginState. For any other text
    // FindEnum finds nothing, and value() throws std::bad_optional_access.
    AliyunLog::Instance()->LoginLog(FindEnum<EMLoginState>(state).value());
  };
}

}  // namespace

void SetUpPlatform(GameSetup& setup) {
  setup.components.Add<VideoCard>();
  setup.components.Add<SampleHub, Back, ExamplePay, ExampleGift, ExamplequeryGameDate, ExampleQuit, ExampleAdButtons>();

  setup.beforeFirstScene.push_back(ConnectAnalytics);
  setup.afterFirstScene.insert(setup.afterFirstScene.end(), {SDKManager::Init, VorReceive::Init, ExampleAd::Init});
}

}  // namespace qm
