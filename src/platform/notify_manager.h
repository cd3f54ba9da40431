// Reminders for a player who stays away: leaving schedules four, counted from the last entry, and returning cancels
// them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace qm {

class NotifyManager final : public Component {
 public:
  void CleanNotification();
  void NotificationMessage(const std::string& /*message*/, int /*hour*/, bool /*isRepeatDay*/) {}

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SetEnabled(false); }

  void ScheduleReminders();

  std::int64_t inTime_ = 0;  // the last entry, in seconds since 1970
  bool isExit_ = false;      // this absence has its reminders
};

}  // namespace qm
