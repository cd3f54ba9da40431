/*
 * Replaces the desktop host's answers about videos with a preset one, and records messages before
 * passing them on.
 */
#include "playtest/playtest_host.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

void PlaytestHost::SetVideoAnswer(std::string_view word) {
  constexpr std::string_view kWords[] = {"ok", "fail", "none", "card"};
  const auto found = std::ranges::find(kWords, word);
  if (found == std::end(kWords)) throw std::invalid_argument("the answer is one of ok, fail, none and card");
  // The position in kWords becomes the enum value, so both have to keep the same order: "none" is
  // at 2, as is VideoAnswer::None.
  answer_ = static_cast<VideoAnswer>(found - kWords);
}

int PlaytestHost::SentCount(int type) const {
  return static_cast<int>(std::ranges::count(sent_, type, &Message::type));
}

bool PlaytestHost::Ask(std::string_view method) {
  return method == "getVideoFlag" ? answer_ != VideoAnswer::None : DesktopHost::Ask(method);
}

void PlaytestHost::ReciveMessageFromHost(int type, const std::string& msg) {
  // Noted first, so that the record holds the message even if the base class throws.
  sent_.push_back({type, msg});
  DesktopHost::ReciveMessageFromHost(type, msg);
}

void PlaytestHost::PlayVideo() {
  if (answer_ == VideoAnswer::Card) {
    DesktopHost::PlayVideo();
  } else {
    PostVideoResult(answer_ == VideoAnswer::Ok);
  }
}

}  // namespace qm
