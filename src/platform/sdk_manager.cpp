/*
 * Builds the platform layer's long-lived components in one call.
 */
#include "platform/sdk_manager.h"

#include "framework/core/singleton.h"
#include "platform/ads/ads_sdk_mgr.h"
#include "platform/notify_manager.h"
#include "platform/store/android_manager.h"
#include "platform/store/ios_manager.h"

namespace qm {

void SDKManager::Init() {
  CreatePersistent<AndroidManager>("AndroidManager");
  // Native messages are addressed to this object name, so it must stay as it is.
  CreatePersistent<IOSManager>("IOSManager");
  CreatePersistent<AdsSdkMgr>("AdsSdkMgr");
  CreatePersistent<NotifyManager>("NotifyManager");
}

}  // namespace qm
