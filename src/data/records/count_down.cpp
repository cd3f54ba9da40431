#include "data/records/count_down.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/records/stored.h"
#include "engine/core/time.h"

namespace qm {

namespace {

constexpr const char* kRecord = "CountDownTimer";
constexpr int kAbsent = -1;
// Stored starts are held within this many seconds of 1970, so that no sum of times can overflow.
constexpr std::int64_t kFarthestStart = std::int64_t{1} << 60;

Stored<std::int64_t> StoredStart(const std::string& name) { return {kRecord, "StartTime_" + name, kAbsent}; }
Stored<int> StoredLength(const std::string& name) { return {kRecord, "CoolDownTime_" + name, kAbsent}; }

std::int64_t Now() { return std::llrint(WallClock::Seconds()); }

// A start later than now, left by a clock that was set back, counts as now: no countdown has more than its length left.
std::int64_t Elapsed(std::int64_t startTime) { return std::max<std::int64_t>(Now() - startTime, 0); }

// In one save, so that a kill cannot leave a start without its length.
void Store(const std::string& name, SingleField start, int length) {
  RecordTable table = RecordManager::GetData(kRecord);
  table.SetRecord(StoredStart(name).key, std::move(start));
  table.SetRecord(StoredLength(name).key, length);
  RecordManager::SaveData(kRecord, std::move(table));
}

std::shared_ptr<CountDown> Read(const std::string& name) {
  const std::int64_t start = StoredStart(name).Get();
  return start == kAbsent ? nullptr : std::make_shared<CountDown>(name, start, StoredLength(name).Get());
}

}  // namespace

std::string FormatMS(std::int64_t seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }
std::string FormatHMS(std::int64_t seconds) {
  return fmt::format("{:02}:{}", seconds / 3600, FormatMS(seconds % 3600));
}

CountDown::CountDown(std::string name, std::int64_t startTime, int coolDownTime)
    : Name(std::move(name)),
      StartTime(std::clamp(startTime, -kFarthestStart, kFarthestStart)),
      CoolDownTime(coolDownTime) {}

bool CountDown::IsTimeUp() const { return CoolDownTime <= 0 || Elapsed(StartTime) >= CoolDownTime; }

int CountDown::GetCoolDownCount() const { return CoolDownTime > 0 ? Saturate(Elapsed(StartTime) / CoolDownTime) : 0; }

int CountDown::GetCurrentTime() const {
  return CoolDownTime > 0 ? Saturate(CoolDownTime - Elapsed(StartTime) % CoolDownTime) : 0;
}

void CountDown::RestarCurrentTime(bool clearTime) {
  StartTime = clearTime ? Now() : Now() + GetCurrentTime() - CoolDownTime;
  const bool asInt = !clearTime && StartTime == Saturate(StartTime);
  Store(Name, asInt ? SingleField(Saturate(StartTime)) : SingleField(StartTime), StoredLength(Name).Get());
}

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
  const auto cached = countDownList_.find(name);
  const std::shared_ptr<CountDown> countDown = cached != countDownList_.end() ? cached->second : Read(name);
  if (!countDown) return nullptr;
  // Stored as now too, so that its periods count from here once the clock has passed the old start again.
  if (countDown->StartTime > Now()) countDown->RestarCurrentTime(true);
  return countDownList_[name] = countDown;
}

std::shared_ptr<CountDown> CountDownTimerManager::GetOrAddCountDownTimer(const std::string& name, int coolDownTime) {
  std::shared_ptr<CountDown> existing = GetCountDownTimer(name);
  if (existing && existing->CoolDownTime > 0) return existing;
  countDownList_.erase(name);
  AddCountDownTimer(name, coolDownTime);
  return GetCountDownTimer(name);
}

void CountDownTimerManager::AddCountDownTimer(const std::string& name, int coolDownTime) {
  Store(name, Now(), coolDownTime);
}

void CountDownTimerManager::ResetCountDownTimer(const std::string& name, int coolDownTime) {
  if (coolDownTime != 0) StoredLength(name).Set(coolDownTime);
  if (const std::shared_ptr<CountDown> countDown = GetCountDownTimer(name)) countDown->RestarCurrentTime(true);
  countDownList_.erase(name);
}

}  // namespace qm
