/*
 * Keeps the reminders in step with the player's comings and goings. A pause, or the component
 * being disabled, leads to ScheduleReminders; a resume cancels what was scheduled and restarts the
 * count from inTime_. Because one departure can bring both a pause and a disable, isExit_ lets
 * just the first of them schedule.
 */
#include "platform/notify_manager.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/bridge/phone_host.h"

namespace qm {

namespace {

struct Reminder {
  int days;
  const char* messages[2];  // one of them, by chance
};

constexpr Reminder kReminders[] = {
    {2, {"❤Relax in game! Challenge tons of levels!", "❤Lives are full, come back to challenge!"}},
    {4, {"💎Get chest rewards! start new episode!!", "🍭Characters are exploring new episode!"}},
    {7, {"🌟Version updated!! Time for new levels👑", "🌟Version updated!Time for new contents!"}},
    {14, {"👫Come! Your friends are waiting in game!", "🎁Lots of free props waiting for you!🎊"}},
};
constexpr int kSecondsPerDay = 24 * 3600;
constexpr const char* kTitle = "Quillmere";
constexpr Color kIconColor{0, 0.5f, 0, 1};

std::int64_t Now() { return std::llrint(WallClock::Seconds()); }

}  // namespace

// A fresh start counts as an entry, and clears reminders that an earlier run left with the host.
void NotifyManager::Awake() {
  inTime_ = Now();
  CleanNotification();
}

void NotifyManager::OnEnable() {
  Debug::Log("NotifyManager::OnEnable 进入游戏");
  isExit_ = false;
}

void NotifyManager::OnDisable() {
  Debug::Log("NotifyManager::OnDisable 离开游戏");
  ScheduleReminders();
}

void NotifyManager::OnApplicationPause(bool paused) {
  Debug::Log("NotifyManager::OnApplicationPause {}", paused ? "离开游戏" : "进入游戏");
  // Runs on a pause too, so the new set replaces the old one. The flag must be cleared before
  // ScheduleReminders, which returns at once when it finds it set.
  CleanNotification();
  isExit_ = false;
  if (paused) {
    ScheduleReminders();
  } else {
    inTime_ = Now();
  }

  PhoneHost* host = PhoneHost::Current();
  if (const std::optional<std::string> data = host ? host->GetNotificationCallback() : std::nullopt) {
    Debug::Log("The app was resumed by clicking a notification, callback.Data = {}", *data);
  }
}

void NotifyManager::CleanNotification() {
  if (PhoneHost* host = PhoneHost::Current()) host->CancelAll();
}

void NotifyManager::ScheduleReminders() {
  PhoneHost* host = PhoneHost::Current();
  // The exchange marks the absence as handled even when there is no host to take the reminders.
  if (std::exchange(isExit_, true) || !host) return;
  const std::int64_t elapsed = Now() - inTime_;
  for (const Reminder& reminder : kReminders) {
    // Not from the stream of play: minimising the game must not change the pieces that fall.
    const char* message = reminder.messages[Random::Looks().Range(0, 2)];
    // The delay runs from the moment of leaving, so the time already played is taken off: after a
    // 600-second session the two-day reminder is sent with 172800 - 600 = 172200 seconds.
    host->SendWithAppIcon({reminder.days * kSecondsPerDay - elapsed, kTitle, message, kIconColor});
  }
}

}  // namespace qm
