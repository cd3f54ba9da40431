// The named analytics events: their backlog, and the launch days.
#include <fmt/core.h>

#include "data/records/stored.h"
#include "engine/core/debug.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "platform/store/android_manager.h"

namespace qm {

namespace {

// These names are also the settings keys under which the waiting events are counted, so renaming
// one strands its count.
constexpr const char* kFirebaseEventOnce[] = {"OpenDay1",       "OpenDay2",       "OpenDay3",        "OpenDay4",
                                              "OpenDay5",       "OpenDay6",       "OpenDay7",        "SignIn_1",
                                              "SignIn_2",       "SignIn_3",       "SignIn_4",        "SignIn_5",
                                              "SignIn_6",       "SignIn_7",       "Reward_Viedo_1",  "Reward_Viedo_3",
                                              "Reward_Viedo_5", "Reward_Viedo_7", "Reward_Viedo_10", "Reward_Viedo_20"};
constexpr const char* kFirebaseEventNormal[] = {
    "IAP_Shop_Walk", "IAP_User_Potential", "IAP_20",    "IAP_20_50", "IAP_50",    "Level_10",  "Level_15",
    "Level_20",      "Level_50",           "Level_100", "Level_150", "Level_200", "Level_250", "Level_300"};
constexpr float kStepSeconds = 0.5f;
constexpr int kSecondsPerDay = 24 * 3600;
constexpr int kCountedDays = 7;

Stored<std::string> FirstInstall() { return {"AdjustEvent", "FirstInstall"}; }
Stored<bool> Launched(const std::string& date) { return {"AdjustEvent", "Launch_" + date}; }

// Works off one event's stored count, half a second apiece: a count of 3 writes three log lines in
// 1.5 seconds. The key is deleted after the last one, so a routine stopped midway leaves the whole
// count for the next run. A count of zero or less just deletes the key.
Routine Replay(std::string event) {
  if (!Settings::Has(event)) co_return;
  for (int left = Settings::GetInt(event); left > 0; --left) {
    Debug::Log("AndroidManager::SendEventQueue(): 发送缓存事件: {}", event);
    co_await Seconds(kStepSeconds);
  }
  Settings::Delete(event);
}

}  // namespace

Routine AndroidManager::SendEventQueue() {
  // Each replay is awaited before the next begins, which keeps the half-second spacing across the
  // whole backlog.
  for (const std::string event : kFirebaseEventOnce) co_await Replay(event);
  for (const std::string event : kFirebaseEventNormal) co_await Replay(event);
}

Routine AndroidManager::dealyUpLog() {
  const std::optional<std::int64_t> installed = ParseTool::TryParse<std::int64_t>(FirstInstall().Get());
  // Stored before the wait, so today counts as a launch day even if the service does not come up
  // in this run.
  Launched(GetNowTime_Day()).Set(true);
  while (!bFirebaseCheckDependenciesFinish) co_await Seconds(kStepSeconds);

  // A missing or unreadable install time makes this the first launch: the time is stored and no
  // day event is sent.
  if (!installed) {
    FirstInstall().Set(GetTimeStamp());
    co_return;
  }
  // Walks forward from the install day and stops at the first day without a launch. With launches
  // one and two days after it but not three, it sends OpenDay2 and OpenDay3. The last possible one
  // is OpenDay7, for day 6.
  for (int day = 1; day < kCountedDays; ++day) {
    if (!Launched(GetTimeyyyyMMddBySecond(*installed + day * kSecondsPerDay)).Get()) break;
    SendFirebaseEventOnce(NumberedKey("OpenDay", day + 1));
  }
}

std::int64_t AndroidManager::GetNowTime() { return WallClock::Local().ToSeconds(); }

// The zero padding keeps the keys distinct: without it, month 1 day 12 and month 11 day 2 would
// both end in 112.
std::string AndroidManager::GetTimeyyyyMMddBySecond(std::int64_t seconds) {
  const DateTime date = DateTime::FromSeconds(static_cast<double>(seconds));
  return fmt::format("{:04}{:02}{:02}", date.year, date.month, date.day);
}

}  // namespace qm
