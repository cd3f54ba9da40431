// The phone's native side, played on a desktop, so that the game takes its Android paths and every message crosses the
// real bridge. A rewarded video is a stand-in card; interstitials and the banner are accepted and show nothing;
// reminders are only kept in a list. Nothing touches the network.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "platform/bridge/phone_host.h"

namespace qm {

class VideoCard;

class DesktopHost : public PhoneHost {
 public:
  // With dev, the game runs in the developing mode.
  explicit DesktopHost(bool dev) : dev_(dev) {}

  bool Ask(std::string_view method) override;
  void OpenUrl(const std::string& url) override;
  void Update() override;

  void ReciveMessageFromHost(int type, const std::string& msg) override;
  std::string reqeustChannelValue() override { return "desktop"; }
  void showToast(const std::string& text) override;
  bool IsNetworkReachable() const override { return true; }

  void SendWithAppIcon(Notification notification) override { pending_.push_back(std::move(notification)); }
  void CancelAll() override { pending_.clear(); }
  std::optional<std::string> GetNotificationCallback() override { return std::nullopt; }
  const std::vector<Notification>& PendingNotifications() const { return pending_; }

  // Sends the bridge an envelope, which arrives at the start of the next frame.
  static void Post(int type, std::string_view msg);

 protected:
  virtual void PlayVideo();
  static void PostVideoResult(bool watched);

 private:
  bool dev_;
  Ref<VideoCard> card_;
  std::vector<Notification> pending_;
};

}  // namespace qm
