// The desktop host as a playtest has it: it answers videos by itself, opens no links, and notes what it is sent.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/desktop_host.h"

namespace qm {

// Watched, closed early, none ready, or the stand-in card that a player gets.
enum class VideoAnswer { Ok, Fail, None, Card };

class PlaytestHost : public DesktopHost {
 public:
  struct Message {
    int type = 0;
    std::string text;

    bool operator==(const Message&) const = default;
  };

  using DesktopHost::DesktopHost;

  void SetVideoAnswer(VideoAnswer answer) { answer_ = answer; }
  // By the script's word for it. Throws std::invalid_argument for any other.
  void SetVideoAnswer(std::string_view word);

  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  const std::vector<Message>& Sent() const { return sent_; }
  int SentCount(int type) const;

  bool Ask(std::string_view method) override;
  void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }
  void ReciveMessageFromHost(int type, const std::string& msg) override;

 private:
  void PlayVideo() override;

  VideoAnswer answer_ = VideoAnswer::Ok;
  std::vector<std::string> openedUrls_;
  std::vector<Message> sent_;
};

}  // namespace qm
