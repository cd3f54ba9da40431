// The phone's native side: the host activity and the local notifications. The method names are the ones that the
// activity exports. It answers through Scenes::PostMessage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/environment.h"

namespace qm {

enum class NotificationIcon { Heart };

struct Notification {
  std::int64_t delaySeconds = 0;
  std::string title;
  std::string message;
  Color smallIconColor;
  NotificationIcon smallIcon = NotificationIcon::Heart;
  bool silent = false;
};

class PhoneHost : public NativeHost {
 public:
  // Null in a game that was started without one.
  static PhoneHost* Current() { return dynamic_cast<PhoneHost*>(Env().host.get()); }
  // The same, but null on every platform except Android.
  static PhoneHost* Activity() { return Env().platform == PlatformKind::Android ? Current() : nullptr; }

  virtual void ReciveMessageFromHost(int type, const std::string& msg) = 0;
  virtual std::string reqeustChannelValue() = 0;
  virtual void showToast(const std::string& text) = 0;
  virtual bool IsNetworkReachable() const = 0;

  virtual void SendWithAppIcon(Notification notification) = 0;
  virtual void CancelAll() = 0;
  // The data of the notification that opened the app, if one did.
  virtual std::optional<std::string> GetNotificationCallback() = 0;
};

}  // namespace qm
