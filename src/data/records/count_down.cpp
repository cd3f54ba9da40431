#include "data/records/count_down.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/records/stored.h"
#include "engine/core/time.h"

namespace qm {

namespace {

constexpr const char* kRecord = "CountDownTimer";
constexpr int kAbsent = -1;
// Stored starts and readings are held within this many seconds of 1970, so that no sum of times can overflow.
constexpr std::int64_t kFarthestStart = std::int64_t{1} << 60;
// The game's day is stored as the digits of its date, 20260507, which order as the dates do.
constexpr std::int64_t kFirstDay = 19700101;
constexpr std::int64_t kLastDay = 99991231;

Stored<std::int64_t> StoredStart(const std::string& name) { return {kRecord, "StartTime_" + name, kAbsent}; }
Stored<int> StoredLength(const std::string& name) { return {kRecord, "CoolDownTime_" + name, kAbsent}; }
Stored<std::int64_t> StoredReading() { return {kRecord, "LastClockReading", kAbsent}; }
Stored<std::int64_t> StoredDay() { return {kRecord, "GameDay", kAbsent}; }

// A kill loses at most this much of the last reading.
constexpr std::int64_t kReadingSavedEvery = 60;

std::int64_t Clamped(std::int64_t seconds) { return std::clamp(seconds, -kFarthestStart, kFarthestStart); }

std::int64_t DayOf(const DateTime& date) { return std::int64_t{date.year} * 10000 + date.month * 100 + date.day; }

// Nothing for digits that name no date.
std::optional<DateTime> DateOf(std::int64_t day) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;
  const DateTime date{static_cast<int>(day / 10000), static_cast<int>(day / 100 % 100), static_cast<int>(day % 100)};
  if (DayOf(DateTime::FromSeconds(static_cast<double>(date.ToSeconds()))) != day) return std::nullopt;
  return date;
}

// A save from before the game kept its day has the day of its last reading to go by.
std::int64_t StoredDayOr(std::int64_t reading) {
  const std::int64_t day = StoredDay().Get();
  if (DateOf(day)) return day;
  if (reading == kAbsent) return kAbsent;
  const std::int64_t readDay = DayOf(DateTime::FromSeconds(static_cast<double>(reading + WallClock::UtcOffset())));
  return DateOf(readDay) ? readDay : kAbsent;
}

// The game's last reading of the wall clock, from which a clock set back is measured, and the game's day.
struct Reading {
  bool loaded = false;
  std::int64_t last = kAbsent;
  std::int64_t saved = kAbsent;
  std::int64_t day = kAbsent;  // as DayOf writes it
};

Reading& LastReading() {
  Reading& reading = Static<Reading>();
  if (!reading.loaded) {
    const std::int64_t last = Clamped(StoredReading().Get());
    reading = {true, last, last, StoredDayOr(last)};
  }
  return reading;
}

// With the reading and the day in it, so that no kill can part the starts from the clock they were measured by, nor a
// day from the clock that brought it.
void Save(RecordTable table) {
  Reading& reading = LastReading();
  table.SetRecord(StoredReading().key, reading.last);
  if (reading.day != kAbsent) table.SetRecord(StoredDay().key, reading.day);
  RecordManager::SaveData(kRecord, std::move(table));
  reading.saved = reading.last;
}

// For a pause or a quit, after which the process may end without another frame.
void SaveLastReading() {
  if (CountDownTimerManager::Now() != LastReading().saved) Save(RecordManager::GetData(kRecord));
}

void SaveReadingSince(std::int64_t moment) {
  if (LastReading().saved < moment) Save(RecordManager::GetData(kRecord));
}

// The stored countdowns, each started that much later.
RecordTable MovedStarts(std::int64_t seconds) {
  RecordTable table = RecordManager::GetData(kRecord);
  for (const std::string& key : table.Keys()) {
    const std::int64_t start = table.GetRecord(key, std::int64_t{kAbsent});
    if (key.starts_with("StartTime_") && start != kAbsent) table.SetRecord(key, Clamped(Clamped(start) + seconds));
  }
  return table;
}

// In one save, so that a kill cannot leave a start without its length.
void Store(const std::string& name, SingleField start, int length) {
  RecordTable table = RecordManager::GetData(kRecord);
  table.SetRecord(StoredStart(name).key, std::move(start));
  table.SetRecord(StoredLength(name).key, length);
  Save(std::move(table));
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
    : Name(std::move(name)), StartTime(Clamped(startTime)), CoolDownTime(coolDownTime) {}

// A start later than now, left by a clock set back before there was a reading to measure it by, counts as now.
std::int64_t CountDown::Elapsed() const {
  const std::int64_t now = CountDownTimerManager::Now();  // first: it may move the start back
  return std::max<std::int64_t>(now - StartTime, 0);
}

bool CountDown::IsTimeUp() const {
  if (CoolDownTime <= 0) return true;
  if (Elapsed() < CoolDownTime) return false;
  SaveReadingSince(StartTime + CoolDownTime);  // so that no kill can leave it to come back with a clock set back
  return true;
}

int CountDown::GetCoolDownCount() const { return CoolDownTime > 0 ? Saturate(Elapsed() / CoolDownTime) : 0; }

int CountDown::GetCurrentTime() const {
  return CoolDownTime > 0 ? Saturate(CoolDownTime - Elapsed() % CoolDownTime) : 0;
}

void CountDown::RestarCurrentTime(bool clearTime) {
  const std::int64_t now = CountDownTimerManager::Now();
  StartTime = clearTime ? now : now + GetCurrentTime() - CoolDownTime;
  const bool asInt = !clearTime && StartTime == Saturate(StartTime);
  Store(Name, asInt ? SingleField(Saturate(StartTime)) : SingleField(StartTime), StoredLength(Name).Get());
}

std::shared_ptr<CountDown> CountDownTimerManager::GetCountDownTimer(const std::string& name) {
  const std::int64_t now = Now();  // before the start is read: a clock set back moves it
  const auto cached = countDownList_.find(name);
  const std::shared_ptr<CountDown> countDown = cached != countDownList_.end() ? cached->second : Read(name);
  if (!countDown) return nullptr;
  // Stored as now too, so that its periods count from here once the clock has passed the old start again.
  if (countDown->StartTime > now) countDown->RestarCurrentTime(true);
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

std::int64_t CountDownTimerManager::Now() {
  const std::int64_t now = Clamped(std::llrint(WallClock::Seconds()));
  Reading& reading = LastReading();
  const std::int64_t back = reading.last != kAbsent ? std::min<std::int64_t>(now - reading.last, 0) : 0;
  reading.last = now;
  if (back < 0) {
    if (const Ref<CountDownTimerManager> manager = Instance()) {
      for (const auto& [name, countDown] : manager->countDownList_)
        countDown->StartTime = Clamped(countDown->StartTime + back);
    }
    Save(MovedStarts(back));
  } else if (reading.saved == kAbsent || now - reading.saved >= kReadingSavedEvery) {
    Save(RecordManager::GetData(kRecord));
  }
  return now;
}

DateTime CountDownTimerManager::Today() {
  Reading& reading = LastReading();
  const DateTime now = WallClock::Local();
  const std::int64_t today = DayOf(now);
  if (DateOf(today) && today > reading.day) {
    // The game's day has never been on this date, so what its daily keys hold is of a year or more before. With no day
    // to go by, the save is from before the game kept one, and what they hold may be of today.
    if (reading.day != kAbsent) ClearDailyKeysOf(now);
    reading.day = today;
    Save(RecordManager::GetData(kRecord));
  }
  return DateOf(reading.day).value_or(DateTime{now.year, now.month, now.day});
}

void CountDownTimerManager::OnApplicationPause(bool paused) {
  if (paused) SaveLastReading();
}

void CountDownTimerManager::OnApplicationQuit() { SaveLastReading(); }

}  // namespace qm
