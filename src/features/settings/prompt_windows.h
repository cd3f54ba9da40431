// Three notices that ask something of the player.
#pragma once

#include "features/tips/notice_window.h"

namespace qm {

// Asks for a rating, after a time-limited chest, until the player has once agreed.
class RateUsWindow : public NoticeWindow {
 public:
  void OnClickRateUs();
  void OnClickClose() override;

 private:
  void OnClickOk() override { OnClickRateUs(); }
};

// The privacy notice, for the boot scene, which moves on when it is closed.
class PrivacyPolicyWindow : public NoticeWindow {
 public:
  void OnClickPrivacyPolicy();
  void OnClickClose() override;

 private:
  void Awake() override;
};

// Confirms leaving a running level, which counts as a loss. A player on a win streak is asked once more.
class ExitGameWindow : public NoticeWindow {
 public:
  void OnClickQuit();

 private:
  void OnClickOk() override { OnClickQuit(); }
};

}  // namespace qm
